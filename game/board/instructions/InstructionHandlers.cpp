/*
 * Carries out instructions in two stages that share one entry point. Execute runs the handler's
 * model step on the working copy, and Play then starts the matching view step, or a reset of the
 * view when the model step returned false. The model steps find cells through common helpers and
 * copy an element before changing its components. Create is the one handler whose steps may have
 * to wait, for the catalogue and for the view template, so it checks after its waits that the view
 * is still there.
 */
#include "game/board/instructions/InstructionHandlers.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/board/instructions/IBoardView.h"
#include "game/board/instructions/IElementView.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardElementsExtensions.h"

namespace game {
namespace {

using eng::async::Task;

// Completed results, shared: awaiting a completed task reads it and changes nothing.
Task<bool> Applied() {
    static const Task<bool> applied = Task<bool>::FromResult(true);
    return applied;
}
Task<bool> Refused() {
    static const Task<bool> refused = Task<bool>::FromResult(false);
    return refused;
}

// Returns a pointer into board.Cells, good only while that vector is not resized. With ids 0, 2, 1
// in that order, id 2 fails the direct check at position 2 and the search finds it at position 1;
// with duplicate ids outside their own position the first one wins. Null means no such cell.
BoardCellSerializable* FindCell(BoardConfigSerializable& board, int id) {
    // Cells stand at the position of their id; a board that breaks the rule is searched.
    if (id >= 0 && id < static_cast<int>(board.Cells.size()) && board.Cells[static_cast<size_t>(id)].Id == id)
        return &board.Cells[static_cast<size_t>(id)];
    for (BoardCellSerializable& cell : board.Cells)
        if (cell.Id == id) return &cell;
    return nullptr;
}

// The cell's element, made the working copy's own first: the copy shares its element objects with
// the saved board it was taken from, and those never change.
BoardElementSerializable* Own(BoardConfigSerializable& board, int id) {
    // Null covers both a missing cell and an empty one, so callers need a single check.
    BoardCellSerializable* cell = FindCell(board, id);
    if (!cell || !cell->Element) return nullptr;
    // The copy is shallow: the new element has its own component list, but the entries still point
    // at the shared component objects. A caller may add, remove or replace entries, and must not
    // write through them. Pointers to the cell's element taken before this call keep showing the
    // old element.
    cell->Element = std::make_shared<BoardElementSerializable>(*cell->Element);
    return cell->Element.get();
}

// Always returns false so that a caller can log and refuse in one statement. The line names the
// source cell even when the target is at fault: a Move from 3 to 10 with 10 taken is logged on
// cell 3.
bool Refuse(const BoardConfigSerializable& board, const IInstruction& instruction, const char* reason) {
    eng::Log::Error("Board {0}: {1} on cell {2} refused, {3}", board.BoardId, ToString(instruction.Type()),
                    instruction.SourceCell(), reason);
    return false;
}

Task<bool> Refusal(const BoardConfigSerializable& board, const IInstruction& instruction,
                   const char* reason) {
    Refuse(board, instruction, reason);
    return Refused();
}

// The element's ready-for-order component and its position, or null and -1.
std::pair<std::shared_ptr<ReadyForOrderComponent>, int>
FindReadyForOrder(const BoardElementSerializable& element) {
    // Stops at the first match. The position is returned as well so that the caller can put a
    // changed copy in the same slot.
    for (size_t i = 0; i < element.Components.size(); ++i)
        if (auto ready = eng::CachedPointerCast<ReadyForOrderComponent>(element.Components[i]))
            return {std::move(ready), static_cast<int>(i)};
    return {nullptr, -1};
}

// Ends when the step does or when the view goes away, whichever comes first; a step that ends
// cancelled (its view went away) ends quietly.
Task<> UntilDoneOrGone(Task<> step, eng::async::CancellationToken viewGone) {
    // A token that can never be cancelled leaves nothing to race against, so the step is awaited
    // directly.
    if (!viewGone.CanBeCanceled()) {
        co_await step;
        co_return;
    }
    if (!step.IsCompleted()) {
        eng::async::TaskCompletionSource<> ended;
        // Both callbacks complete the same source, and TrySetResult lets the later one pass
        // without effect. They capture the source by value, so the callback that loses the race
        // can still run after this flow has ended.
        const auto registration = viewGone.Register([ended]() mutable { ended.TrySetResult(); });
        step.OnCompleted([ended]() mutable { ended.TrySetResult(); });
        const Task<> endedTask = ended.GetTask();
        co_await endedTask;
    }
    // Still running here means that the view went first: the step is left to itself and not
    // awaited.
    if (!step.IsCompleted() || step.IsCanceled()) co_return;
    // The step is already complete, so this does not wait; it only passes on a failure of the step
    // to the caller.
    co_await step;
}

} // namespace

// Runs the model step before returning, as far as it gets without waiting, so a caller that starts
// several instructions in a row has their immediate changes applied in that order.
Task<> InstructionHandler::Execute(std::shared_ptr<const IInstruction> instruction, IBoardView* view,
                                   eng::async::CancellationToken viewGone) {
    Task<bool> model;
    try {
        model = ExecuteModel(instruction);
    } catch (...) {
        // A throw from the step becomes a failed task, so the caller meets an immediate error and
        // a late one in the same way, on awaiting.
        return Task<>::FromException(std::current_exception());
    }
    // A model step that ended at once with no view to play on is the whole instruction: no flow
    // is started for it (a merge runs several of these).
    if (model.IsCompletedSuccessfully() && (!view || viewGone.IsCancellationRequested())) return {};
    // A model step that failed comes here even without a view, so that Play awaits it and the
    // failure reaches the caller.
    return Play(std::move(model), std::move(instruction), view, std::move(viewGone));
}

Task<> InstructionHandler::Play(Task<bool> model, std::shared_ptr<const IInstruction> instruction,
                                IBoardView* view, eng::async::CancellationToken viewGone) {
    // Throws when the model step failed, and then no view step is started. The handler itself must
    // live through this wait, since ExecuteView is called on it afterwards.
    const bool applied = co_await model;
    // Tested after the wait because the view may have been destroyed during it; the raw pointer
    // must not be used once the token is cancelled.
    if (!view || viewGone.IsCancellationRequested()) co_return;
    // A refused instruction plays as None: the view leaves its drag state.
    const Task<> step = applied ? ExecuteView(view, instruction) : view->ResetBoardState();
    const Task<> wait = UntilDoneOrGone(step, viewGone);
    co_await wait;
}

// ---- None, SelectCell -----------------------------------------------------------------------

Task<bool> NoneHandler::ExecuteModel(std::shared_ptr<const IInstruction>) { return Applied(); }

Task<> NoneHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction>) {
    if (!view) return {};
    return view->ResetBoardState();
}

Task<bool> SelectCellHandler::ExecuteModel(std::shared_ptr<const IInstruction>) { return Applied(); }

Task<> SelectCellHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    // Started and not awaited: the returned task is already complete, so the next instruction does
    // not wait for the selection.
    if (view) eng::async::Forget(view->SelectCell(instruction->SourceCell()));
    return {};
}

// ---- Move, Swap, Destroy --------------------------------------------------------------------

Task<bool> MoveHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    BoardConfigSerializable& board = *_actualBoard;
    BoardCellSerializable* source = FindCell(board, instruction->SourceCell());
    BoardCellSerializable* target = FindCell(board, instruction->TargetCell());
    if (!source || !source->Element) return Refusal(board, *instruction, "the source cell is empty");
    if (!target) return Refusal(board, *instruction, "the target cell is missing");
    // Has to stand before the taken check: for a move from cell 3 to cell 3 the target holds the
    // very element being moved and would be refused.
    if (source == target) return Applied();
    if (target->Element) return Refusal(board, *instruction, "the target cell is taken");
    // Only the pointer changes cells. The element itself is untouched, so one shared with the
    // saved board needs no copy first.
    target->Element = std::exchange(source->Element, nullptr);
    return Applied();
}

Task<> MoveHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    if (!view) return {};
    return view->MoveElement(instruction->SourceCell(), instruction->TargetCell(),
                             instruction->ElementAnimationParameters());
}

Task<bool> SwapHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    BoardConfigSerializable& board = *_actualBoard;
    const int count = static_cast<int>(board.Cells.size());
    const int source = instruction->SourceCell();
    const int target = instruction->TargetCell();
    // The ids are checked as positions in the cell list, not looked up by Id as Move does: with 63
    // cells, 0 to 62 pass and 63 is refused. An empty cell is no reason to refuse.
    if (source < 0 || source >= count || target < 0 || target >= count)
        return Refusal(board, *instruction, "a cell is outside the board");
    SwapElements(board, source, target);
    return Applied();
}

Task<> SwapHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    if (!view) return {};
    return view->SwapElements(instruction->SourceCell(), instruction->TargetCell(),
                              instruction->ElementAnimationParameters());
}

Task<bool> DestroyHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    // The cell is not examined first and the step reports applied in every case, so the removal on
    // the view is started as well.
    RemoveElement(*_actualBoard, instruction->SourceCell());
    return Applied();
}

Task<> DestroyHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    if (view)
        eng::async::Forget(
            view->RemoveElement(instruction->SourceCell(), instruction->ElementAnimationParameters()));
    return {};
}

// ---- Create ---------------------------------------------------------------------------------

namespace {

// Puts a new element of the asset in the instruction's cell; false, after an error line, when the
// catalogue has no such element or the cell cannot take it.
bool Place(BoardConfigSerializable& board, const IInstruction& instruction,
           const std::shared_ptr<const BoardElementScriptable>& asset) {
    // All three checks come before the only write, so a refusal leaves the board as it was.
    if (!asset) {
        eng::Log::Error("Board {0}: cannot create {1} in cell {2}, the catalogue has no such element",
                        board.BoardId, instruction.SourceElementId(), instruction.SourceCell());
        return false;
    }
    BoardCellSerializable* cell = FindCell(board, instruction.SourceCell());
    if (!cell) return Refuse(board, instruction, "the cell is missing");
    if (cell->Element) return Refuse(board, instruction, "the cell is taken");
    cell->Element = asset->ToSerializable();
    return true;
}

// The board is the one taken before the wait: it must not be read as it was before the wait.
Task<bool> PlaceWhenFound(Task<std::shared_ptr<const BoardElementScriptable>> config,
                          std::shared_ptr<BoardConfigSerializable> board,
                          std::shared_ptr<const IInstruction> instruction) {
    // The cell is examined only after this wait, so one that was filled in the meantime is refused
    // as taken. The parameters are held by value, which keeps board and instruction alive without
    // the handler.
    const std::shared_ptr<const BoardElementScriptable> asset = co_await config;
    co_return Place(*board, *instruction, asset);
}

} // namespace

// Takes one of two ways to the same placement: directly when the catalogue's answer is ready,
// otherwise through a flow that waits for it. Only the first has changed the board by the time
// this returns.
Task<bool> CreateHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    Task<std::shared_ptr<const BoardElementScriptable>> config;
    try {
        config = _elementsConfigProvider->GetElementConfig(instruction->SourceElementId());
    } catch (...) {
        return Task<bool>::FromException(std::current_exception());
    }
    // The catalogue answered at once: the element is placed now, with no flow to wait in.
    if (config.IsCompletedSuccessfully())
        return Place(*_actualBoard, *instruction, config.Result()) ? Applied() : Refused();
    // A lookup that has already failed also goes this way, and awaiting it there passes the
    // failure on.
    return PlaceWhenFound(std::move(config), _actualBoard, std::move(instruction));
}

// Looks the element up again, makes its view from the template, initialises it and hands it to the
// board view. The board may close during either wait, so the created object is either handed over
// or released, and the view is not touched before a check.
Task<> CreateHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    if (!view) co_return;
    // Everything this step needs after a wait is held here: the handler may be gone by then.
    const std::shared_ptr<IElementsConfigProvider> elements = _elementsConfigProvider;
    const std::shared_ptr<eng::assets::AssetDatabase> assets = _assets;
    eng::GameObject& viewObject = view->ViewObject();
    // The flag is shared and outlives the view object, so it can be read after a wait when the
    // viewObject reference may no longer be used.
    const std::shared_ptr<bool> viewAlive = viewObject.AliveFlag();
    const eng::async::CancellationToken viewGone = viewObject.DestroyToken();

    const Task<std::shared_ptr<const BoardElementScriptable>> config =
        elements->GetElementConfig(instruction->SourceElementId());
    const std::shared_ptr<const BoardElementScriptable> asset = co_await config;
    if (!asset || !assets || !*viewAlive) co_return;
    const Task<eng::GameObject*> instantiate =
        assets->InstantiateAsync(asset->View.AssetGUID(), nullptr, viewGone);
    eng::GameObject* created = co_await instantiate;
    // Nothing was made, so there is nothing to release.
    if (!created) co_return;
    // The order matters: DestroyRequested is called on the view object, which is allowed only once
    // the flag has shown that it still exists. An object already marked for destruction counts as
    // gone.
    if (!*viewAlive || viewObject.DestroyRequested()) {
        assets->Release(created);
        co_return;
    }
    IElementView* element = created->GetComponent<IElementView>();
    if (!element) {
        eng::Log::Error("Element view template {0} of {1} has no element view", asset->View.AssetGUID(),
                        asset->ID());
        assets->Release(created);
        co_return;
    }
    // Must come before AddElement, which expects a view that knows its element.
    element->Init(asset->ToSerializable()->ToDto());
    eng::async::Forget(
        view->AddElement(instruction->SourceCell(), element, instruction->ElementAnimationParameters()));
}

// ---- orders ---------------------------------------------------------------------------------

Task<bool> AssignOrderHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    BoardElementSerializable* element = Own(*_actualBoard, instruction->SourceCell());
    if (!element) return Refusal(*_actualBoard, *instruction, "the cell is empty");
    // Searched in the cell's own copy, so the position is valid for the list that is changed
    // below.
    auto [current, position] = FindReadyForOrder(*element);
    // The component found is still the shared one, so the orders are added to a copy of it, or to
    // a new component when the element had none.
    auto marks = current ? std::make_shared<ReadyForOrderComponent>(*current)
                         : std::make_shared<ReadyForOrderComponent>();
    // Orders already marked are skipped: [a] assigned [a, b] becomes [a, b], and assigning the
    // same list again changes nothing.
    for (const std::string& order : instruction->Orders())
        if (!IsAssignedToOrder(*marks, order)) marks->Orders.push_back(order);
    // Replacing in place keeps the order of the components, in which the view is given them; a
    // first mark goes to the end.
    if (position >= 0)
        element->Components[static_cast<size_t>(position)] = std::move(marks);
    else
        element->Components.push_back(std::move(marks));
    return Applied();
}

Task<> AssignOrderHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    if (!view) return {};
    return view->AssignOrder(instruction->SourceCell(), instruction->Orders());
}

Task<bool> UnassignOrderHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    const auto shared = GetElement(*_actualBoard, instruction->SourceCell());
    // Nothing to release counts as applied, also for an empty cell, where AssignOrder refuses.
    // Looking at the shared element first avoids copying one that will not change.
    if (!shared || !HasComponent<ReadyForOrderComponent>(*shared)) return Applied();
    BoardElementSerializable* element = Own(*_actualBoard, instruction->SourceCell());
    auto [current, position] = FindReadyForOrder(*element);
    if (!current) return Applied();
    auto marks = std::make_shared<ReadyForOrderComponent>(*current);
    for (const std::string& order : instruction->Orders()) {
        // Erases one entry per order named; an order that is not marked is passed over.
        const auto found = std::find(marks->Orders.begin(), marks->Orders.end(), order);
        if (found != marks->Orders.end()) marks->Orders.erase(found);
    }
    // A component without orders is not kept, because its mere presence marks the element: [a, b]
    // released from a keeps [b], released from both loses the component.
    if (marks->Orders.empty()) {
        RemoveComponent<ReadyForOrderComponent>(*element);
        return Applied();
    }
    for (const std::string& order : marks->Orders)
        eng::Log::Info(order);
    // The position is still right, since the component list has not changed since the search.
    element->Components[static_cast<size_t>(position)] = std::move(marks);
    return Applied();
}

Task<> UnassignOrderHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    if (!view) return {};
    return view->UnassignOrders(instruction->SourceCell(), instruction->Orders());
}

// ---- hider, blocker -------------------------------------------------------------------------

Task<bool> RemoveHiderHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    const auto shared = GetElement(*_actualBoard, instruction->SourceCell());
    // The element is copied only when it has a hider to remove; an empty cell or an element
    // without one is left as it is and still counts as applied.
    if (shared && HasComponent<HiderElementComponent>(*shared))
        RemoveComponent<HiderElementComponent>(*Own(*_actualBoard, instruction->SourceCell()));
    return Applied();
}

Task<> RemoveHiderHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    // Passes null, so animation parameters set on the instruction are not used for this step.
    if (view) eng::async::Forget(view->RemoveHider(instruction->SourceCell(), nullptr));
    return {};
}

Task<bool> RemoveBlockerHandler::ExecuteModel(std::shared_ptr<const IInstruction> instruction) {
    const auto shared = GetElement(*_actualBoard, instruction->SourceCell());
    // Same pattern as for the hider: test on the shared element, then remove the component from
    // the cell's own copy.
    if (shared && HasComponent<BlockerElementComponent>(*shared))
        RemoveComponent<BlockerElementComponent>(*Own(*_actualBoard, instruction->SourceCell()));
    return Applied();
}

Task<> RemoveBlockerHandler::ExecuteView(IBoardView* view, std::shared_ptr<const IInstruction> instruction) {
    // Not awaited, so the instruction ends while the removal may still be playing; parameters on
    // the instruction are ignored here too.
    if (view) eng::async::Forget(view->RemoveBlocker(instruction->SourceCell(), nullptr));
    return {};
}

} // namespace game
