/*
 * Applies the board's rules to single elements: whether one can move, go to an order or merge. The
 * answers come from the marker components it carries and, for merging, from its position in its
 * chain.
 */
#include "game/board/model/BoardElementsExtensions.h"

#include <algorithm>

#include "game/board/model/IElementsChainProvider.h"

namespace game {

void RemoveComponent(BoardElementSerializable& element, const MergeComponentClass& type) {
    auto& components = element.Components;
    // Kept entries stay in order. Only this record's list shrinks; other records holding the same
    // component objects keep them.
    components.erase(
        std::remove_if(components.begin(), components.end(),
                       [&type](const auto& component) { return component && type.IsInstance(*component); }),
        components.end());
}

bool IsMovable(const BoardElementDto& element) {
    return !HasComponent<HiderElementComponent>(element) && !HasComponent<BlockerElementComponent>(element);
}

bool CanBeAssignedToOrder(const BoardElementDto& element) {
    return !HasComponent<BlockerElementComponent>(element) && !HasComponent<HiderElementComponent>(element);
}

bool IsMergeable(const BoardElementDto& element, const IElementsChainProvider& chains) {
    if (HasComponent<HiderElementComponent>(element)) return false;
    const auto chain = chains.FindChain(element.ElementId());
    if (!chain) return false;
    const int index = chain->IndexOf(element.ElementId());
    // In a chain of 5, index 3 passes (4 < 5) and index 4, the last, does not. A negative index
    // means the id was not found.
    return index >= 0 && index + 1 < static_cast<int>(chain->Chain.size());
}

bool CanBeMerged(const BoardElementDto& x, const IElementsChainProvider& chains, const BoardElementDto& y) {
    // Equal ids share a chain, yet both sides are tested because one of them may carry a hider.
    return x.ElementId() == y.ElementId() && IsMergeable(x, chains) && IsMergeable(y, chains);
}

bool IsAssignedToOrder(const ReadyForOrderComponent& component, std::string_view order) {
    return std::find(component.Orders.begin(), component.Orders.end(), order) != component.Orders.end();
}

} // namespace game
