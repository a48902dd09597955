#pragma once
// The colonists' part of the saved settlement (ColonistsProgress): every keyed colonist that has a
// navigation agent and a stats entity, with the saved components of all three.
//
// Applying, for each saved colonist in order: the colonist with that key, or a new one made by the
// colonists provider (which also requests its view, so the look shown is the provider's choice and
// the saved view id only stays on the entity); then its components, its agent's and its stats'
// are replaced, and the navigation agent is moved to the saved agent position and rotation. Without
// a provider nobody is created: one warning line, and the saved colonists that do not exist are
// skipped (as is one that the provider fails to make, with a warning naming it).
#include <memory>
#include <string>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/IColonistsSerializeService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class ColonistsSaveService final : public IColonistsSerializeService {
public:
    static constexpr const char* NoProviderWarning =
        "No colonists provider: {0} saved colonists are not created";
    static constexpr const char* NotCreatedWarning = "The colonists provider made no colonist for \"{0}\"";

    // colonistsProvider may be null (see above).
    ColonistsSaveService(std::shared_ptr<IEcsContext> ecsContext,
                         std::shared_ptr<const LocationConfig> locationConfig,
                         std::shared_ptr<IColonistsProvider> colonistsProvider);

    [[nodiscard]] std::string Serialize() override;
    void Apply(const std::string& data) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IColonistsProvider> _colonistsProvider;
};

} // namespace game
