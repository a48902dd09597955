/*
 * Keeps one order mark per visible building and moves it to the building's anchor. A frame pass in
 * CustomLateUpdate asks the mark group for the buildings whose orders are not hidden; the first
 * request builds the mark in CreateView, which fills it and subscribes to the building's order
 * list. From then on ApplyOrder refills the mark when that list changes. A mark the pass did not
 * ask for goes through DestroyView, which has to cut the subscriptions before the view is
 * destroyed, because they hold it by raw pointer.
 */
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "game/board/model/MergeElementsList.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/meta/tasks/ITaskService.h"

namespace game {

// Clearing first drops the earlier subscription and, through the disposable added in Handle, the
// earlier icon. Initialize therefore has to run before Handle; the other way round it would remove
// the icon just made.
void ElementIndicatorRootHandler::Initialize() {
    _disposable.Clear();
    _disposable.Add(IsCompleted.Subscribe([this](const bool& done) {
        GameObjectExtensions::SetActiveSafe(completedRoot, done);
        GameObjectExtensions::SetActiveSafe(notCompleted, !done);
    }));
}

// Without a visualRoot, an address or a built template the item has no icon, but its done look
// still works, as that depends only on Initialize.
void ElementIndicatorRootHandler::Handle(const std::string& assetGuid) {
    if (!visualRoot || assetGuid.empty()) return;
    eng::GameObject* icon = eng::Instantiate(assetGuid, visualRoot);
    if (!icon) return;
    icon->transform().SetLocalScale({IconScale, IconScale, IconScale});
    // The icon goes with the item: cleared with the handler's subscriptions.
    eng::ObjectRef<eng::GameObject> ref(icon);
    _disposable.Add(eng::rx::Disposable::Create([ref] {
        if (ref) eng::Destroy(ref.Get());
    }));
}

void OrderLevelIndicatorUiView::DespawnElements() {
    for (ElementIndicatorRootHandler* element : _spawnedElements)
        eng::Destroy(&element->gameObject());
    _spawnedElements.clear();
}

// The subscriptions go before the elements: the done callbacks made in SetOrder hold raw element
// pointers. The view can be filled again afterwards, and SetOrder relies on this by calling
// Dispose as its first step.
void OrderLevelIndicatorUiView::Dispose() {
    _disposable.Clear();
    DespawnElements();
}

void OrderLevelIndicatorUiView::SetOrder(const std::string& order) {
    Dispose();
    const OrderReadOnlyPtr model = _taskService ? _taskService->GetOrderModel(order) : nullptr;
    if (!model) {
        GameObjectExtensions::SetActiveSafe(&gameObject(), false);
        return;
    }
    GameObjectExtensions::SetActiveSafe(&gameObject(), true);
    eng::GameObject* parent = spawnRoot ? spawnRoot : &gameObject();
    for (const auto& item : model->Items()) {
        eng::GameObject* object = eng::Instantiate(elementPrefab, parent);
        if (!object) continue;
        auto* element = object->GetComponent<ElementIndicatorRootHandler>();
        if (!element) {
            // DespawnElements reaches only the recorded elements, so an object without the handler
            // is destroyed here instead of being left under the parent.
            eng::Destroy(object);
            continue;
        }
        _spawnedElements.push_back(element);
        element->Initialize();
        std::shared_ptr<const BoardElementScriptable> config;
        // The icon is optional: an item without a config or a view address still gets its element
        // and follows its done state.
        if (elementsList && elementsList->TryGetConfig(item->ElementId(), config) && config->UiView.IsSet())
            element->Handle(config->UiView.AssetGUID());
        _disposable.Add(
            item->IsDone().Subscribe([element](const bool& done) { element->IsCompleted.SetValue(done); }));
    }
}

void LocationOrderIndicatorUIController::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                                   std::shared_ptr<ITaskService> taskService,
                                                   std::shared_ptr<IAvailableFeature> features,
                                                   eng::di::Container& container) {
    _ecsContext = std::move(ecsContext);
    _taskService = std::move(taskService);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    _group = &_ecsContext->Contexts().building.GetGroup(
        BuildingMatcher::AllOf({BuildingComponentsLookup::BuildingView, BuildingComponentsLookup::Visible}));
    _elements = std::make_unique<GroupHandler<BuildingEntity*, OrderLevelIndicatorUiView*>>(
        [this](BuildingEntity* building) { return CreateView(building); },
        [this](OrderLevelIndicatorUiView* view) { DestroyView(view); });
    // No removal action is given: a key that leaves the group only forgets the pointer, and the
    // transform itself is not destroyed.
    _elementsWorld = std::make_unique<GroupHandler<BuildingEntity*, eng::Transform*>>(
        &WorldIndicatorFrame::BuildingInfoRoot);
    FollowFeature(*features, FeatureType::Orders_MainScreen);
}

OrderLevelIndicatorUiView* LocationOrderIndicatorUIController::MarkOf(BuildingEntity* building) const {
    const auto found = _marks.find(building);
    return found == _marks.end() ? nullptr : found->second;
}

bool LocationOrderIndicatorUIController::OrdersHidden(const BuildingEntity& building) {
    return building.Has<MaxLevelComponent>() && building.Is<FullUpgradedComponent>() &&
           building.Is<HideOrdersOnMaxLevel>();
}

// Picks the first listed order that has a model and whose BuildingId equals the order key. With
// orders A (no model), B (another key) and C (a match), C is shown. Without a match the view is
// emptied and deactivated but stays in the group, so a later change of the list can fill it again.
void LocationOrderIndicatorUIController::ApplyOrder(OrderLevelIndicatorUiView& view,
                                                    const std::string& orderKey) {
    const auto& orders = _taskService->GetOrdersForBuilding(orderKey);
    for (const std::string& id : orders) {
        const OrderReadOnlyPtr model = _taskService->GetOrderModel(id);
        if (!model || model->BuildingId() != orderKey) continue;
        view.SetOrder(id);
        GameObjectExtensions::SetActiveSafe(&view.gameObject(), true);
        return;
    }
    view.Dispose();
    GameObjectExtensions::SetActiveSafe(&view.gameObject(), false);
}

OrderLevelIndicatorUiView* LocationOrderIndicatorUIController::CreateView(BuildingEntity* building) {
    auto* view = CreateMarkView<OrderLevelIndicatorUiView>();
    if (!view) return nullptr;
    auto& subscriptions =
        *elements.emplace(view, std::make_unique<eng::rx::CompositeDisposable>()).first->second;
    view->Construct(_taskService);
    _marks[building] = view;
    // The order reference wins over the building's own key, which is how several buildings can
    // show the same orders. The key is read once, when the mark is made.
    std::string orderKey;
    if (building->Has<BuildingOrderReferenceComponent>())
        orderKey = building->Get<BuildingOrderReferenceComponent>().Key;
    else if (building->Has<KeyComponent>())
        orderKey = building->Get<KeyComponent>().Value;
    const auto& orders = _taskService->GetOrdersForBuilding(orderKey);
    ApplyOrder(*view, orderKey);
    // Both callbacks repeat the whole choice instead of looking at the changed entry, since
    // removing the first order can bring a later one forward. The key is captured by copy because
    // the local ends with this call.
    subscriptions.Add(orders.ObserveRemove().Subscribe(
        [this, view, orderKey](const auto&) { ApplyOrder(*view, orderKey); }));
    subscriptions.Add(
        orders.ObserveAdd().Subscribe([this, view, orderKey](const auto&) { ApplyOrder(*view, orderKey); }));
    return view;
}

void LocationOrderIndicatorUIController::DestroyView(OrderLevelIndicatorUiView* view) {
    if (const auto found = elements.find(view); found != elements.end()) {
        found->second->Dispose();
        elements.erase(found);
    }
    // The handler passes only the view, so the building's entry is found by value.
    std::erase_if(_marks, [view](const auto& entry) { return entry.second == view; });
    view->Dispose();
    eng::Destroy(&view->gameObject());
}

void LocationOrderIndicatorUIController::CustomLateUpdate() {
    if (!_group) {
        SetCanvasVisible(false);
        return;
    }
    // Returning before a pass is opened keeps the cached marks; a pass that asked for nothing
    // would destroy them all.
    if (!UpdateVisibility()) return;
    const auto marks = _elements->StartHandle();
    const auto anchors = _elementsWorld->StartHandle();
    const WorldIndicatorFrame::ScreenMapping screen = Screen();
    for (BuildingEntity* building : _group->GetEntities()) {
        // Not asking for the mark is what removes it: one made before the building met these
        // conditions is destroyed when the pass ends.
        if (OrdersHidden(*building)) continue;
        OrderLevelIndicatorUiView* view = nullptr;
        if (!_elements->TryGet(building, view)) continue;
        eng::Transform* anchor = nullptr;
        // The mark has already been asked for, so a building without an anchor keeps it, unplaced
        // this frame, and the anchor is looked up again in the next pass.
        if (!_elementsWorld->TryGet(building, anchor)) continue;
        WorldIndicatorFrame::Place(view->transform(), screen, anchor->Position());
    }
    // These calls end the passes; the local handles do not run the callback when they go out of
    // scope.
    _elements->StopHandle();
    _elementsWorld->StopHandle();
}

void LocationOrderIndicatorUIController::OnDestroy() {
    WorldIndicatorController::OnDestroy();
    // Done here and not left to the handler's destructor: members are destroyed in reverse order,
    // so elements and _marks, which DestroyView uses, would be gone before _elements.
    if (_elements) _elements->Dispose();
    if (_elementsWorld) _elementsWorld->Dispose();
}

} // namespace game
