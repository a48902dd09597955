#pragma once
// Component access on every form of an element, and the tests that the board's rules rest on.
// Empty (null) component entries are skipped by all of them.
#include <memory>
#include <string_view>

#include "engine/core/CachedCast.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/MergeComponentClass.h"

namespace game {

class IElementsChainProvider;

// Some component is a T (its class is T or derives from T).
template <typename T> [[nodiscard]] bool HasComponent(const MergeElementComponents& components) {
    for (const auto& component : components)
        if (eng::CachedCast<const T>(component.get())) return true;
    return false;
}

// The first component, in list order, that is a T; null when none is.
template <typename T>
[[nodiscard]] std::shared_ptr<T> GetComponent(const MergeElementComponents& components) {
    for (const auto& component : components)
        if (auto match = eng::CachedPointerCast<T>(component)) return match;
    return nullptr;
}

template <typename T> [[nodiscard]] bool HasComponent(const BoardElementDto& element) {
    return HasComponent<T>(element.Components());
}
template <typename T> [[nodiscard]] bool HasComponent(const BoardElementSerializable& element) {
    return HasComponent<T>(element.Components);
}
template <typename T> [[nodiscard]] bool HasComponent(const BoardElementScriptable& element) {
    return HasComponent<T>(element.Components);
}
template <typename T> [[nodiscard]] std::shared_ptr<T> GetComponent(const BoardElementDto& element) {
    return GetComponent<T>(element.Components());
}
template <typename T> [[nodiscard]] std::shared_ptr<T> GetComponent(const BoardElementSerializable& element) {
    return GetComponent<T>(element.Components);
}
template <typename T> [[nodiscard]] std::shared_ptr<T> GetComponent(const BoardElementScriptable& element) {
    return GetComponent<T>(element.Components);
}

// Removes every component of that class or a class derived from it; empty entries stay.
void RemoveComponent(BoardElementSerializable& element, const MergeComponentClass& type);
template <typename T> void RemoveComponent(BoardElementSerializable& element) {
    RemoveComponent(element, MergeComponentClass::Of<T>());
}

// Neither hidden nor blocked.
[[nodiscard]] bool IsMovable(const BoardElementDto& element);
// Neither blocked nor hidden (the test orders use).
[[nodiscard]] bool CanBeAssignedToOrder(const BoardElementDto& element);

// Not hidden, in a chain (its first chain in load order), and not at the chain's last position.
// A blocker does not keep an element from merging.
[[nodiscard]] bool IsMergeable(const BoardElementDto& element, const IElementsChainProvider& chains);
// Same element id and both mergeable.
[[nodiscard]] bool CanBeMerged(const BoardElementDto& x, const IElementsChainProvider& chains,
                               const BoardElementDto& y);

// ComponentsExtensions: the ready-for-order component lists the order id.
[[nodiscard]] bool IsAssignedToOrder(const ReadyForOrderComponent& component, std::string_view order);

} // namespace game
