#pragma once
// Debug actions that hand the player resources, shown in the debug console while the location lives.
#include <memory>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "game/board/model/IGemService.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/features/IAvailableFeaturesService.h"

namespace game {

class ResourcesGiver final {
public:
    static constexpr const char* Category = "Resources";
    static constexpr const char* WoodBuffer = "wood-buffer";
    static constexpr double WoodAmount = 500000;
    static constexpr float GemsAmount = 20;

    using Inject = eng::di::Deps<IEcsContext, IAvailableFeaturesService, IGemService>;
    ResourcesGiver(std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<IAvailableFeaturesService> features, std::shared_ptr<IGemService> gems);

    // Sets the wood buffer to 500000, even when it held more.
    void GiveWood();
    // Adds 500000 to the wood buffer.
    void Add500KWood();
    void GiveGems();
    void MarkOutpostReady();

    // Shows the actions in the debug console until Unregister (or destruction).
    void Register();
    void Unregister() { _registration.Disconnect(); }

private:
    void ChangeWood(bool add);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IAvailableFeaturesService> _features;
    std::shared_ptr<IGemService> _gems;
    eng::Connection _registration;
};

} // namespace game
