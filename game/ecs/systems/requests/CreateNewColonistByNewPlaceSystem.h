#pragma once
// Brings a new colonist into the settlement when there is a place for one.
//
// For each AddNewColonist request: the request is flagged Destroy first; a new key is made - a
// random GUID in its 36-character form followed by "[colonist]", drawn again while a colonist
// already has it -, the colonist is created with it through the colonists provider, and
// "new-colonist" is sent with no payload on the bus "notifications". Without a colonists provider
// in the location the request is consumed with one error line and nothing is sent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/DepsWithOptional.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game {

class CreateNewColonistByNewPlaceSystem final : public CustomReactiveSystem<TaskRequestEntity> {
public:
    static constexpr std::string_view KeySuffix = "[colonist]";
    static constexpr std::string_view NotificationsBus = "notifications";
    static constexpr std::string_view NewColonistKey = "new-colonist";
    static constexpr std::string_view NoProviderError =
        "CreateNewColonistByNewPlaceSystem: no colonists provider in the location, no colonist created";

    using InjectMethod = eng::di::DepsWithOptional<eng::di::Deps<IEventBusesProvider>, IColonistsProvider>;

    explicit CreateNewColonistByNewPlaceSystem(Contexts& contexts);
    void Construct(std::shared_ptr<IEventBusesProvider> eventBuses,
                   std::shared_ptr<IColonistsProvider> colonistsProvider);

protected:
    void Execute(const std::vector<TaskRequestEntity*>& requests) override;

private:
    [[nodiscard]] std::string NewColonistKeyValue() const;

    Contexts& _contexts;
    std::shared_ptr<IEventBusesProvider> _eventBuses;
    std::shared_ptr<IColonistsProvider> _colonistsProvider;
};

} // namespace game
