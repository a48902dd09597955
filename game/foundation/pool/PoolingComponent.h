#pragma once
// The component every pooled instance carries: it knows its key and its pool, so that any code can
// send the instance back (IPoolable::ReturnToPool) without knowing the pool.
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/foundation/pool/IPool.h"

namespace game {

class BasePoolingComponent : public eng::Component, public IPoolable {
public:
    void ReturnToPool() override = 0;
    // The instance's listener component, looked up at each use; null when it has none.
    [[nodiscard]] virtual IPoolListener* Listener() const {
        return gameObject().GetComponent<IPoolListener>();
    }

    // Leaving the pool: OnActivateAction, then the listener's OnTake.
    void ActivateAction() {
        OnActivateAction();
        if (IPoolListener* listener = Listener()) listener->OnTake();
    }
    // Going into the pool: the listener's OnPut, then OnDeactivateAction.
    void DeactivateAction() {
        if (IPoolListener* listener = Listener()) listener->OnPut();
        OnDeactivateAction();
    }

protected:
    virtual void OnActivateAction() {}
    virtual void OnDeactivateAction() {}
};

template <typename T> class AbstractPoolingComponent : public BasePoolingComponent {
public:
    // Called once by the pool that made the instance; tells the listener it was created.
    void Initialize(T key, IPool& pool) {
        _key = std::move(key);
        _pool = &pool;
        const auto* poolComponent = dynamic_cast<const eng::Component*>(&pool);
        _poolAlive = poolComponent ? poolComponent->AliveFlag() : nullptr;
        if (IPoolListener* listener = Listener()) listener->OnCreated();
    }

    // Back to the pool that made it; an instance whose pool is gone (or that never had one) is
    // destroyed instead.
    void ReturnToPool() override {
        if (!_pool || (_poolAlive && !*_poolAlive)) {
            eng::Destroy(&gameObject());
            return;
        }
        _pool->Push(this);
    }

    [[nodiscard]] const T& Key() const { return _key; }

private:
    IPool* _pool = nullptr;
    std::shared_ptr<bool> _poolAlive;
    T _key{};
};

// The plain form: showing the object takes it out of the pool, hiding it puts it back.
class PoolingComponent : public AbstractPoolingComponent<std::string> {
protected:
    void OnActivateAction() override { gameObject().SetActive(true); }
    void OnDeactivateAction() override { gameObject().SetActive(false); }
};

} // namespace game
