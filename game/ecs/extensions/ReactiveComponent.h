#pragma once
// One component type of one entity as a read-only reactive property: it holds the entity's current
// component of that type (the held object) or null, and tells its subscribers whenever that
// changes. Interface panels, quests and scene handlers follow a component with it instead of
// polling; the owner keeps it in its disposable group.
//
// - A component of the type added or replaced becomes the value; a replace always brings a new
//   object, so subscribers are told even when the fields are equal. Removing it (destroying the
//   entity removes every component first) makes the value null.
// - Fields changed in place, without a replace, are not announced.
// - Dispose detaches from the entity and completes the subscribers; later changes publish
//   nothing. A second Dispose does nothing.
//
//     auto level = EntityExtensions::ReactiveComponent<UpgradeLevelComponent>(*building);
//     level->Value().Subscribe([this](const UpgradeLevelComponent* c) { ShowLevel(c); }).AddTo(_disposables);
//     _disposables.Add(level);
#include <memory>

#include "engine/core/Signal.h"
#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/Context.h"
#include "engine/ecs/Entity.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

template <class TComponentType> class ReactiveComponent final : public eng::rx::IDisposable {
public:
    explicit ReactiveComponent(eng::ecs::Entity& entity) {
        // A destroyed entity has no components and raises no more events.
        if (!entity.IsEnabled()) return;
        _replaced = entity.OnComponentReplaced().Connect(
            [this](eng::ecs::Entity& e, int index, void*, void* replacement) {
                if (IsOfType(e, index)) _value.SetValue(static_cast<const TComponentType*>(replacement));
            });
        _added = entity.OnComponentAdded().Connect([this](eng::ecs::Entity& e, int index, void* component) {
            if (IsOfType(e, index)) _value.SetValue(static_cast<const TComponentType*>(component));
        });
        _removed = entity.OnComponentRemoved().Connect([this](eng::ecs::Entity& e, int index, void*) {
            if (IsOfType(e, index)) _value.SetValue(nullptr);
        });
        for (const int index : entity.GetComponentIndices()) {
            if (!IsOfType(entity, index)) continue;
            _value.SetValue(static_cast<const TComponentType*>(entity.GetComponent(index)));
            break;
        }
    }
    ReactiveComponent(const ReactiveComponent&) = delete;
    ReactiveComponent& operator=(const ReactiveComponent&) = delete;

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<const TComponentType*>& Value() const {
        return _value;
    }

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        _replaced.Disconnect();
        _added.Disconnect();
        _removed.Disconnect();
        _value.Dispose();
    }

private:
    // By the component's class, never by its index: the same class may sit at other indices in
    // other contexts.
    [[nodiscard]] static bool IsOfType(const eng::ecs::Entity& entity, int index) {
        return entity.GetContext().ComponentAt(index).type == eng::ecs::TypeIdOf<TComponentType>();
    }

    eng::rx::ReactiveProperty<const TComponentType*> _value{nullptr};
    eng::Connection _replaced;
    eng::Connection _added;
    eng::Connection _removed;
    bool _disposed = false;
};

} // namespace game
