/*
 * Fills an order card and its item views from their models, answers a tap, and tears both down
 * again. The card's Initialize spawns one item view per order item and derives the card's width
 * from how many it got. It stores the model last, and taps are ignored until then. Complete waits
 * for the flight and then starts the completion, holding the card through a reference that can
 * turn null, since the card may be destroyed meanwhile. Teardown runs over _spawnedElements and
 * disposes the item views before their objects are destroyed.
 */
#include "game/meta/flight/WidgetOrderUIView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/ICompleteOrderService.h"
#include "game/meta/tasks/ITaskService.h"

namespace game {

// ---- item ---------------------------------------------------------------------------------------

void WidgetOrderItemUIView::Initialize(const std::shared_ptr<const OrderItemReadOnlyUI>& model) {
    // Whatever an earlier call left is undone first, so filling the view again gives no second
    // icon and no doubled subscriptions. A null model then leaves the view empty.
    _isDisposed = false;
    _disposable.Clear();
    if (Wrapper) eng::Destroy(Wrapper);
    Wrapper = nullptr;
    if (!model) return;
    std::shared_ptr<const BoardElementScriptable> config;
    // When no config is found or its UiView is not set, Wrapper stays null; the done marks and the
    // info button are still set up.
    if (elementsList && elementsList->TryGetConfig(model->ElementId(), config) && config &&
        config->UiView.IsSet())
        Wrapper =
            eng::Instantiate(config->UiView.AssetGUID(), iconRoot ? &iconRoot->gameObject() : &gameObject());
    // The handler captures this, so the subscription must not outlive the view; Dispose ends it
    // through _disposable.
    _disposable.Add(model->IsDone().Subscribe([this](const bool& done) {
        for (const auto& object : completeRoot)
            if (eng::GameObject* o = object.Get()) o->SetActive(done);
        for (const auto& object : nonCompleteRoot)
            if (eng::GameObject* o = object.Get()) o->SetActive(!done);
    }));
    if (Button* button = elementInfoButton.Get()) {
        // The id is copied into the handler, so a tap reads neither the model nor the view.
        const std::string elementId = model->ElementId();
        // To ElementInfoPopupOpenHandler (ui/popups/elementinfo), which shows the element's info popup.
        _disposable.Add(button->OnClick().Subscribe(
            [elementId](Button*) { UiInputBus::Send<std::string>("open-merge-resource-info", elementId); }));
    }
}

void WidgetOrderItemUIView::Dispose() {
    _isDisposed = true;
    _disposable.Clear();
    if (Wrapper) eng::Destroy(Wrapper);
    Wrapper = nullptr;
}

// Catches a view destroyed without Dispose and does the cleanup then. After a Dispose the flag
// turns this into a no-op.
void WidgetOrderItemUIView::OnDestroy() {
    if (!_isDisposed) {
        eng::Log::Warning("AHTUNG!!!");
        Dispose();
    }
}

// ---- card ---------------------------------------------------------------------------------------

void WidgetOrderUIView::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                  std::shared_ptr<ITaskService> taskService,
                                  std::shared_ptr<ICompleteOrderService> completeOrderService) {
    _locationConfig = std::move(locationConfig);
    _taskService = std::move(taskService);
    _completeOrderService = std::move(completeOrderService);
}

// Three items of width 100 with spacing 10 and offsets of 20 on both sides give 300 + (20 + 20 +
// 20) = 360. With no items, max holds the gap count at 0 instead of -1, so just the offsets
// remain.
float WidgetOrderUIView::CalculatedWidth() const {
    const int n = _reciepteElements;
    return elementWidth * static_cast<float>(n) +
           (leftOffset + rightOffset + spacing * static_cast<float>(std::max(n - 1, 0)));
}

// The static empty string gives the returned reference something lasting to point to while the
// card has no model.
const std::string& WidgetOrderUIView::Id() const {
    static const std::string none;
    return _model ? _model->TaskId() : none;
}

void WidgetOrderUIView::Initialize(OrderReadOnlyPtr model, eng::RectTransform* spawnAreaBoardToWidgetAnim) {
    if (!model) return;
    // The building's icon, or the daily one.
    if (eng::GameObject* root = iconRoot.Get()) {
        const std::string key = IsDaily ? "daily" : model->BuildingId();
        std::string address;
        const LocationUiConfig* ui = _locationConfig ? _locationConfig->LocationUiConfig() : nullptr;
        if (ui && ui->TryGetLocationIcon(key, address))
            if (eng::GameObject* icon = eng::Instantiate(address, root)) _spawnedElements.emplace_back(icon);
    }
    _reciepteElements = 0;
    for (const auto& item : model->Items()) {
        eng::GameObject* object = eng::Instantiate(prefab, elementsRoot ? elementsRoot.Get() : &gameObject());
        if (!object) continue;
        auto* view = object->GetComponent<WidgetOrderItemUIView>();
        // An object without the item component is dropped before it is counted, so the width and
        // SpawnedElements cover the same views.
        if (!view) {
            eng::Destroy(object);
            continue;
        }
        // Each item takes the card's own item width, square, so the card's width counts it right.
        if (auto* rect = object->GetComponent<eng::RectTransform>())
            rect->SetSizeDelta({elementWidth, elementWidth});
        view->Initialize(item);
        _spawnedElements.emplace_back(object);
        SpawnedElements.push_back(view);
        ++_reciepteElements;
    }
    // Must follow the loop, because CalculatedWidth reads the count built there.
    _width.SetValue(CalculatedWidth());
    if (rectTransform)
        rectTransform->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, CalculatedWidth());
    // The move empties the parameter, so it has to stay below the last use of model.
    _model = std::move(model);
    _spawnArea = spawnAreaBoardToWidgetAnim;
}

// OnDestroy is called directly to dispose the item views while their objects still exist. The
// lists are cleared afterwards, so the OnDestroy that comes with the card's own destruction finds
// nothing left to do.
void WidgetOrderUIView::Dispose() {
    OnDestroy();
    for (const auto& object : _spawnedElements)
        if (eng::GameObject* o = object.Get()) eng::Destroy(o);
    _spawnedElements.clear();
    SpawnedElements.clear();
    _model = nullptr;
    eng::Destroy(&gameObject());
}

void WidgetOrderUIView::OnDestroy() {
    for (const auto& object : _spawnedElements)
        if (eng::GameObject* o = object.Get())
            if (auto* item = o->GetComponent<WidgetOrderItemUIView>()) item->Dispose();
}

void WidgetOrderUIView::OnPointerClick(eng::PointerEventData&) {
    // _clicked is set just on the order path, so a daily card reacts to each tap.
    if (_clicked || !_model || !_model->IsDone().Value()) return;
    if (IsDaily) {
        // To OpenTaskPopupHandler (ui/popups/quests), which shows the quests window on its daily tab.
        UiInputBus::Send("open-tasks-popup");
        if (_taskService) _taskService->ProcessClickDailyTask(_model->TaskId());
        return;
    }
    eng::async::Forget(Complete(this));
}

eng::async::Task<> WidgetOrderUIView::Complete(eng::ObjectRef<WidgetOrderUIView> self) {
    WidgetOrderUIView* card = self.Get();
    card->_clicked = true;
    // The id and the task service are copied before the wait, because the order is completed even
    // if the card is gone when the flight ends.
    const std::string taskId = card->_model->TaskId();
    const std::shared_ptr<ITaskService> tasks = card->_taskService;
    if (card->_completeOrderService)
        co_await card->_completeOrderService->CompleteOrder(card->_spawnArea, *card, 0.1f);
    // Started but not awaited: _clicked is released once the completion has begun, not once it has
    // ended.
    if (tasks) eng::async::Forget(tasks->CompleteTask(taskId));
    if (WidgetOrderUIView* alive = self.Get()) alive->_clicked = false;
}

} // namespace game
