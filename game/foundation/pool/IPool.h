#pragma once
// The faces of the object pools: what a pooled instance can be sent back to (IPool), what any code
// can send back without knowing the pool (IPoolable), what an instance may listen to
// (IPoolListener, an optional component on the instance) and what a keyed pool offers
// (IGenericPool).
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/pool/PrefabTemplate.h"

namespace eng {
class GameObject;
}

namespace game {

class BasePoolingComponent;

class IPool {
public:
    virtual ~IPool() = default;
    // Keeps the instance for a later Pop, or destroys it when the pool has no room for it.
    virtual void Push(BasePoolingComponent* component) = 0;
};

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void ReturnToPool() = 0;
};

// Put on a pooled instance (as a component) to hear about its life in the pool.
class IPoolListener {
public:
    virtual ~IPoolListener() = default;
    // Once, when the pool has made the instance.
    virtual void OnCreated() = 0;
    // Each time it leaves the pool, after it was activated.
    virtual void OnTake() = 0;
    // Each time it goes into the pool, before it is deactivated.
    virtual void OnPut() = 0;
};

template <typename TID, typename TComponent> class IGenericPool {
public:
    virtual ~IGenericPool() = default;

    // An instance for key under root, or null.
    virtual eng::async::Task<TComponent*> Pop(TID key, eng::GameObject* root,
                                              eng::async::CancellationToken token = {}) = 0;
    // Registers a key at run time; the first registration of a key wins.
    virtual void AddResources(TID key, std::string path, int initalCount = 1, int maxCount = 1,
                              int deltaAdd = 1) = 0;
    virtual void AddAddressable(TID key, std::string guid, int initalCount = 1, int maxCount = 1,
                                int deltaAdd = 1) = 0;
    virtual void AddLink(TID key, PrefabTemplate prefab, int initalCount = 1, int maxCount = 1,
                         int deltaAdd = 1) = 0;
};

} // namespace game
