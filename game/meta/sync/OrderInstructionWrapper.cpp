/*
 * Adds the order marks that are still missing after a batch of board changes. Initialize hooks the
 * object to the board controller; each ProcessNewInstructions call then indexes the given boards,
 * collects the marks every active order lacks, merges them by cell and returns them as
 * instructions. The index is not updated with marks chosen during the call.
 */
#include "game/meta/sync/OrderInstructionWrapper.h"

#include <algorithm>

#include "game/meta/sync/OrderMarks.h"

namespace game {

OrderInstructionWrapper::OrderInstructionWrapper(
    std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
    std::shared_ptr<IOrderService> orderService, std::shared_ptr<IDailyTasksService> dailyTasksService,
    std::shared_ptr<IBoardController> boardController)
    : OrderInstructionWrapper(std::move(instructionsProcessor),
                              std::vector<std::shared_ptr<ISyncableOrderSerivce>>{
                                  std::move(orderService), std::move(dailyTasksService)},
                              std::move(boardController)) {}

OrderInstructionWrapper::OrderInstructionWrapper(
    std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
    std::vector<std::shared_ptr<ISyncableOrderSerivce>> syncableOrderSerivces,
    std::shared_ptr<IBoardController> boardController)
    : _instructionsProcessor(std::move(instructionsProcessor)),
      _syncableOrderSerivces(std::move(syncableOrderSerivces)), _boardController(std::move(boardController)) {
}

void OrderInstructionWrapper::Initialize() { _boardController->ProvideWrapper(shared_from_this()); }

Instructions OrderInstructionWrapper::ProcessNewInstructions(
    const std::vector<std::shared_ptr<BoardConfigSerializable>>& actualBoards,
    std::vector<std::string>& changedBoards) {
    _syncContainer = std::make_unique<OrderSyncContainer>(actualBoards);
    std::vector<OrderDtoPtr> orders;
    for (const auto& service : _syncableOrderSerivces)
        if (service)
            orders.insert(orders.end(), service->ActiveOrders().begin(), service->ActiveOrders().end());
    std::vector<OperationElement> operations;
    for (const OrderDtoPtr& order : orders) {
        const auto marks =
            OrderMarks::CreateAssignOrdersCommands(*_syncContainer, *order, OrderMarks::Served::AsIs);
        // AsIs makes an already marked cell use up an item without a new operation, so a fully
        // served order adds nothing here.
        operations.insert(operations.end(), marks.begin(), marks.end());
    }
    // Only marks are collected above, so Merge keeping the first operation's Completed flag loses
    // nothing.
    const std::vector<OperationElement> merged = OperationElement::Merge(operations);
    // The caller's list may already hold boards, so only new ids are appended: {b1} with
    // operations on b1, b2, b2 becomes {b1, b2}.
    for (const OperationElement& operation : merged)
        if (std::find(changedBoards.begin(), changedBoards.end(), operation.BoardId) == changedBoards.end())
            changedBoards.push_back(operation.BoardId);
    return OrderMarks::ToInstructions(*_instructionsProcessor, merged);
}

} // namespace game
