/*
 * Builds the row of order cards and keeps it in step with the task service. Initialize sets up the
 * subscriptions and calls Build for the orders that exist already; later additions and removals
 * come through AddCard and RemoveCard, and Sort numbers the cards. One disposable group carries
 * both the subscriptions and the handles of the running animations, so clearing it lets go of
 * both. Construct has to run before Initialize, which returns early without a task service.
 */
#include "game/ui/planes/orders/BoardOrdersUIWidget.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/rx/Sources.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/ui/planes/PanelModels.h"
#include "game/ui/planes/orders/OrderCompleteAnimator.h"
#include "game/ui/planes/orders/OrderWidgetLayouter.h"
#include "game/ui/planes/orders/OrdersTemplates.h"

namespace game {

void BoardOrdersUIWidget::Construct(std::shared_ptr<ITaskService> taskService,
                                    std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                                    std::shared_ptr<IEcsContext> ecsContext,
                                    std::shared_ptr<const LocationConfig> locationConfig,
                                    std::shared_ptr<IFlyService> flyService, eng::di::Container& container) {
    _taskService = std::move(taskService);
    _eventBusesProvider = std::move(eventBusesProvider);
    _ecsContext = std::move(ecsContext);
    _locationConfig = std::move(locationConfig);
    _flyService = std::move(flyService);
    // Kept as a plain pointer, so the container has to outlive the strip; CreateCard injects each
    // new card from it.
    _container = &container;
}

void BoardOrdersUIWidget::Initialize(const IPanelModel* config) {
    // Cleared first, so that a repeated Initialize does not leave each handler subscribed twice.
    // Clear, unlike the Dispose in OnDestroy, leaves the group open to new subscriptions.
    _disposable.Clear();
    _buildingId.clear();
    if (!_taskService) return;
    const auto& orders = _taskService->GetOrders();
    const auto& daily = _taskService->GetDailyTasks<OrderModelReadOnlyUI>();
    // A model without a building key gets no completion handlers, no timed sort and no daily
    // cards, but still the order cards, as the steps after this block run either way.
    if (const auto* building = dynamic_cast<const IBuildingIdProvidable*>(config)) {
        _buildingId = building->BuidlingID();
        _disposable.Add(_taskService->OnOrderCompleted().Subscribe([this](const OrderReadOnlyPtr& order) {
            if (!order) {
                eng::Log::Error("DTO IS NULL");
                return;
            }
            if (order->BuildingId() != _buildingId && _eventBusesProvider)
                // To LocationOrderListener (ui/indicators/notifications), which shows the order's card.
                _eventBusesProvider->GetWritable(NotificationsBus).Send("orders", order->BuildingId());
        }));
        _disposable.Add(eng::rx::Interval(SortPeriodSeconds).Subscribe([this](const int64_t&) { Sort(); }));
        _disposable.Add(_taskService->OnOrderCompleted().Subscribe([this](const OrderReadOnlyPtr& order) {
            if (!order) {
                eng::Log::Error("DTO IS NULL");
                return;
            }
            // A card that is still playing its disappearance counts as shown, as it stays listed
            // until that ends. The strip also holds orders of other buildings, hence the further
            // test on the building.
            const bool shown =
                std::any_of(_spawnedElements.begin(), _spawnedElements.end(),
                            [&](WidgetOrderUIView* card) { return card->Id() == order->TaskId(); });
            if (shown && order->BuildingId() == _buildingId && _flyService)
                _flyService->FlyElementToUpgradeProgressBar(0);
        }));
    }
    // Built before the subscription to additions, so the orders present now get their cards here
    // and later ones go through AddCard.
    Build(_buildingId);
    // Only the last of additions that follow each other within a second gets its card.
    _disposable.Add(orders.ObserveAdd()
                        .Throttle(AddQuietSeconds)
                        .Subscribe([this](const eng::rx::CollectionAddEvent<std::string>& added) {
                            // The order may have been withdrawn during the quiet second, so it is
                            // looked up in the list again.
                            if (_taskService && _taskService->GetOrders().Contains(added.value))
                                AddCard(added.value);
                        }));
    _disposable.Add(orders.ObserveRemove().Subscribe(
        [this](const eng::rx::CollectionRemoveEvent<std::string>& removed) { RemoveCard(removed.value); }));
    _disposable.Add(daily.ObserveRemove().Subscribe(
        [this](const eng::rx::CollectionRemoveEvent<OrderReadOnlyPtr>& removed) {
            if (removed.value) RemoveCard(removed.value->TaskId());
        }));
}

void BoardOrdersUIWidget::Dispose() {
    DestroyCards();
    _disposable.Clear();
}

void BoardOrdersUIWidget::OnDestroy() {
    // The cards go with the scene; a removal cut short by the end of its animation finds none.
    _spawnedElements.clear();
    _spawnedDailyTasks.clear();
    _disposable.Dispose();
    if (OrderWidgetLayouter* layouter = orderWidgetLayouter.Get()) layouter->Clear();
}

void BoardOrdersUIWidget::DestroyCards() {
    if (OrderWidgetLayouter* layouter = orderWidgetLayouter.Get()) layouter->Clear();
    // The member list is emptied before any card is disposed, so code that runs during the
    // disposal and looks into the list finds no card that is on its way out.
    const std::vector<WidgetOrderUIView*> cards = std::exchange(_spawnedElements, {});
    _spawnedDailyTasks.clear();
    for (WidgetOrderUIView* card : cards) {
        // Ends the watchers of the order's done state, which WatchDone put in the animator's own
        // group.
        if (auto* animator = card->gameObject().GetComponent<OrderCompleteAnimator>())
            animator->Disposable.Clear();
        card->Dispose();
    }
}

void BoardOrdersUIWidget::Build(const std::string& buildingId) {
    DestroyCards();
    OrderWidgetLayouter* layouter = orderWidgetLayouter.Get();
    const BuildingContext* buildings = _ecsContext ? &BuildingContextOf(_ecsContext->Contexts()) : nullptr;

    // The daily tasks of this building and of the buildings sharing its board.
    std::vector<std::string> keys{buildingId};
    if (buildings)
        if (const BuildingEntity* building = GetEntityWithKey(*buildings, buildingId);
            building && building->Has<BoardKeyComponent>())
            for (const BuildingEntity* other :
                 GetEntitiesWithBoardKey(*buildings, building->Get<BoardKeyComponent>().Key))
                if (other->HasKey()) keys.push_back(other->GetKey().Value);
    if (!buildingId.empty())
        for (const OrderReadOnlyPtr& task : _taskService->GetDailyTasks<OrderModelReadOnlyUI>()) {
            // The panel's building may stand among the keys twice, as the first entry and again
            // through its own board key; the search takes no harm from it.
            if (!task || std::find(keys.begin(), keys.end(), task->BuildingId()) == keys.end()) continue;
            if (WidgetOrderUIView* card = CreateCard(task, true)) {
                _spawnedElements.push_back(card);
                _spawnedDailyTasks.push_back(card);
                if (layouter) layouter->Add(card);
            }
        }

    // Every open order of a visible building.
    for (const std::string& id : _taskService->GetOrders()) {
        const OrderReadOnlyPtr model = _taskService->GetOrderModel(id);
        // Visibility is read from the building's entity, so without the building context no order
        // card is made at all.
        if (!model || model->BuildingId().empty() || !buildings) continue;
        const BuildingEntity* building = GetEntityWithKey(*buildings, model->BuildingId());
        if (!building || !building->IsVisible()) continue;
        if (WidgetOrderUIView* card = CreateCard(model, false)) {
            _spawnedElements.push_back(card);
            if (layouter) layouter->Add(card);
        }
    }

    // Shown at once: the cards are there when the panel opens.
    for (WidgetOrderUIView* card : _spawnedElements)
        if (auto* animator = card->gameObject().GetComponent<OrderCompleteAnimator>()) {
            eng::async::Forget(animator->PlayAppear(true, &_disposable));
            WatchDone(*card, *animator);
        }
    Sort();
}

void BoardOrdersUIWidget::WatchDone(WidgetOrderUIView& card, OrderCompleteAnimator& animator) {
    if (!card.Model()) return;
    // The handlers hold the strip weakly, since it may go before the card does. The animator can
    // be a plain pointer, as the subscriptions sit in its own group, which its OnDestroy disposes.
    eng::ObjectRef<BoardOrdersUIWidget> self(this);
    OrderCompleteAnimator* target = &animator;
    // The done animation first, so that at the turn to done it starts before the hint.
    animator.Disposable.Add(card.Model()->IsDone().Skip(1).Subscribe([self, target](const bool& done) {
        if (done && self) eng::async::Forget(target->PlayDone(&self->_disposable));
    }));
    // No Skip here: for an order that is already done when its card is built, the current value
    // starts the hint at once, while the done animation above stays out. An order that turns done
    // later gets both.
    animator.Disposable.Add(card.Model()->IsDone().Subscribe([self, target](const bool& done) {
        if (done && self) eng::async::Forget(target->PlayHintDone(&self->_disposable));
    }));
}

WidgetOrderUIView* BoardOrdersUIWidget::CreateCard(const OrderReadOnlyPtr& model, bool daily) {
    eng::GameObject* parent = elementsRoot ? elementsRoot.Get() : &gameObject();
    eng::GameObject* object = eng::Instantiate(daily ? prefabDaily : prefab, parent);
    if (!object) return nullptr;
    auto* card = object->GetComponent<WidgetOrderUIView>();
    if (!card) {
        eng::Log::Error("The order card's template has no card: " +
                        std::string(daily ? prefabDaily : prefab));
        // An instance without a card could not be tracked or removed later, so it must not stay in
        // the scene; the callers take null as no card and go on.
        eng::Destroy(object);
        return nullptr;
    }
    // Injected before Initialize, so that the card's dependencies are in place when it takes the
    // model. IsDaily is set before the card is handed out because Sort reads it to choose the
    // group.
    if (_container) _container->InjectGameObject(*object);
    card->IsDaily = daily;
    card->Initialize(model, spawnAreaBoardToWidgetAnim);
    return card;
}

void BoardOrdersUIWidget::AddCard(const std::string& taskId) {
    const OrderReadOnlyPtr model = _taskService->GetOrderModel(taskId);
    if (!model) return;
    WidgetOrderUIView* card = CreateCard(model, false);
    if (!card) return;
    if (OrderWidgetLayouter* layouter = orderWidgetLayouter.Get()) layouter->Add(card);
    Sort();
    _spawnedElements.push_back(card);
    if (auto* animator = card->gameObject().GetComponent<OrderCompleteAnimator>()) {
        WatchDone(*card, *animator);
        eng::async::Forget(animator->PlayAppear(false, &_disposable));
    }
}

WidgetOrderUIView* BoardOrdersUIWidget::Find(const std::string& taskId) const {
    const auto it = std::find_if(_spawnedElements.begin(), _spawnedElements.end(),
                                 [&](WidgetOrderUIView* card) { return card->Id() == taskId; });
    return it == _spawnedElements.end() ? nullptr : *it;
}

void BoardOrdersUIWidget::Drop(WidgetOrderUIView* card) {
    // Out of the lists first: Sort and Find go through plain pointers and would otherwise touch a
    // disposed card.
    std::erase(_spawnedElements, card);
    std::erase(_spawnedDailyTasks, card);
    if (OrderWidgetLayouter* layouter = orderWidgetLayouter.Get()) layouter->Remove(card);
    card->Dispose();
}

void BoardOrdersUIWidget::RemoveCard(const std::string& taskId) {
    WidgetOrderUIView* card = Find(taskId);
    if (!card) return;
    // With an animator the card stays in the strip until its animation ends and
    // RemoveAfterDisappear drops it; without one it goes at once.
    if (auto* animator = card->gameObject().GetComponent<OrderCompleteAnimator>()) {
        // The burst hangs under the strip and takes only its position from the card, so that it
        // does not go along with the card.
        if (eng::GameObject* burst = eng::Instantiate(OrdersTemplates::CompleteBurst, &gameObject())) {
            burst->transform().SetPosition(card->transform().Position());
            if (auto* handler = burst->GetComponent<BaseParticleHandler>()) handler->Play();
        }
        eng::async::Forget(RemoveAfterDisappear(this, animator, taskId));
        return;
    }
    Drop(card);
}

eng::async::Task<> BoardOrdersUIWidget::RemoveAfterDisappear(eng::ObjectRef<BoardOrdersUIWidget> self,
                                                             eng::ObjectRef<OrderCompleteAnimator> animator,
                                                             std::string taskId) {
    co_await animator->PlayDisappear(false, &self->_disposable);
    // Ends the done watchers even when the strip itself is gone, hence before the check on it.
    if (OrderCompleteAnimator* ended = animator.Get()) ended->Disposable.Clear();
    // Looked up again: the card may have gone meanwhile (the panel hid, or another removal ended).
    BoardOrdersUIWidget* strip = self.Get();
    if (!strip) co_return;
    if (WidgetOrderUIView* card = strip->Find(taskId)) strip->Drop(card);
}

int BoardOrdersUIWidget::OrdersUiOrder(const std::string& buildingId) const {
    if (_locationConfig && _locationConfig->BuildingConfig())
        for (const auto& building : _locationConfig->BuildingConfig()->Buildings())
            if (building.BuildingId() == buildingId) return building.OrdersUiOrder();
    // An unknown building, or a location without a building config, sorts level with the buildings
    // configured as 0.
    return 0;
}

void BoardOrdersUIWidget::Sort() {
    // Only these local lists are reordered; the list of spawned cards keeps its order. Take one
    // daily card and two orders whose buildings have 20 and 10: the daily card gets Order 0 and
    // sibling index 999, the order with 10 gets 1 and 998, the one with 20 gets 2 and 997.
    std::vector<WidgetOrderUIView*> daily;
    std::vector<WidgetOrderUIView*> orders;
    for (WidgetOrderUIView* card : _spawnedElements)
        (card->IsDaily ? daily : orders).push_back(card);
    std::sort(orders.begin(), orders.end(), [this](WidgetOrderUIView* a, WidgetOrderUIView* b) {
        const std::string& ka = a->Model() ? a->Model()->BuildingId() : std::string();
        const std::string& kb = b->Model() ? b->Model()->BuildingId() : std::string();
        return OrdersUiOrder(ka) < OrdersUiOrder(kb);
    });
    daily.insert(daily.end(), orders.begin(), orders.end());
    for (size_t i = 0; i < daily.size(); ++i) {
        daily[i]->Order().SetValue(static_cast<int>(i));
        daily[i]->gameObject().SetSiblingIndex(999 - i);
    }
}

} // namespace game
