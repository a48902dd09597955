/*
 * Turns a list of needed element ids into a wait on the board's read model. RunTask picks the ids,
 * from the order or from the configured list, and passes them on with the chains and the view.
 * WaitMergedBlockingItems then works out which elements may be tapped, and on each board it is
 * notified of, it narrows the click whitelist and tests HoldsNeeded. Once that test passes, the
 * whitelist is lifted and the wait ends with false.
 */
#include "game/tutorials/board/CompleteChainHandler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/async/TaskCompletionSource.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/BoardLookup.h"

namespace game {

void CompleteChainHandler::Construct(std::shared_ptr<ITaskService> taskService,
                                     std::shared_ptr<IBoardService> boardService) {
    _taskService = std::move(taskService);
    _boardService = std::move(boardService);
}

void CompleteChainHandler::ConfigureElements(std::string order) {
    orderId = std::move(order);
    handleOrder = true;
}

void CompleteChainHandler::ConfigureElements(std::vector<std::string> neededElements) {
    // The two overloads switch modes through this flag, so the last one called decides where
    // RunTask takes its ids from.
    handleOrder = false;
    _blockingItems.Items = std::move(neededElements);
}

eng::async::Task<bool> CompleteChainHandler::RunTask() {
    std::vector<std::string> needed = _blockingItems.Items;
    if (handleOrder) {
        const auto model = _taskService ? _taskService->GetAnyModel(orderId) : nullptr;
        // Checked before the board is looked up, so an order with nothing to wait for returns true
        // even when no board is open.
        if (!model || model->Items().empty()) co_return true;
        needed.clear();
        for (const auto& item : model->Items())
            if (item) needed.push_back(item->ElementId());
    }
    IBoardTutorial& board = RequireBoardTutorial();
    auto wait =
        WaitMergedBlockingItems(std::move(needed), chainElementsList, _boardService, &board, boardKey);
    co_return co_await wait;
}

bool CompleteChainHandler::HoldsNeeded(const BoardConfigDto& board,
                                       const std::vector<std::string>& neededElements) {
    // Counts what is still lacking per id and may go below zero on a surplus. With a, a, b needed,
    // a board holding three a and one b ends at a = -1 and b = 0, which passes; a single a leaves
    // 1 and fails.
    std::map<std::string, int> missing;
    for (const std::string& id : neededElements)
        ++missing[id];
    for (const auto& cell : board.Cells()) {
        if (!cell || !cell->Element || !IsMovable(*cell->Element)) continue;
        const auto need = missing.find(cell->Element->ElementId());
        if (need != missing.end()) --need->second;
    }
    return std::all_of(missing.begin(), missing.end(), [](const auto& need) { return need.second <= 0; });
}

eng::async::Task<bool> CompleteChainHandler::WaitMergedBlockingItems(
    std::vector<std::string> neededElements, std::vector<std::shared_ptr<const ElementsChain>> chains,
    std::shared_ptr<IBoardService> boardService, IBoardTutorial* boardTutorialView, std::string key) {
    // Each needed id opens its chain from the lowest element up to its own level.
    std::set<std::string> allowed;
    // With a chain a1, a2, a3, a4 and a3 needed, a1 to a3 are allowed and a4 is not. The first
    // chain containing the id is used, and an id found in no chain adds nothing.
    for (const std::string& id : neededElements) {
        for (const auto& chain : chains) {
            if (!chain || !chain->Contains(id)) continue;
            const std::vector<std::string> ids = chain->ChainElements();
            for (const std::string& element : ids) {
                allowed.insert(element);
                if (element == id) break;
            }
            break;
        }
    }
    const auto property = boardService ? boardService->LoadBoard(key) : nullptr;
    if (!property) throw NoBoardExists();

    eng::async::TaskCompletionSource<bool> done;
    std::vector<int> whiteList;
    auto watch = property->Subscribe([&](const std::shared_ptr<const BoardConfigDto>& board) {
        // Changes arriving after completion are ignored, so the lifted whitelist is not put back.
        if (!board || done.GetTask().IsCompleted()) return;
        whiteList.clear();
        for (const auto& cell : board->Cells()) {
            if (!cell || !cell->Element) continue;
            const BoardElementDto& element = *cell->Element;
            if (!game::GetComponent<HiderElementComponent>(element) && allowed.count(element.ElementId()))
                whiteList.push_back(cell->Id());
        }
        const bool complete = HoldsNeeded(*board, neededElements);
        if (boardTutorialView) {
            boardTutorialView->AssingClickWhitelist(complete ? std::nullopt : std::optional(whiteList));
            boardTutorialView->UpdateLockView();
        }
        if (complete) done.TrySetResult(false);
    });
    auto result = done.GetTask();
    // The callback holds references to this coroutine's locals, which stay alive while it is
    // suspended here; the subscription is disposed before they go.
    const bool value = co_await result;
    watch.Dispose();
    co_return value;
}

} // namespace game
