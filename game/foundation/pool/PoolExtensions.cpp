/*
 * Gives an object back without the caller knowing its origin: an IPoolable component takes it,
 * otherwise the engine destroys it.
 */
#include "game/foundation/pool/PoolExtensions.h"

#include "game/foundation/pool/IPool.h"

namespace game {

bool DestroyOrReturnToPool(eng::GameObject* object) {
    if (!object) return false;
    if (IPoolable* poolable = object->GetComponent<IPoolable>()) {
        poolable->ReturnToPool();
        return true;
    }
    eng::Destroy(object);
    return false;
}

} // namespace game
