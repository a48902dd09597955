#pragma once
// The bus on which the board view announces the selected cell.
#include <string>

#include "game/foundation/events/BusData.h"

namespace game {

struct BoardSelectionBus {
    struct Context {
        static constexpr const char* BoardSelection = "BoardSelectionContext";
    };
    struct Events {
        static constexpr const char* SelectionChanged = "SelectionChanged";
    };
};

class BoardSelectionEventData final : public BusData {
public:
    BoardSelectionEventData(int cellId, std::string elementId)
        : CellId(cellId), ElementId(std::move(elementId)) {}
    int CellId;
    std::string ElementId;
};

} // namespace game
