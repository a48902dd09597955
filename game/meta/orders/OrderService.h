#pragma once
// The active orders of every building of one location. A building with count n has its first n
// configured orders that are not completed yet; completing one brings in the next, at the end of
// the lists. Buildings on the allowance black list have none: a frame after the list changes their
// orders are withdrawn, and a building that leaves it gets its orders back.
//
// Completion: the order's marked elements leave the board first (in the order's turn, see
// BaseOrdersService::DestroyOrderElements); only once the board has applied that is the order
// recorded as completed under "Location_Orders_" + location id (flushed at once), removed, and the
// building refilled. A board failure leaves the order active and unrecorded; a crash between the
// board's change and the record leaves the order active with its elements gone.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Deps.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/meta/orders/BaseOrdersService.h"
#include "game/meta/orders/CountController.h"

namespace game {

// The location id an order service is bound with.
struct OrdersLocationId {
    std::string Value;
};

class OrderService final : public BaseOrdersService, public IOrderService {
public:
    static constexpr const char* Prefix = "Location_Orders_";

    using Inject =
        eng::di::Deps<ITaskConfigProvider, IDataManager, IBoardController, IInstructionsProcessor,
                      IOrdersSyncController, IAllowedToHasOrdersListProvider, const LocationConfig>;
    OrderService(std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                 std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IBoardController> boardController,
                 std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                 std::shared_ptr<IOrdersSyncController> ordersSyncController,
                 std::shared_ptr<IAllowedToHasOrdersListProvider> allowedToHasOrdersListProvider,
                 std::shared_ptr<const LocationConfig> locationConfig, OrdersLocationId locationId);
    ~OrderService() override;

    eng::async::Task<bool> CompleteTask(std::string taskId) override;

    // IOrderService
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    LoadActiveOrdersForBuilding(const std::string& buildingId) override;
    eng::async::Task<> SetCountForBuilding(std::vector<std::pair<std::string, int>> pairs) override;
    eng::async::Task<> ResetCountForBuildings() override;
    [[nodiscard]] bool HasCompletedOrderOf(const std::string& buildingId) const override;

    void Dispose() override;

    [[nodiscard]] std::string SaveKey() const { return Prefix + _locationId; }

protected:
    void UpdateOrdersList() override;
    void ListenMainCollectionChange() override;

private:
    [[nodiscard]] const std::vector<BuildingsStateConfig>& Buildings() const;
    [[nodiscard]] std::vector<OrderDtoPtr> FindActiveOrdersForBuilding(const std::string& buildingId,
                                                                       int count) const;
    void WireBlackList();
    void ProcessBlackList();
    eng::rx::ReactiveCollection<std::string>& ListOf(const std::string& buildingId);

    eng::rx::ReactiveCollection<std::string> _buildingsBlackList;
    std::shared_ptr<IAllowedToHasOrdersListProvider> _allowedToHasOrdersListProvider;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::map<std::string, std::unique_ptr<eng::rx::ReactiveCollection<std::string>>> tasksForBuilding;
    eng::rx::CompositeDisposable _serviceDisposable;
    eng::rx::CompositeDisposable _buildingsDisposable;
    CountController _countController;
};

} // namespace game
