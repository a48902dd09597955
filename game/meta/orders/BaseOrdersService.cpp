/*
 * Keeps the active tasks in parallel lists and runs the part of a completion that removes a task's
 * elements from the board. A completion goes from TakeOffBoard to DestroyOrderElements, which
 * picks cells, waits for its turn in the board controller and checks the cells again before it
 * builds instructions. Because the service may be destroyed during that wait, resumed code looks
 * at the shared _alive flag before it touches a member. LoadSaved and SaveCompleted read and write
 * the record of completed ids.
 */
#include "game/meta/orders/BaseOrdersService.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "game/foundation/data/StoredText.h"

namespace game {
namespace {

constexpr const char* CorruptSuffix = ".corrupt";

// Serves the lists whose records have TaskId as a field. The read-only records offer it as a
// method, so they are searched by loops of their own.
template <typename T> int IndexOfTask(const eng::rx::ReactiveCollection<T>& list, const std::string& taskId) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->TaskId == taskId) return i;
    return -1;
}

// The element id is compared as well as the cell, so a cell that now holds a different element no
// longer counts as the same.
bool SameCell(const BoardOrderedItem& a, const BoardOrderedItem& b) {
    return a.Key == b.Key && a.CellElement->Id() == b.CellElement->Id() &&
           a.CellElement->Element->ElementId() == b.CellElement->Element->ElementId();
}

// One distinct cell marked for the order per item, in the index's order; none when the marked cells
// are fewer than the items (a cell marked for other orders only never serves this one).
std::optional<std::vector<BoardOrderedItem>> CellsPerItem(const OrderModelDto& order,
                                                          const std::vector<BoardOrderedItem>& marked) {
    // For items A, A, B and marked cells A1, B1, A2 this becomes A1, A2, B1. With just A1 and B1
    // marked, the second A finds no free cell and the result is none. Taking the first match is
    // enough, since an item accepts a single element id and cells with that id serve it equally.
    std::vector<BoardOrderedItem> taken;
    for (const OrderItemDto& item : order.Items) {
        const auto cell = std::find_if(marked.begin(), marked.end(), [&](const BoardOrderedItem& m) {
            return m.CellElement && m.CellElement->Element &&
                   m.CellElement->Element->ElementId() == item.ElementId &&
                   std::none_of(taken.begin(), taken.end(),
                                [&m](const BoardOrderedItem& t) { return SameCell(t, m); });
        });
        if (cell == marked.end()) return std::nullopt;
        taken.push_back(*cell);
    }
    return taken;
}

} // namespace

// Stores its arguments and starts nothing: UpdateOrdersList is pure virtual here, so the first
// fill has to come from a derived class.
BaseOrdersService::BaseOrdersService(std::string locationId,
                                     std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                                     std::shared_ptr<IDataManager> dataManager,
                                     std::shared_ptr<IBoardController> boardController,
                                     std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                                     std::shared_ptr<IOrdersSyncController> ordersSyncController)
    : _locationId(std::move(locationId)), _instructionProcessor(std::move(instructionProcessor)),
      _ordersConfigProvider(std::move(ordersConfigProvider)), _dataManager(std::move(dataManager)),
      _boardController(std::move(boardController)), _ordersSyncController(std::move(ordersSyncController)) {}

// Running completions hold their own pointer to this flag, so they can still read it after the
// service is gone.
BaseOrdersService::~BaseOrdersService() { *_alive = false; }

void BaseOrdersService::MaxActiveOrdersCount(int value) {
    // A negative count is ignored and the old limit stays; zero is accepted.
    if (value < 0) return;
    _activeOrdersCount = value;
    UpdateOrdersList();
}

// AddActualOrder and RemoveActualOrder do not touch _activeOrdersIds themselves; these two
// subscriptions do it for them. They capture this and end with _baseDisposable.
void BaseOrdersService::ListenMainCollectionChange() {
    _activeOrdersReadOnlyUI.ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<OrderReadOnlyPtr>& added) {
            _activeOrdersIds.Add(added.value->TaskId());
        })
        .AddTo(_baseDisposable);
    _activeOrdersReadOnlyUI.ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<OrderReadOnlyPtr>& removed) {
            _activeOrdersIds.Remove(removed.value->TaskId());
        })
        .AddTo(_baseDisposable);
}

OrderReadOnlyPtr BaseOrdersService::GetReadOnlyUIModelForTask(const std::string& taskId) const {
    for (const OrderReadOnlyPtr& order : _activeOrdersReadOnlyUI)
        if (order->TaskId() == taskId) return order;
    return nullptr;
}

OrderDtoPtr BaseOrdersService::FindActive(const std::string& taskId) const {
    const int index = IndexOfTask(_activeOrders, taskId);
    return index < 0 ? nullptr : _activeOrders[index];
}

// The read-only record goes in last, so when the id is added, FindActive and the live list already
// know the task.
void BaseOrdersService::AddActualOrder(const OrderDtoPtr& order) {
    _activeOrders.Add(order);
    const OrderUIPtr live = order->ToUI();
    _uiOrders.Add(live);
    _activeOrdersReadOnlyUI.Add(live->ToReadOnly());
}

void BaseOrdersService::RemoveActualOrder(const OrderDtoPtr& order) {
    _activeOrders.Remove(order);
    // A task with no live record is passed over, as RemoveAt needs a valid index.
    if (const int index = IndexOfTask(_uiOrders, order->TaskId); index >= 0) _uiOrders.RemoveAt(index);
    for (int i = 0; i < _activeOrdersReadOnlyUI.Count(); ++i)
        if (_activeOrdersReadOnlyUI[i]->TaskId() == order->TaskId) {
            _activeOrdersReadOnlyUI.RemoveAt(i);
            break;
        }
}

Instructions
BaseOrdersService::CreateCompleteOrderInstructions(const std::vector<BoardOrderedItem>& cells) const {
    Instructions instructions;
    for (const BoardOrderedItem& cell : cells) {
        const Instructions destroy =
            _instructionProcessor->CreateDestroyInstructions(cell.Key.BoardId(), cell.CellElement->Id());
        instructions.insert(instructions.end(), destroy.begin(), destroy.end());
    }
    return instructions;
}

// Guards against a second run for the same task, claims cells now, and confirms the claim when the
// board gives this call its turn. Each way out while the service lives takes the id out of
// _completing again, or the task could not be completed later.
eng::async::Task<bool> BaseOrdersService::DestroyOrderElements(OrderDtoPtr order) {
    if (_completing.contains(order->TaskId)) {
        eng::Log::Warning("Task {0} is being completed already", order->TaskId);
        co_return false;
    }
    _completing.insert(order->TaskId);
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<std::vector<BoardOrderedItem>> cells =
        CellsPerItem(*order, _ordersSyncController->GetOrderedItems(*order));
    if (!cells) {
        _completing.erase(order->TaskId);
        eng::Log::Warning("Task {0} is not completed: another completion took its elements", order->TaskId);
        co_return false;
    }
    const std::vector<BoardOrderedItem> claimed = *cells;
    // Shared between this coroutine and the build callback. It starts false, so a build that never
    // ran or found the service gone counts as not taken.
    auto intact = std::make_shared<bool>(false);
    // At the call's turn the index shows the boards as the calls before left them.
    const auto build = [this, alive, order, claimed, intact] {
        if (!*alive) return Instructions();
        // Two orders may claim the same cell while both wait. If order X takes cell 7 in its turn,
        // order Y no longer finds 7 among its marked cells, gets empty instructions, and its other
        // cells stay on the board.
        const std::vector<BoardOrderedItem> now = _ordersSyncController->GetOrderedItems(*order);
        *intact = std::all_of(claimed.begin(), claimed.end(), [&now](const BoardOrderedItem& cell) {
            return std::any_of(now.begin(), now.end(),
                               [&cell](const BoardOrderedItem& n) { return SameCell(cell, n); });
        });
        return *intact ? CreateCompleteOrderInstructions(claimed) : Instructions();
    };
    // The exception is kept rather than left to escape, so that the id is released first and the
    // caller can try again after a board failure.
    std::exception_ptr failure;
    try {
        const eng::async::Task<Instructions> applying = _boardController->ApplyInstructionsInTurn(build);
        co_await applying;
    } catch (...) {
        failure = std::current_exception();
    }
    // _completing is a member, so it may be touched only while the service exists.
    if (*alive) _completing.erase(order->TaskId);
    if (failure) std::rethrow_exception(failure);
    if (!*intact)
        eng::Log::Warning("Task {0} is not completed: another completion took its elements", order->TaskId);
    co_return *alive&&* intact;
}

eng::async::Task<OrderDtoPtr> BaseOrdersService::TakeOffBoard(std::string taskId,
                                                              std::string notActiveError) {
    const OrderDtoPtr order = FindActive(taskId);
    if (!order) {
        eng::Log::Error(notActiveError);
        co_return nullptr;
    }
    const std::shared_ptr<bool> alive = _alive;
    const eng::async::Task<bool> destroying = DestroyOrderElements(order);
    const bool destroyed = co_await destroying;
    // The order of the tests matters: _disposed is a member and is read only after *alive has
    // shown that the service still exists.
    if (!destroyed || !*alive || _disposed) co_return nullptr;
    co_return order;
}

void BaseOrdersService::SaveCompleted(const std::string& key, const std::string& taskId) {
    // The whole model is written, not just the new id, so _ordersModel must already hold the
    // earlier completions or they would drop out of the saved record.
    _ordersModel.CompletedOrders.push_back(taskId);
    _dataManager->SetObject(key, _ordersModel, false);
}

OrdersSaveModel BaseOrdersService::LoadSaved(const std::string& key) const {
    const StoredText stored = StoredText::Read(*_dataManager, key);
    // Nothing saved yet is the normal first start, so it gives an empty model without an error
    // line.
    if (stored.kind == StoredText::Kind::Missing) return {};
    // Written whole, as an object, from the first completion on: a blank text or null is a damaged one.
    std::string fault = StoredText::WrongKindReason;
    if (stored.kind == StoredText::Kind::Text) {
        auto model = eng::json::Deserialize<OrdersSaveModel>(stored.text);
        // Text that deserializes but is not an object is refused too. When deserializing itself
        // fails, its error replaces this reason in the log.
        fault = StoredText::NotAnObject(stored.text);
        if (model && fault.empty()) return std::move(model).Value();
        if (!model) fault = model.Error();
    }
    eng::Log::Error("Saved orders {0} cannot be read ({1}); copied to {0}{2}, no order counts as completed",
                    key, fault, CorruptSuffix);
    // The copy is made before the empty model is returned, because the next SaveCompleted under
    // this key writes over the damaged text.
    StoredText::CopyAside(*_dataManager, key, stored.text);
    return {};
}

// A second call does nothing. The flag is set first, and TakeOffBoard returns null when it resumes
// after that. The live records still in _uiOrders are disposed here; those removed earlier are not
// reached.
void BaseOrdersService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _ordersSyncController->RemoveSyncable(this);
    _baseDisposable.Dispose();
    for (const OrderUIPtr& order : _uiOrders)
        order->Dispose();
}

} // namespace game
