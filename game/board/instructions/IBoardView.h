#pragma once
// The open view of one board (the board view's BoardBehaviour), as the board controller and the
// instruction handlers drive it. The view never changes the board's saved form: the handlers change
// the model first and then play the matching step here.
//
// Every operation that returns a task completes when its work on screen is done; operations on a
// cell without an element view do nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/board/instructions/ElementAnimationParameters.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace eng {
class Camera;
class GameObject;
} // namespace eng

namespace game {

class IAlreadyViewedElementsWritable;
class IBoardController;
class IBoardService;
class IElementView;
class IElementsChainProvider;
class IEnergyDecrementService;
class IEnergyProvider;
class IEventBusesProvider;
class IInstructionsProcessor;
class IRandomService;
class ITimerService;

using AnimationParameters = std::shared_ptr<const ElementAnimationParameters>;

class IBoardView {
public:
    virtual ~IBoardView() = default;

    // The view's own scene object: the controller destroys it to close the board, and a view step
    // ends when it is destroyed.
    [[nodiscard]] virtual eng::GameObject& ViewObject() const = 0;
    [[nodiscard]] virtual eng::Camera* ViewCamera() const = 0;
    // boardSize: (Columns, Lines) of the designer board; random: the draws of the hints.
    virtual eng::async::Task<>
    Initialize(eng::Vector2 boardSize, std::shared_ptr<ITimerService> timerService,
               std::shared_ptr<IElementsChainProvider> elementsChainProvider,
               std::shared_ptr<IBoardController> boardController,
               std::shared_ptr<IEventBusesProvider> eventBusesProvider,
               std::shared_ptr<IEnergyProvider> energyProvider,
               std::shared_ptr<IEnergyDecrementService> energyDecrementService,
               std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
               std::shared_ptr<IAlreadyViewedElementsWritable> alreadyViewedElementsWritable,
               std::shared_ptr<IBoardService> boardService, std::shared_ptr<IRandomService> random,
               std::string boardId) = 0;
    // One cell background per cell, the templates taken in turn.
    virtual void SetupBackground(const std::vector<TemplateReference>& images) = 0;
    // Places a new element view in a free cell.
    virtual eng::async::Task<> AddElement(int cellId, IElementView* elBehaviour,
                                          AnimationParameters aparms) = 0;
    virtual eng::async::Task<> SwapElements(int sourceCellId, int targetCellId,
                                            AnimationParameters aparms) = 0;
    // Moves an element view to a free cell.
    virtual eng::async::Task<> MoveElement(int sourceCellId, int targetCellId,
                                           AnimationParameters aparms) = 0;
    virtual eng::async::Task<> RemoveElement(int cellId, AnimationParameters aparms) = 0;
    virtual eng::async::Task<> RemoveHider(int cellId, AnimationParameters aparms) = 0;
    virtual eng::async::Task<> RemoveBlocker(int cellId, AnimationParameters aparms) = 0;
    virtual eng::async::Task<> SelectCell(int cellId) = 0;
    // The element id in the cell, "" when the cell has no view.
    [[nodiscard]] virtual std::string GetCellContent(int cellId) const = 0;
    virtual eng::async::Task<> AssignOrder(int cellId, std::vector<std::string> orderId) = 0;
    virtual eng::async::Task<> UnassignOrders(int cellId, std::vector<std::string> orders) = 0;
    // Restores the views after a cancelled or refused drag.
    virtual eng::async::Task<> ResetBoardState() = 0;
    // Limits the merge hint to these element ids (an empty list: no hint); none lifts the limit.
    virtual void ProvideHintElements(std::optional<std::vector<std::string>> elementIds) = 0;
};

} // namespace game
