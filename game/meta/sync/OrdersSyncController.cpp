/*
 * Cell marks travel in a circle. A service's order change is turned into mark or release
 * instructions and handed to the board controller, and nothing here writes those marks into
 * _syncContainer. The index changes only through ApplyBoardChanges, when a followed board
 * publishes its model, and through RemoveBoard. SyncUI reads the index to set item flags, and
 * ProvideHintElements reads those flags, so where both are called SyncUI has to come first.
 * Subscriptions capture this: board ones live in _boardDisposable, service ones in their
 * Registered entry, and Dispose ends both kinds.
 */
#include "game/meta/sync/OrdersSyncController.h"

#include <algorithm>

#include "engine/async/Task.h"
#include "game/meta/sync/OrderMarks.h"

namespace game {

// The parameters are moved from in the initializer list, so the body has to use the members. Keys
// already present go through the loop with syncOnChange false, while keys added later arrive
// through the subscription with true.
OrdersSyncController::OrdersSyncController(
    std::shared_ptr<IInstructionsProcessor> instructionProcessor,
    std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildingsGUIDProvider,
    std::shared_ptr<IBoardService> boardService, std::shared_ptr<IBoardController> boardController,
    std::shared_ptr<IElementsChainProvider> elementsChainProvider,
    std::shared_ptr<IBoardEffectsController> boardEffectsController)
    : _activeBuildingsGUIDProvider(std::move(activeBuildingsGUIDProvider)),
      _instructionProcessor(std::move(instructionProcessor)), _boardService(std::move(boardService)),
      _boardController(std::move(boardController)), _elementsChainProvider(std::move(elementsChainProvider)),
      _boardEffectsController(std::move(boardEffectsController)) {
    const auto& keys = _activeBuildingsGUIDProvider->GUIds();
    keys.ObserveAdd()
        .Subscribe(
            [this](const eng::rx::CollectionAddEvent<BoardKey>& added) { FollowBoard(added.value, true); })
        .AddTo(_boardDisposable);
    keys.ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<BoardKey>& removed) {
            // The cells leave the index before the flags are recomputed. In the other order, items
            // would stay done on the strength of marks on a board that is no longer active.
            _syncContainer->RemoveBoard(removed.value);
            SyncUI(UIOrders());
        })
        .AddTo(_boardDisposable);
    for (const BoardKey& key : keys.Items())
        FollowBoard(key, false);
    SyncUI(UIOrders());
}

// syncOnChange is fixed for the life of the subscription: a board followed with false never
// triggers SyncUI by its own publications, later ones included.
void OrdersSyncController::FollowBoard(const BoardKey& key, bool syncOnChange) {
    const auto board = _boardService->LoadBoard(key.BoardId());
    if (!board) return; // a board without designer data: nothing lies on it
    board
        ->Subscribe([this, key, syncOnChange](const std::shared_ptr<const BoardConfigDto>& model) {
            // A null publication is skipped, so the index keeps the board's last known cells.
            if (!model) return;
            // Index first, flags second: SyncUI counts marks in the container this call has just
            // updated.
            _syncContainer->ApplyBoardChanges(key, *model);
            if (syncOnChange) SyncUI(UIOrders());
        })
        .AddTo(_boardDisposable);
}

// The pointer is kept but not owned, and UIOrders dereferences it on every later pass, so a
// service has to be removed before it is destroyed. A null pointer, or a call after Dispose,
// registers nothing.
void OrdersSyncController::AddSyncable(IOrdersSyncable* syncable) {
    if (!syncable || _disposed) return;
    // Each registration has its own disposable, so one service can be dropped without touching the
    // board subscriptions or the other services.
    auto subscriptions = std::make_shared<eng::rx::CompositeDisposable>();
    _syncables.push_back(Registered{syncable, subscriptions});
    syncable->ActiveOrders()
        .ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<OrderDtoPtr>& added) {
            SendSyncInstructions({added.value}, {});
        })
        .AddTo(*subscriptions);
    syncable->ActiveOrders()
        .ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<OrderDtoPtr>& removed) {
            SendSyncInstructions({}, {removed.value});
        })
        .AddTo(*subscriptions);
    syncable->UIOrders()
        .ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<OrderUIPtr>& added) {
            SyncUI({added.value});
            ProvideHintElements();
        })
        .AddTo(*subscriptions);
    // Orders the service already holds at registration take the same steps as those added later:
    // marks for the active ones, then flags, then the hint, which depends on the flags.
    SendSyncInstructions(syncable->ActiveOrders().Items(), {});
    SyncUI(syncable->UIOrders().Items());
    ProvideHintElements();
}

// Matches by pointer identity and drops every registration of that pointer. It only stops
// listening: no releases are sent for the service's orders, and flags and hint are not recomputed.
void OrdersSyncController::RemoveSyncable(IOrdersSyncable* syncable) {
    std::erase_if(_syncables, [syncable](const Registered& registered) {
        if (registered.syncable != syncable) return false;
        registered.subscriptions->Dispose();
        return true;
    });
}

// Can be called repeatedly; the destructor calls it as well. The container is left alone, so a
// queued builder that runs between disposal and destruction still finds the index.
void OrdersSyncController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _boardDisposable.Dispose();
    for (const Registered& registered : _syncables)
        registered.subscriptions->Dispose();
    _syncables.clear();
}

// Returns a copy, in registration order and then each service's own order. Callers that set flags
// while walking it are not disturbed if an observer of a flag changes a service's live list.
std::vector<OrderUIPtr> OrdersSyncController::UIOrders() const {
    std::vector<OrderUIPtr> orders;
    for (const Registered& registered : _syncables)
        for (const OrderUIPtr& order : registered.syncable->UIOrders())
            orders.push_back(order);
    return orders;
}

// ---- marks ------------------------------------------------------------------------------------

void OrdersSyncController::SendSyncInstructions(std::vector<OrderDtoPtr> syncOrders,
                                                std::vector<OrderDtoPtr> unsyncOrders) {
    // With nothing to mark or release, no turn is taken in the board controller.
    if (syncOrders.empty() && unsyncOrders.empty()) return;
    // Built in the call's turn: cells chosen from an index that earlier calls have not yet changed
    // could hold other elements by the time the marks are applied.
    std::weak_ptr<OrderSyncContainer> container = _syncContainer;
    // The builder captures this copy and the weak container instead of this, because it can run
    // after the controller is gone. The container then fails to lock and the builder yields no
    // instructions.
    std::shared_ptr<IInstructionsProcessor> processor = _instructionProcessor;
    eng::async::Forget(_boardController->ApplyInstructionsInTurn(
        [container, processor, syncOrders = std::move(syncOrders), unsyncOrders = std::move(unsyncOrders)] {
            const auto index = container.lock();
            if (!index) return Instructions();
            return CreateSyncInstructions(*index, *processor, syncOrders, unsyncOrders);
        }));
}

// The container is const here, so each order's operations are worked out from the same index
// state; an order does not see the marks of one before it in the list. Marks precede releases in
// the result, though the callers here fill only one of the two lists.
Instructions OrdersSyncController::CreateSyncInstructions(const OrderSyncContainer& container,
                                                          IInstructionsProcessor& processor,
                                                          const std::vector<OrderDtoPtr>& syncOrders,
                                                          const std::vector<OrderDtoPtr>& unsyncOrders) {
    Instructions instructions;
    std::vector<OperationElement> marks;
    for (const OrderDtoPtr& order : syncOrders) {
        const auto one =
            OrderMarks::CreateAssignOrdersCommands(container, *order, OrderMarks::Served::MarkAgain);
        marks.insert(marks.end(), one.begin(), one.end());
    }
    instructions = OrderMarks::ToInstructions(processor, OperationElement::Merge(marks));
    std::vector<OperationElement> releases;
    for (const OrderDtoPtr& order : unsyncOrders) {
        const auto one = OrderMarks::CreateUnassignOrdersCommands(container, *order);
        releases.insert(releases.end(), one.begin(), one.end());
    }
    const Instructions unassign = OrderMarks::ToInstructions(processor, OperationElement::Merge(releases));
    instructions.insert(instructions.end(), unassign.begin(), unassign.end());
    return instructions;
}

// Collects the cells across all indexed boards, without capping them at the number of items the
// order wants. Going through distinct elements keeps an order that wants one element twice from
// listing its cells twice.
std::vector<BoardOrderedItem> OrdersSyncController::GetOrderedItems(const OrderModelDto& order) const {
    std::vector<BoardOrderedItem> items;
    for (const std::string& elementId : OrderMarks::DistinctElements(order)) {
        const auto it = _syncContainer->Items().find(elementId);
        if (it == _syncContainer->Items().end()) continue;
        for (const BoardOrderedItem& entry : it->second)
            if (OrderMarks::IsMarkedFor(entry, order.TaskId)) items.push_back(entry);
    }
    return items;
}

// ---- flags and hints --------------------------------------------------------------------------

void OrdersSyncController::SyncUI(const std::vector<OrderUIPtr>& orders) const {
    for (const OrderUIPtr& order : orders) {
        std::vector<std::string> seen;
        for (const auto& item : order->Items) {
            const std::string& elementId = item->ElementId;
            if (std::find(seen.begin(), seen.end(), elementId) != seen.end()) continue;
            seen.push_back(elementId);
            // Stays 0 when no indexed board holds the element, which sets all items wanting it to
            // not done, including those that were done before.
            long marked = 0;
            if (const auto it = _syncContainer->Items().find(elementId); it != _syncContainer->Items().end())
                marked = std::count_if(it->second.begin(), it->second.end(),
                                       [&order](const BoardOrderedItem& entry) {
                                           return OrderMarks::IsMarkedFor(entry, order->TaskId);
                                       });
            // Hands the marked cells out one per item. With items wood, stone, wood and one marked
            // wood cell, the first wood takes it and marked drops to 0, so the second wood is set
            // to false; stone gets its own count in a later pass.
            for (const auto& same : order->Items) {
                if (same->ElementId != elementId) continue;
                same->IsDone->SetValue(marked > 0);
                if (marked > 0) --marked;
            }
        }
    }
}

void OrdersSyncController::ProvideHintElements() const {
    std::vector<std::string> hints;
    bool waiting = false;
    for (const OrderUIPtr& order : UIOrders()) {
        if (order->IsDone->Value()) continue;
        for (const auto& item : order->Items) {
            if (item->IsDone->Value()) continue;
            // Set before the chain lookup, so an item without a chain, or one wanting the first
            // element of its chain, still counts as waiting although it adds no hint.
            waiting = true;
            const auto chain = _elementsChainProvider->FindChain(item->ElementId);
            if (!chain) continue;
            const std::vector<std::string> elements = chain->ChainElements();
            const auto position = std::find(elements.begin(), elements.end(), item->ElementId);
            // For a chain a, b, c, d and an item wanting c, this adds a and b but not c itself. If
            // the wanted element is not in its own chain, position is the end and nothing is
            // added, rather than the whole chain.
            for (auto below = elements.begin(); below != position && position != elements.end(); ++below)
                if (std::find(hints.begin(), hints.end(), *below) == hints.end()) hints.push_back(*below);
        }
    }
    // With nothing waiting the hint is free; an empty list would switch it off.
    _boardEffectsController->ProvideHintElements(waiting ? std::optional(std::move(hints)) : std::nullopt,
                                                 "");
}

} // namespace game
