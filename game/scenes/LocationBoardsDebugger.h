#pragma once
// The debug console's way into the location's boards: one action per building with a board
// ("Boards" / "Open <building key>") that opens the building as a tap on it would, built or not.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace game {

class LocationBoardsDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "Boards";

    using InjectMethod = eng::di::Deps<const LocationConfig, ILocationLinksProvider>;
    void Construct(std::shared_ptr<const LocationConfig> config,
                   std::shared_ptr<ILocationLinksProvider> links);

    // Makes the building's context the current one (its camera, board and panel).
    void OpenBuilding(const std::string& buildingId) const;

protected:
    void OnDestroy() override { _registration.Disconnect(); }

private:
    std::shared_ptr<ILocationLinksProvider> _links;
    eng::Connection _registration;
};

} // namespace game
