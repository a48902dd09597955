/*
 * Answers each request for a new colonist by drawing an unused key, handing it to the colonists
 * provider and then announcing the arrival on the notifications bus. Construct supplies the
 * provider and the buses, and has to run before Execute for a colonist to be created. No data is
 * read from the request itself; its presence is enough.
 */
#include "game/ecs/systems/requests/CreateNewColonistByNewPlaceSystem.h"

#include <utility>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

CreateNewColonistByNewPlaceSystem::CreateNewColonistByNewPlaceSystem(Contexts& contexts)
    : CustomReactiveSystem(TaskRequestContextOf(contexts), TaskRequestComponentsLookup::AddNewColonist),
      _contexts(contexts) {}

void CreateNewColonistByNewPlaceSystem::Construct(std::shared_ptr<IEventBusesProvider> eventBuses,
                                                  std::shared_ptr<IColonistsProvider> colonistsProvider) {
    _eventBuses = std::move(eventBuses);
    _colonistsProvider = std::move(colonistsProvider);
}

std::string CreateNewColonistByNewPlaceSystem::NewColonistKeyValue() const {
    std::string key;
    // The first key is drawn unconditionally and then looked up among the colonists, so the
    // returned key had no owner at that moment.
    do {
        key = eng::Guid::NewGuid().ToString() + std::string(KeySuffix);
    } while (GetEntityWithKey(ColonistsContextOf(_contexts), key));
    return key;
}

void CreateNewColonistByNewPlaceSystem::Execute(const std::vector<TaskRequestEntity*>& requests) {
    for (TaskRequestEntity* request : requests) {
        request->Set<DestroyComponent>(true);
        // Checked after the Destroy flag is set, so a request that meets no provider is still used
        // up.
        if (!_colonistsProvider) {
            eng::Log::Error(NoProviderError);
            continue;
        }
        _colonistsProvider->CreateColonist(NewColonistKeyValue());
        // To NewColonistListener (ui/indicators/notifications), which shows the new colonist's card.
        if (_eventBuses) _eventBuses->GetWritable(NotificationsBus).Send(NewColonistKey);
    }
}

} // namespace game
