/*
 * Wires one order or daily task to a row's buttons, card and icons, and turns clicks into service
 * calls or bus messages. Initialize stores the model, clears the previous subscriptions and, when
 * the model is an order, hands it to ListenOrder, whose subscriptions lead to Go or Take. Take
 * starts the asynchronous Complete, which reports back through two flags on the row, provided the
 * row still exists. Construct has to run before Initialize, since the injected services are read
 * there and missing ones are skipped. Subscriptions and icon handles are released in both
 * PreDestroy and OnDestroy.
 */
#include "game/ui/popups/tasks/TaskElementUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/MergeElementsList.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationUiConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/popups/common/FirstRewardView.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"

namespace game {
namespace {

using GameObjectExtensions::SetActiveSafe;

// A row whose template lacks the button gets null here, so callers of ButtonRoot and GoButtonRoot
// must expect null.
eng::GameObject* ParentOf(const Button* button) { return button ? button->gameObject().Parent() : nullptr; }

// Emptying the list after disposal makes a second call harmless: when OnDestroy follows
// PreDestroy, it finds nothing left to dispose.
void DisposeAll(std::vector<std::shared_ptr<eng::rx::IDisposable>>& handles) {
    for (const auto& handle : handles)
        if (handle) handle->Dispose();
    handles.clear();
}

} // namespace

// ---- the family -------------------------------------------------------------------------------

void BaseTaskElementUI::Dispose() {
    // The cleanup comes first because PreDestroy still uses the row's members, such as orderView,
    // which must be reachable before the object is destroyed.
    PreDestroy();
    eng::Destroy(&gameObject());
}

// The click handlers hold the order by shared pointer, so it lives as long as the subscriptions
// do, but they hold the row as a plain this. The group must therefore be cleared before the row is
// gone, which both rows do in PreDestroy and OnDestroy. Either button may be null; the other one
// still works.
void BaseTaskElementUI::ListenOrder(const std::shared_ptr<const OrderModelReadOnlyUI>& order,
                                    Button* goButton, Button* takeButton,
                                    eng::rx::CompositeDisposable& group) {
    order->IsDone()
        .Subscribe([goButton, takeButton](bool done) {
            if (takeButton) SetActiveSafe(&takeButton->gameObject(), done);
            if (goButton) SetActiveSafe(&goButton->gameObject(), !done);
        })
        .AddTo(group);
    if (goButton) goButton->OnClick().Subscribe([this, order](Button*) { Go(*order); }).AddTo(group);
    if (takeButton) takeButton->OnClick().Subscribe([this, order](Button*) { Take(order); }).AddTo(group);
}

// The first unfinished item decides the target. With items A (done), B (not done) and C (not
// done), the search stops at B, and the first building returned for B is the one sent. If every
// item is done, the id stays empty and nothing happens.
void BaseTaskElementUI::Go(const OrderModelReadOnlyUI& order) const {
    std::string elementId;
    for (const auto& item : order.Items())
        if (item && !item->IsDone().Value()) {
            elementId = item->ElementId();
            break;
        }
    // An empty id and one made of whitespace both give npos here, so neither reaches the building
    // lookup.
    if (elementId.find_first_not_of(" \t\r\n") == std::string::npos) return;
    const MergeElementsList* elements = Elements();
    if (!elements || !_ecs || !_boards) return;
    const std::vector<std::string> producers =
        MergeElementInfoPopupController::GetBuildingsWithElement(elementId, *elements, *_ecs, *_boards);
    // An empty list must be caught before front() is called, which is undefined on an empty
    // vector.
    if (producers.empty() || !UiInputBus::IsInitialized()) return;
    // To InterfaceOpenHandler, which opens the building's interface (open popups close on it).
    UiInputBus::Send<std::string>(OpenBuildingForce, producers.front());
}

// The done state is read again at the click, not taken from the button's visibility, because
// TryClaim can trigger the same path from code. The two flags block a second request both during a
// completion and after a successful one.
void BaseTaskElementUI::Take(const std::shared_ptr<const OrderModelReadOnlyUI>& order) {
    if (!order->IsDone().Value() || !_tasks || _completing || _completed) return;
    eng::async::Forget(Complete(this, _tasks, order->TaskId()));
}

// Static, with its own copies of the service pointer and the id, because the row may be destroyed
// during the await: TasksPopupController rebuilds its rows when an order is completed. Nothing
// after the await may touch the row except through self.Get().
eng::async::Task<> BaseTaskElementUI::Complete(eng::ObjectRef<BaseTaskElementUI> self,
                                               std::shared_ptr<ITaskService> tasks, std::string taskId) {
    self->_completing = true;
    bool completed = false;
    try {
        co_await tasks->CompleteTask(taskId);
        completed = true;
    } catch (const std::exception& e) {
        // After an exception completed stays false, so the code below resets _completing and
        // leaves _completed false, and Take accepts the next click.
        eng::Log::Error("The task {0} was not completed: {1}", taskId, e.what());
    }
    // Get() yields null once the row is gone; the result then has nowhere to be stored and is
    // dropped.
    if (BaseTaskElementUI* row = self.Get()) {
        row->_completing = false;
        row->_completed = completed;
    }
}

// ---- the daily row ----------------------------------------------------------------------------

void DailyTaskElementUI::Construct(std::shared_ptr<IBoardService> boardService,
                                   std::shared_ptr<IEcsContext> ecsContext,
                                   std::shared_ptr<ITaskService> taskService,
                                   std::shared_ptr<IRewardGiveHandler> rewardGiveHandler,
                                   std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                                   std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _boards = std::move(boardService);
    _ecs = std::move(ecsContext);
    _tasks = std::move(taskService);
    _rewardGiveHandler = std::move(rewardGiveHandler);
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
}

std::string DailyTaskElementUI::TaskId() const { return _model ? _model->TaskId() : std::string(); }

eng::GameObject* DailyTaskElementUI::ButtonRoot() const { return ParentOf(takeButton); }

eng::Transform* DailyTaskElementUI::GoButtonRoot() const {
    eng::GameObject* parent = ParentOf(goButton);
    return parent ? &parent->transform() : nullptr;
}

void DailyTaskElementUI::Initialize(TaskPtr model) {
    _model = std::move(model);
    // Old subscriptions go before new ones are added, otherwise one click would also act for the
    // earlier order.
    _disposable.Clear();
    if (!_model) return;
    if (_tasks) {
        const FirstRewardView::Services services{_rewardGiveHandler.get(), _rewardIconsProvider.get(),
                                                 _assets};
        // The reward is filled before the cast below, so a daily task that is not an order still
        // shows its reward, though it gets no card and no button handling.
        FirstRewardView::Fill(_tasks->GetRewards(_model->TaskId()), services, rewardText, iconResourceRoot,
                              _disposable, _gameObjectWrappers);
    }
    const auto order = std::dynamic_pointer_cast<const OrderModelReadOnlyUI>(_model);
    if (!order) return;
    if (orderView) orderView->Initialize(order, nullptr);
    ListenOrder(order, goButton, takeButton, _disposable);
}

void DailyTaskElementUI::TryClaim() {
    if (takeButton) takeButton->ProcessClick();
}

void DailyTaskElementUI::ReleaseIcons() { DisposeAll(_gameObjectWrappers); }

// orderView is set to null after its disposal so that a repeated call does not dispose it twice.
void DailyTaskElementUI::PreDestroy() {
    ReleaseIcons();
    _disposable.Clear();
    if (orderView) orderView->Dispose();
    orderView = nullptr;
}

void DailyTaskElementUI::OnDestroy() {
    ReleaseIcons();
    _disposable.Clear();
}

// ---- the order row ----------------------------------------------------------------------------

void SimpleTaskElementUI::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                    std::shared_ptr<const LocationConfig> locationConfig,
                                    std::shared_ptr<ITaskService> taskService,
                                    std::shared_ptr<IBoardService> boardService,
                                    std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _ecs = std::move(ecsContext);
    _locationConfig = std::move(locationConfig);
    _tasks = std::move(taskService);
    _boards = std::move(boardService);
    _assets = std::move(assets);
}

std::string SimpleTaskElementUI::TaskId() const { return _model ? _model->TaskId() : std::string(); }

eng::GameObject* SimpleTaskElementUI::ButtonRoot() const { return ParentOf(goButton); }

void SimpleTaskElementUI::Initialize(TaskPtr model) {
    _model = std::move(model);
    _disposable.Clear();
    const auto order = std::dynamic_pointer_cast<const OrderModelReadOnlyUI>(_model);
    if (!order) return;
    ListenOrder(order, goButton, takeButton, _disposable);
    const LocationUiConfig* ui = _locationConfig ? _locationConfig->LocationUiConfig() : nullptr;
    std::string address;
    // The icon is optional: without a root, assets, a UI config or an address for the building,
    // the row works without it. The returned handle is kept in _spawnedElements, as ReleaseIcons
    // disposes what is listed there.
    if (iconRoot && _assets && ui && ui->TryGetLocationIcon(order->BuildingId(), address))
        _spawnedElements.push_back(RAddressables(_assets).InstantiateAsync(address, iconRoot));
    if (orderView) orderView->Initialize(order, nullptr);
}

void SimpleTaskElementUI::ReleaseIcons() { DisposeAll(_spawnedElements); }

void SimpleTaskElementUI::PreDestroy() {
    _disposable.Clear();
    if (orderView) orderView->Dispose();
    orderView = nullptr;
    ReleaseIcons();
}

void SimpleTaskElementUI::OnDestroy() {
    _disposable.Clear();
    ReleaseIcons();
}

} // namespace game
