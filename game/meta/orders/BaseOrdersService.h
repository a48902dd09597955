#pragma once
// The common part of the order services (orders and daily tasks): the active tasks in their
// run-time, live and read-only forms plus their ids, all in activation order, and the completion
// that takes a task's marked elements off the board.
//
// Activation appends the run-time record (the board marks follow), then the live one (the item
// flags follow), then the read-only one (the ids follow). Removal takes them out again; removed
// records are released, not disposed.
#include <memory>
#include <set>
#include <string>

#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/foundation/data/IDataManager.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/orders/OrdersSaveModel.h"
#include "game/meta/sync/IOrdersSyncController.h"
#include "game/meta/tasks/ITaskConfigProvider.h"

namespace game {

class BaseOrdersService : public virtual ISyncableOrderSerivce, public eng::rx::IDisposable {
public:
    ~BaseOrdersService() override;

    [[nodiscard]] int MaxActiveOrdersCount() const override { return _activeOrdersCount; }
    void MaxActiveOrdersCount(int value) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& LoadOrdersReadOnlyUI() const override {
        return _activeOrdersReadOnlyUI;
    }
    [[nodiscard]] OrderReadOnlyPtr GetReadOnlyUIModelForTask(const std::string& taskId) const override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetActiveOrdersId() const override {
        return _activeOrdersIds;
    }
    [[nodiscard]] bool FirstSynced() const override { return _firstSynced; }
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderDtoPtr>& ActiveOrders() const override {
        return _activeOrders;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderUIPtr>& UIOrders() const override {
        return _uiOrders;
    }
    void Dispose() override;

protected:
    BaseOrdersService(std::string locationId, std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                      std::shared_ptr<IDataManager> dataManager,
                      std::shared_ptr<IBoardController> boardController,
                      std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                      std::shared_ptr<IOrdersSyncController> ordersSyncController);

    // Refills the active lists; runs to its end at once.
    virtual void UpdateOrdersList() = 0;
    // The base keeps the ids in step with the read-only records; derived services add their own.
    virtual void ListenMainCollectionChange();

    void AddActualOrder(const OrderDtoPtr& order);
    void RemoveActualOrder(const OrderDtoPtr& order);
    [[nodiscard]] OrderDtoPtr FindActive(const std::string& taskId) const;
    // Takes the order's elements off the board in the order's turn in the board controller: one
    // distinct cell marked for the order per item. True once the board has applied it; false, with
    // nothing changed, when a completion of the order is running already, when fewer cells are marked
    // for it than it has items (a cell marked only for other orders never serves it), or when a cell
    // it took has left the board meanwhile (another completion took a shared element). The board's
    // failure is thrown.
    eng::async::Task<bool> DestroyOrderElements(OrderDtoPtr order);
    // The first half of a completion: the active task whose marked elements have left the board,
    // or null (notActiveError logged when the id is not active; null too when the elements were
    // not taken or the service went away meanwhile). The board's failure is thrown.
    eng::async::Task<OrderDtoPtr> TakeOffBoard(std::string taskId, std::string notActiveError);
    // The destroy instructions of the cells the synchronisation reports as marked for the order.
    [[nodiscard]] Instructions
    CreateCompleteOrderInstructions(const std::vector<BoardOrderedItem>& cells) const;
    // Records the completion under the key; the caller flushes it with what the completion pays.
    void SaveCompleted(const std::string& key, const std::string& taskId);
    // The saved completions under key; a text that cannot be read is logged, kept aside under
    // key + ".corrupt" and gives an empty model.
    [[nodiscard]] OrdersSaveModel LoadSaved(const std::string& key) const;

    std::string _locationId;
    std::shared_ptr<IInstructionsProcessor> _instructionProcessor;
    std::shared_ptr<ITaskConfigProvider> _ordersConfigProvider;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IBoardController> _boardController;
    std::shared_ptr<IOrdersSyncController> _ordersSyncController;
    OrdersSaveModel _ordersModel;
    int _activeOrdersCount = 5;
    bool _firstSynced = false;
    eng::rx::ReactiveCollection<std::string> _activeOrdersIds;
    eng::rx::ReactiveCollection<OrderDtoPtr> _activeOrders;
    eng::rx::ReactiveCollection<OrderUIPtr> _uiOrders;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> _activeOrdersReadOnlyUI;
    eng::rx::CompositeDisposable _baseDisposable;
    // Ids whose completion is running.
    std::set<std::string> _completing;
    // Tells a completion resumed by the board whether the service is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _disposed = false;
};

} // namespace game
