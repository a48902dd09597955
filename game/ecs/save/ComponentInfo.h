#pragma once
// A decoded saved component, ready to be put on an entity: the component object of any keyed class
// (EcsComponentObject, which knows its class) and the component's index in the entity's context.
#include <memory>
#include <utility>

#include "engine/ecs/ComponentInfo.h"

namespace game {

// A component object held by value behind its class's type identity. Copies share the object,
// which is never changed after it is made.
class EcsComponentObject {
public:
    template <class T> [[nodiscard]] static EcsComponentObject Of(T component) {
        return EcsComponentObject(eng::ecs::TypeIdOf<T>(), std::make_shared<const T>(std::move(component)));
    }

    [[nodiscard]] eng::ecs::TypeId Type() const { return _type; }
    // The object when it is a T, else null.
    template <class T> [[nodiscard]] const T* As() const {
        return _type == eng::ecs::TypeIdOf<T>() ? static_cast<const T*>(_value.get()) : nullptr;
    }

private:
    EcsComponentObject(eng::ecs::TypeId type, std::shared_ptr<const void> value)
        : _type(type), _value(std::move(value)) {}

    eng::ecs::TypeId _type;
    std::shared_ptr<const void> _value;
};

struct ComponentInfo {
    int ComponentIndex = -1;
    EcsComponentObject Component;
};

} // namespace game
