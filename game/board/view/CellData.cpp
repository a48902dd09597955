/*
 * Keeps a cell's views in layer order by sorting again after each change, so the front of the list
 * is the lowest view.
 */
#include "game/board/view/CellData.h"

#include <algorithm>

#include "game/board/model/BoardCellElements.h"
#include "game/board/view/ElementBehaviour.h"

namespace game {
namespace {

int OrderOf(const ElementBehaviour* view) {
    const auto& config = view ? view->Config() : nullptr;
    // A missing view or one without a config sorts as layer 0.
    return config ? LayerOrder(config->Components()) : 0;
}

} // namespace

void CellData::Sort() {
    // The stable sort leaves views of equal order in the order they were added.
    std::stable_sort(
        _elements.begin(), _elements.end(),
        [](const ElementBehaviour* a, const ElementBehaviour* b) { return OrderOf(a) < OrderOf(b); });
}

void CellData::Add(ElementBehaviour* view) {
    if (!view) return;
    _elements.push_back(view);
    Sort();
}

void CellData::Remove() {
    if (_elements.empty()) return;
    _elements.erase(_elements.begin());
    Sort();
}

} // namespace game
