#pragma once
// The selection of a board view: a frame over the selected cell, the reactive cell id and the
// "SelectionChanged" announcements on the board selection bus.
#include <string>

#include "engine/core/Math.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/events/IBus.h"

namespace game {

class ElementBehaviour;

class ISelectionHandler {
public:
    virtual ~ISelectionHandler() = default;
    // The cell selected, -1 for none.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& SelectedCell() const = 0;
    virtual void Initialize(IBusWritable& bus, eng::Vector2 size) = 0;
    virtual void Select(eng::Vector3 pos, int cellId, const ElementBehaviour& elBehaviour) = 0;
    virtual void Deselect() = 0;
};

// A selected cell and its element; a plain record nothing makes.
struct SelectionInfo {
    int CellId = -1;
    std::string ElementId;
};

} // namespace game
