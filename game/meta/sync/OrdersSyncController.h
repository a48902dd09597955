#pragma once
// Where the active orders meet the merge boards. It keeps the index of every element on the active
// boards (rebuilt from each board's published read model), marks cells for an order when it becomes
// active and releases them when it leaves, sets each live order item's done flag from the marks, and
// tells the open board view which elements to hint.
//
// - Boards: a board key added to the active keys is followed from then on (every publication:
//   re-index, then the item flags of all orders); a removed key leaves the index (the board is
//   followed still, so a later publication brings it back). Boards active before the controller
//   exists are only indexed.
// - Services: an order added to a service's active list marks its cells, one removed releases them;
//   the mark instructions are built when their turn in the board controller comes, from the boards
//   as the calls before left them, and are not waited for. A live order added gets its flags and
//   renews the hint.
// - Flags: for each element of an order, as many of its items as there are cells holding the element
//   marked for that order are done (in item order), the others not: a cell marked for other orders
//   only does not make it done, as its completion could not take it.
// - Hint: the chain elements below each not-done item of each not-done order; when no item of any
//   order is waiting, no limit at all.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IBoardEffectsController.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/foundation/contracts/IActiveBuildingsGUIDProvider.h"
#include "game/meta/sync/IOrdersSyncController.h"

namespace game {

class OrdersSyncController final : public IOrdersSyncController, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<IInstructionsProcessor, IActiveBuildingsGUIDProvider, IBoardService,
                                 IBoardController, IElementsChainProvider, IBoardEffectsController>;
    OrdersSyncController(std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                         std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildingsGUIDProvider,
                         std::shared_ptr<IBoardService> boardService,
                         std::shared_ptr<IBoardController> boardController,
                         std::shared_ptr<IElementsChainProvider> elementsChainProvider,
                         std::shared_ptr<IBoardEffectsController> boardEffectsController);
    ~OrdersSyncController() override { Dispose(); }

    void AddSyncable(IOrdersSyncable* syncable) override;
    void RemoveSyncable(IOrdersSyncable* syncable) override;
    [[nodiscard]] std::vector<BoardOrderedItem> GetOrderedItems(const OrderModelDto& order) const override;
    void Dispose() override;

    [[nodiscard]] const OrderSyncContainer& Container() const { return *_syncContainer; }

private:
    struct Registered {
        IOrdersSyncable* syncable;
        std::shared_ptr<eng::rx::CompositeDisposable> subscriptions;
    };

    void FollowBoard(const BoardKey& key, bool syncOnChange);
    // Hands the marks (sync) or releases (unsync) of the orders to the board, built in their turn.
    void SendSyncInstructions(std::vector<OrderDtoPtr> syncOrders, std::vector<OrderDtoPtr> unsyncOrders);
    [[nodiscard]] static Instructions CreateSyncInstructions(const OrderSyncContainer& container,
                                                             IInstructionsProcessor& processor,
                                                             const std::vector<OrderDtoPtr>& syncOrders,
                                                             const std::vector<OrderDtoPtr>& unsyncOrders);
    void SyncUI(const std::vector<OrderUIPtr>& orders) const;
    void ProvideHintElements() const;
    [[nodiscard]] std::vector<OrderUIPtr> UIOrders() const;

    std::shared_ptr<IActiveBuildingsGUIDProvider> _activeBuildingsGUIDProvider;
    std::shared_ptr<IInstructionsProcessor> _instructionProcessor;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<IBoardController> _boardController;
    std::shared_ptr<IElementsChainProvider> _elementsChainProvider;
    std::shared_ptr<IBoardEffectsController> _boardEffectsController;
    // Shared with the mark builders queued in the board controller, which may run after disposal.
    std::shared_ptr<OrderSyncContainer> _syncContainer = std::make_shared<OrderSyncContainer>();
    std::vector<Registered> _syncables;
    eng::rx::CompositeDisposable _boardDisposable;
    bool _disposed = false;
};

} // namespace game
