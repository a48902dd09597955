#pragma once
// The awaitable, disposable shape of a scene object: an existing one (Wrap), or one on its way from
// the asset database (RAddressables, which hands out the derived AddressableGameObjectWrapper).
//
//   std::shared_ptr<GameObjectWrapper> icon = Wrap(existing);
//   eng::GameObject* object = co_await *icon;      // at once
//   icon->Dispose();                                // destroys the object
#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/assets/ObjectWrapper.h"

namespace game {

class GameObjectWrapper : public ObjectWrapper<eng::GameObject> {
public:
    explicit GameObjectWrapper(eng::GameObject* gameObject = nullptr) : _gameObject(gameObject) {}

    // The object: here the wrapped one, at once (null when none).
    [[nodiscard]] virtual eng::async::Task<eng::GameObject*> ToTask() const;

    // The same result as ToTask().
    operator eng::async::Task<eng::GameObject*>() const {
        return ToTask();
    } // NOLINT: awaitable where a task is

    // `co_await *wrapper`: the object; the addressable form ends cancelled when it was disposed first.
    auto operator co_await() const { return AwaitTask().operator co_await(); }

protected:
    // What a direct await waits for.
    [[nodiscard]] virtual eng::async::Task<eng::GameObject*> AwaitTask() const { return ToTask(); }
    // Destroys the wrapped object.
    void ProcessDispose() override;

private:
    eng::ObjectRef<eng::GameObject> _gameObject;
};

// An existing object in the wrapper's shape.
[[nodiscard]] std::shared_ptr<GameObjectWrapper> Wrap(eng::GameObject* object);

} // namespace game
