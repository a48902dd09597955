/*
 * Keeps the active orders in step with three inputs: the count per building, the saved completions
 * and the black list. Changes to these end in UpdateOrdersList, which compares what is active with
 * what should be and adds or removes the difference. The per-building id lists are not written
 * there; they follow the add and remove events of the read-only collection.
 */
#include "game/meta/orders/OrderService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/rx/Operators.h"

namespace game {

// dataManager is copied into the base because the count controller needs it as well. The
// controller reads the member _locationConfig, since the parameter has been moved from by then;
// this relies on _locationConfig being declared before _countController.
OrderService::OrderService(std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                           std::shared_ptr<IDataManager> dataManager,
                           std::shared_ptr<IBoardController> boardController,
                           std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                           std::shared_ptr<IOrdersSyncController> ordersSyncController,
                           std::shared_ptr<IAllowedToHasOrdersListProvider> allowedToHasOrdersListProvider,
                           std::shared_ptr<const LocationConfig> locationConfig, OrdersLocationId locationId)
    : BaseOrdersService(std::move(locationId.Value), std::move(ordersConfigProvider), dataManager,
                        std::move(boardController), std::move(instructionProcessor),
                        std::move(ordersSyncController)),
      _allowedToHasOrdersListProvider(std::move(allowedToHasOrdersListProvider)),
      _locationConfig(std::move(locationConfig)), _countController(_locationConfig, dataManager) {
    // The order of these steps matters. The listeners must be in place before the first refill, or
    // the building lists would miss its orders; the saved completions and the black list must be
    // loaded before it, or finished or barred orders would be activated.
    ListenMainCollectionChange();
    _ordersSyncController->AddSyncable(this);
    _ordersModel = LoadSaved(SaveKey());
    int sum = 0;
    for (const BuildingsStateConfig& building : Buildings())
        sum += _countController.GetOrdersCountForBuilding(building.BuildingId());
    _activeOrdersCount = sum;
    WireBlackList();
    UpdateOrdersList();
}

OrderService::~OrderService() { Dispose(); }

const std::vector<BuildingsStateConfig>& OrderService::Buildings() const {
    static const std::vector<BuildingsStateConfig> none;
    return _locationConfig && _locationConfig->BuildingConfig()
               ? _locationConfig->BuildingConfig()->Buildings()
               : none;
}

void OrderService::ListenMainCollectionChange() {
    BaseOrdersService::ListenMainCollectionChange();
    _activeOrdersReadOnlyUI.ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<OrderReadOnlyPtr>& added) {
            ListOf(added.value->BuildingId()).Add(added.value->TaskId());
        })
        .AddTo(_serviceDisposable);
    _activeOrdersReadOnlyUI.ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<OrderReadOnlyPtr>& removed) {
            ListOf(removed.value->BuildingId()).Remove(removed.value->TaskId());
        })
        .AddTo(_serviceDisposable);
}

// Creates the list on first use, so a caller can ask for a building without orders and watch the
// same list fill later. Entries are not erased, so the reference stays valid as long as the
// service lives.
eng::rx::ReactiveCollection<std::string>& OrderService::ListOf(const std::string& buildingId) {
    auto& list = tasksForBuilding[buildingId];
    if (!list) list = std::make_unique<eng::rx::ReactiveCollection<std::string>>();
    return *list;
}

const eng::rx::ReactiveCollection<std::string>&
OrderService::LoadActiveOrdersForBuilding(const std::string& buildingId) {
    return ListOf(buildingId);
}

// ---- black list ---------------------------------------------------------------------------------

void OrderService::WireBlackList() {
    // The throttle lets several changes close together end in a single pass.
    _buildingsBlackList.ObserveCountChanged()
        .ThrottleFrame(1)
        .Subscribe([this](const int&) { ProcessBlackList(); })
        .AddTo(_serviceDisposable);
    _buildingsDisposable.Clear();
    // A key in this collection bars its building from having orders; it does not admit it.
    const auto& allowance = _allowedToHasOrdersListProvider->BuildingKeys();
    allowance.ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<std::string>& added) {
            _buildingsBlackList.Add(added.value);
        })
        .AddTo(_buildingsDisposable);
    allowance.ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<std::string>& removed) {
            _buildingsBlackList.Remove(removed.value);
        })
        .AddTo(_buildingsDisposable);
    // Keys that are already present are copied by hand; the subscriptions above carry the later
    // changes.
    for (const std::string& key : allowance.Items())
        _buildingsBlackList.Add(key);
}

void OrderService::ProcessBlackList() {
    for (const std::string& buildingId : _buildingsBlackList.Items()) {
        // Collected first, because removing an order changes _activeOrders, which must not happen
        // while it is being looped over.
        std::vector<OrderDtoPtr> withdrawn;
        for (const OrderDtoPtr& order : _activeOrders)
            if (order->BuildingId == buildingId) withdrawn.push_back(order);
        for (const OrderDtoPtr& order : withdrawn)
            RemoveActualOrder(order);
    }
    // Withdrawn orders were not recorded as completed, so this refill can bring them back once
    // their building has left the list.
    UpdateOrdersList();
}

// Goes through the configured orders, so a saved id that the configuration no longer holds does
// not count.
bool OrderService::HasCompletedOrderOf(const std::string& buildingId) const {
    for (const OrderModelSerializable& order : _ordersConfigProvider->LoadOrders(_locationId))
        if (order.BuildingId == buildingId && OrdersSaveModelExtensions::Contains(_ordersModel, order.Id))
            return true;
    return false;
}

// ---- refill -------------------------------------------------------------------------------------

std::vector<OrderDtoPtr> OrderService::FindActiveOrdersForBuilding(const std::string& buildingId,
                                                                   int count) const {
    std::vector<OrderDtoPtr> candidates;
    if (_buildingsBlackList.Contains(buildingId)) return candidates;
    // Takes the first uncompleted orders in configuration order, including those already active.
    // With A, B, C, D configured, B completed and a count of 2, the result is A and C. A count of
    // 0 stops at once.
    for (const OrderModelSerializable& order : _ordersConfigProvider->LoadOrders(_locationId)) {
        if (static_cast<int>(candidates.size()) >= count) break;
        if (order.BuildingId != buildingId || OrdersSaveModelExtensions::Contains(_ordersModel, order.Id))
            continue;
        candidates.push_back(order.ToDto());
    }
    return candidates;
}

void OrderService::UpdateOrdersList() {
    // A throttled black list pass or a completion that was waiting on the board may arrive after
    // disposal.
    if (_disposed) return;
    std::vector<OrderDtoPtr> toAdd;
    std::vector<OrderDtoPtr> toRemove;
    for (const BuildingsStateConfig& building : Buildings()) {
        const std::string& id = building.BuildingId();
        std::vector<OrderDtoPtr> active;
        for (const OrderDtoPtr& order : _activeOrders)
            if (order->BuildingId == id) active.push_back(order);
        const int count = _countController.GetOrdersCountForBuilding(id);
        // Surplus orders go from the end, so the longest active ones stay: with A, B, C active and
        // a count of 1, B and C are removed.
        if (count < static_cast<int>(active.size())) {
            toRemove.insert(toRemove.end(), active.end() - (static_cast<int>(active.size()) - count),
                            active.end());
            continue;
        }
        // Only candidates not yet active are added. With a count of 2, C active and A just
        // completed, the candidates are C and D, and D is added. A barred building yields no
        // candidates, but its active orders stay until ProcessBlackList withdraws them.
        for (const OrderDtoPtr& candidate : FindActiveOrdersForBuilding(id, count))
            if (!FindActive(candidate->TaskId)) toAdd.push_back(candidate);
    }
    // Changes are applied only after all buildings have been compared, so _activeOrders stays
    // still during the loops above.
    for (const OrderDtoPtr& order : toAdd)
        AddActualOrder(order);
    for (const OrderDtoPtr& order : toRemove)
        RemoveActualOrder(order);
    _firstSynced = true;
}

// ---- counts and completion ----------------------------------------------------------------------

eng::async::Task<> OrderService::SetCountForBuilding(std::vector<std::pair<std::string, int>> pairs) {
    // All counts are set before the one refill. If an id occurs twice, the last count holds.
    for (const auto& [id, count] : pairs)
        _countController.SetCountForBuilding(id, count);
    UpdateOrdersList();
    return {};
}

eng::async::Task<> OrderService::ResetCountForBuildings() {
    _countController.ResetToDefaults();
    UpdateOrdersList();
    return {};
}

// taskId is taken by value so that it lives in the coroutine and is still valid after the wait.
eng::async::Task<bool> OrderService::CompleteTask(std::string taskId) {
    const eng::async::Task<OrderDtoPtr> taking = TakeOffBoard(taskId, "Load task " + taskId + " error [1]");
    const OrderDtoPtr order = co_await taking;
    if (!order) co_return false;
    // Recording must come before the refill. Otherwise the order, no longer active but not yet
    // known as completed, would be a candidate again and return to the list.
    SaveCompleted(SaveKey(), taskId);
    RemoveActualOrder(order);
    UpdateOrdersList();
    co_return true;
}

void OrderService::Dispose() {
    if (_disposed) return;
    BaseOrdersService::Dispose();
    _serviceDisposable.Dispose();
    _buildingsDisposable.Dispose();
}

} // namespace game
