/*
 * Keeps the elements of one cell in layer order and converts the stack between its forms. Changes
 * happen in the saved form, where each one ends in a sort; the read model only searches and
 * converts back.
 */
#include "game/board/model/BoardCellElements.h"

#include <algorithm>

#include "game/board/model/ElementComponents.h"

namespace game {

// The cast finds the first component that carries a layer, so later ones have no effect on the
// order.
int LayerOrder(const MergeElementComponents& components) {
    for (const auto& component : components)
        if (const auto* layered = dynamic_cast<const OrderElementComponent*>(component.get()))
            return layered->Order();
    return 0;
}

// Empty asset references are skipped, so the result may be shorter than the designer's list.
BoardCellElementsSerializable BoardCellElementsScriptable::ToSerializable() const {
    BoardCellElementsSerializable stack;
    // Added from the last, each in front: the designer's order stands within a layer.
    for (auto element = Elements.rbegin(); element != Elements.rend(); ++element)
        if (element->Get()) stack.Add((*element)->ToSerializable());
    return stack;
}

// The sort must be stable: Add relies on equal layers keeping their relative places.
void BoardCellElementsSerializable::Sort() {
    std::stable_sort(_elements.begin(), _elements.end(), [](const auto& a, const auto& b) {
        return LayerOrder(a->Components) < LayerOrder(b->Components);
    });
}

// With A and B on layer 0 and C on layer 10, adding D of layer 0 to A, B, C gives D, A, B, C. A
// null element is ignored.
void BoardCellElementsSerializable::Add(std::shared_ptr<BoardElementSerializable> element) {
    if (!element) return;
    _elements.insert(_elements.begin(), std::move(element));
    Sort();
}

// Compares addresses, not contents, so an equal copy removes nothing.
void BoardCellElementsSerializable::Remove(const BoardElementSerializable* element) {
    std::erase_if(_elements, [element](const auto& held) { return held.get() == element; });
    Sort();
}

std::shared_ptr<BoardElementSerializable>
BoardCellElementsSerializable::FirstOrDefault(const Predicate& predicate) const {
    for (const auto& element : _elements)
        if (!predicate || predicate(*element)) return element;
    return nullptr;
}

BoardCellElementsDto BoardCellElementsSerializable::ToDto() const {
    std::vector<std::shared_ptr<BoardElementDto>> elements;
    elements.reserve(_elements.size());
    for (const auto& element : _elements)
        elements.push_back(element->ToDto());
    return BoardCellElementsDto(std::move(elements));
}

std::shared_ptr<BoardElementDto> BoardCellElementsDto::FirstOrDefault(const Predicate& predicate) const {
    for (const auto& element : _elements)
        if (!predicate || predicate(*element)) return element;
    return nullptr;
}

// Unlike FirstOrDefault, this needs a real predicate: calling an empty std::function throws.
int BoardCellElementsDto::FindIndex(const Predicate& predicate) const {
    for (size_t i = 0; i < _elements.size(); ++i)
        if (predicate(*_elements[i])) return static_cast<int>(i);
    return -1;
}

BoardCellElementsSerializable BoardCellElementsDto::ToSerializable() const {
    BoardCellElementsSerializable stack;
    // Walking backwards undoes the front insertion of Add: from A, B, C it adds C, B, A and ends
    // with A, B, C again.
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element)
        stack.Add((*element)->ToSerializable());
    return stack;
}

} // namespace game
