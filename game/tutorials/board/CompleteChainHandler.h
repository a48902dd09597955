#pragma once
// Waits until a merge board holds the needed elements (a designer list, or the items of one order)
// and, until then, lets the player tap only the uncovered elements of the needed chains up to the
// needed level; recomputed on every change of the board. An id listed twice needs two elements.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/board/model/ElementsChain.h"
#include "game/board/model/IBoardService.h"
#include "game/meta/tasks/ITaskService.h"

namespace game {

class IBoardTutorial;

// The element ids a tutorial waits for.
struct BlockingItems {
    std::vector<std::string> Items;
};

class CompleteChainHandler final : public eng::Component {
public:
    // ---- template data ------------------------------------------------------------------------
    std::vector<std::shared_ptr<const ElementsChain>> chainElementsList;
    bool handleOrder = false;
    std::string orderId;
    std::string boardKey;

    using InjectMethod = eng::di::Deps<ITaskService, IBoardService>;
    void Construct(std::shared_ptr<ITaskService> taskService, std::shared_ptr<IBoardService> boardService);

    void Configure(std::string key) { boardKey = std::move(key); }
    void ConfigureElements(std::string order);
    void ConfigureElements(std::vector<std::string> neededElements);
    [[nodiscard]] const BlockingItems& Items() const { return _blockingItems; }

    // False when the wait ran and the board holds every needed element; true when there was nothing
    // to wait for (an order without a model or without items). No board component: NoBoardExists.
    eng::async::Task<bool> RunTask();

    // Whether the board's movable elements hold every needed id, each as often as it is listed.
    [[nodiscard]] static bool HoldsNeeded(const BoardConfigDto& board,
                                          const std::vector<std::string>& neededElements);

    // The wait itself; always false. A board without a read model fails it with NoBoardExists.
    static eng::async::Task<bool> WaitMergedBlockingItems(
        std::vector<std::string> neededElements, std::vector<std::shared_ptr<const ElementsChain>> chains,
        std::shared_ptr<IBoardService> boardService, IBoardTutorial* boardTutorialView, std::string key);

private:
    BlockingItems _blockingItems;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<IBoardService> _boardService;
};

} // namespace game
