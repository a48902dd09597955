#pragma once
// The element views of one cell, stacked by layer: kept sorted by each view's layer order (see
// BoardCellElements.h), lowest first.
#include <vector>

namespace game {

class ElementBehaviour;

class CellData {
public:
    [[nodiscard]] const std::vector<ElementBehaviour*>& Elements() const { return _elements; }
    // Appended, then the stack is sorted again.
    void Add(ElementBehaviour* view);
    // Takes the lowest view away, if there is one.
    void Remove();
    void ClearCell() { _elements.clear(); }

private:
    void Sort();

    std::vector<ElementBehaviour*> _elements;
};

} // namespace game
