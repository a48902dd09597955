#pragma once
// An open board as the interface reads it (the merge table's generate button, the board link
// providers): its selection, its services, its generator and whether a cell is free.
#include <memory>
#include <string>

#include "engine/rx/ReactiveProperty.h"

namespace game {

class IBoardController;
class IGenerator;
class IInstructionsProcessor;

class IBoard {
public:
    virtual ~IBoard() = default;
    // The selected cell, -1 for none.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& SelectedCell() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IBoardController> BoardController() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IInstructionsProcessor> InstructionsProcessor() const = 0;
    // The board's generator, null when the view has none.
    [[nodiscard]] virtual IGenerator* Generator() const = 0;
    [[nodiscard]] virtual const std::string& BoardId() const = 0;
    // Some cell has no element view.
    [[nodiscard]] virtual bool HasEmptyCells() const = 0;
};

} // namespace game
