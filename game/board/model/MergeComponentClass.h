#pragma once
// A component class as a value, for the operations that take "a class of components": removing
// every component of a class, or the classes an overlay component takes away from its element. A
// component is an instance of the class when its own class is that class or derives from it.
#include <typeindex>
#include <typeinfo>

#include "engine/core/CachedCast.h"
#include "game/board/model/IMergeElementComponent.h"

namespace game {

class MergeComponentClass {
public:
    template <typename T> [[nodiscard]] static MergeComponentClass Of() {
        return MergeComponentClass(typeid(T), [](const IMergeElementComponent& component) {
            return eng::CachedCast<const T>(&component) != nullptr;
        });
    }

    [[nodiscard]] std::type_index Type() const { return _type; }
    [[nodiscard]] bool IsInstance(const IMergeElementComponent& component) const {
        return _isInstance(component);
    }
    [[nodiscard]] bool operator==(const MergeComponentClass& other) const { return _type == other._type; }

private:
    using Test = bool (*)(const IMergeElementComponent&);
    MergeComponentClass(std::type_index type, Test isInstance) : _type(type), _isInstance(isInstance) {}

    std::type_index _type;
    Test _isInstance;
};

} // namespace game
