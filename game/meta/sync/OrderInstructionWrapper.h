#pragma once
// The orders' follow-up rule of the board controller: after every batch a board applies, it marks,
// for every active order and daily task, markable cells holding a wanted element, for each item that no
// marked cell of its element serves yet (OrderMarks, after-batch rule). The index is built from the working
// boards of the batch, once per call, so two orders that find the same first markable cell both
// mark it, in one instruction.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IInstructionWrapper.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/sync/OrderSyncContainer.h"

namespace game {

class OrderInstructionWrapper final : public IInstructionWrapper,
                                      public eng::di::IInitializable,
                                      public std::enable_shared_from_this<OrderInstructionWrapper> {
public:
    using Inject = eng::di::Deps<IInstructionsProcessor, IOrderService, IDailyTasksService, IBoardController>;
    OrderInstructionWrapper(std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
                            std::shared_ptr<IOrderService> orderService,
                            std::shared_ptr<IDailyTasksService> dailyTasksService,
                            std::shared_ptr<IBoardController> boardController);
    OrderInstructionWrapper(std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
                            std::vector<std::shared_ptr<ISyncableOrderSerivce>> syncableOrderSerivces,
                            std::shared_ptr<IBoardController> boardController);

    // Registers with the board controller (held there weakly, so it must be owned by a shared pointer).
    void Initialize() override;

    [[nodiscard]] Instructions
    ProcessNewInstructions(const std::vector<std::shared_ptr<BoardConfigSerializable>>& actualBoards,
                           std::vector<std::string>& changedBoards) override;

private:
    std::shared_ptr<IInstructionsProcessor> _instructionsProcessor;
    std::vector<std::shared_ptr<ISyncableOrderSerivce>> _syncableOrderSerivces;
    std::shared_ptr<IBoardController> _boardController;
    std::unique_ptr<OrderSyncContainer> _syncContainer;
};

} // namespace game
