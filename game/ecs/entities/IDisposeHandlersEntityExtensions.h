#pragma once
// Ties a disposable to the life of a colonist or the bear: the destroy system disposes an entity's
// registered disposables, in the order they were put, when it destroys the entity.
#include <memory>

#include "engine/rx/Disposable.h"
#include "game/ecs/entities/SharedEntityInterfaces.h"

namespace game {

struct IDisposeHandlersEntityExtensions {
    // A null entity is ignored. The first call on an entity adds its DisposeHandlers component with
    // an empty list; the disposable is then appended in place, so no component event is raised for
    // the append. Callers pass a non-null disposable.
    static void PutDisposable(IDisposeHandlersEntity* entity,
                              std::shared_ptr<eng::rx::IDisposable> disposable);
};

} // namespace game
