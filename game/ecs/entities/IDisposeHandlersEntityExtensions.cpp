/*
 * Registers a disposable on an entity, creating the entity's list on first use.
 */
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"

#include <utility>

namespace game {

void IDisposeHandlersEntityExtensions::PutDisposable(IDisposeHandlersEntity* entity,
                                                     std::shared_ptr<eng::rx::IDisposable> disposable) {
    if (!entity) return;
    // Added only when absent, so earlier disposables stay registered.
    if (!entity->HasDisposeHandlers()) entity->AddDisposeHandlers({});
    entity->GetDisposeHandlers().Disposables.push_back(std::move(disposable));
}

} // namespace game
