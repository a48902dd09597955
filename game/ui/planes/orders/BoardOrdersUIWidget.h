#pragma once
// The orders strip of a building's panel: a row of order cards, the daily tasks of the panel's
// building (and of the buildings sharing its board) first, then every open order of the location's
// visible buildings by their buildings' ordersUiOrder. It follows the orders while the panel shows:
// a new order gets its card once no further order came for a second, a completed or withdrawn
// order's card goes; cards come in, go and show a done order with their animator, when they have
// one. The completion of an order of this building flies an element to its upgrade
// bar; one of another building raises "orders" on the bus "notifications" with that building's key.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IFlyService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/planes/PanelBases.h"

namespace game {

class OrderCompleteAnimator;
class OrderWidgetLayouter;

class BoardOrdersUIWidget final : public UIWidget {
public:
    static constexpr const char* NotificationsBus = "notifications";
    static constexpr double AddQuietSeconds = 1.0;
    static constexpr double SortPeriodSeconds = 0.5;

    using InjectMethod = eng::di::DepsWithContainer<ITaskService, IEventBusesProvider, IEcsContext,
                                                    const LocationConfig, IFlyService>;
    void Construct(std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IFlyService> flyService, eng::di::Container& container);

    // Builds the strip anew for the panel's model (its building key, or none).
    void Initialize(const IPanelModel* config) override;
    // Destroys every card and ends every subscription.
    void Dispose() override;

    // Daily cards in list order, then the order cards by their buildings' ordersUiOrder; card i
    // gets Order i and sibling index 999 - i.
    void Sort();

    [[nodiscard]] const std::vector<WidgetOrderUIView*>& Cards() const { return _spawnedElements; }

    // ---- template data ------------------------------------------------------------------------
    std::string prefab;      // the order card's template
    std::string prefabDaily; // the daily card's template
    eng::ObjectRef<eng::GameObject> elementsRoot;
    eng::ObjectRef<OrderWidgetLayouter> orderWidgetLayouter;
    eng::RectTransform* spawnAreaBoardToWidgetAnim = nullptr;

protected:
    void OnDestroy() override;

private:
    void Build(const std::string& buildingId);
    void DestroyCards();
    WidgetOrderUIView* CreateCard(const OrderReadOnlyPtr& model, bool daily);
    void AddCard(const std::string& taskId);
    void RemoveCard(const std::string& taskId);
    // The done animation at each later change of the order to done, the hint at each done value.
    void WatchDone(WidgetOrderUIView& card, OrderCompleteAnimator& animator);
    [[nodiscard]] WidgetOrderUIView* Find(const std::string& taskId) const;
    // Takes the card out of the strip and disposes it.
    void Drop(WidgetOrderUIView* card);
    static eng::async::Task<> RemoveAfterDisappear(eng::ObjectRef<BoardOrdersUIWidget> self,
                                                   eng::ObjectRef<OrderCompleteAnimator> animator,
                                                   std::string taskId);
    [[nodiscard]] int OrdersUiOrder(const std::string& buildingId) const;

    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IFlyService> _flyService;
    eng::di::Container* _container = nullptr;

    eng::rx::CompositeDisposable _disposable;
    std::vector<WidgetOrderUIView*> _spawnedElements;
    std::vector<WidgetOrderUIView*> _spawnedDailyTasks;
    std::string _buildingId;
};

} // namespace game
