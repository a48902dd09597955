/*
 * Serves popup requests from a queue and follows each handed-out popup until it has hidden.
 * GetPopup queues a request and waits on its shared Request record, TryGet picks what to serve,
 * and GetItemFromQueue prepares the instance and fills the record. Follow then ties the popup's
 * notifications to the handlers, which keep the showedItems stack and the bus informed. OnHidden
 * closes the loop by starting the next waiting request.
 */
#include "game/gui/popups/PopupsController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/pool/PoolExtensions.h"
#include "game/gui/popups/ContainerInjectionProvider.h"
#include "game/gui/popups/PopupTypeName.h"
#include "game/gui/popups/PopupsPool.h"

namespace game {

namespace Bus = GuiEventBusConstants;

void PopupsController::Construct(std::shared_ptr<IEventBusesProvider> eventBusesProvider) {
    _eventBuses = std::move(eventBusesProvider);
    // Send tests this pointer, so messages are dropped until Construct has run.
    EventBus = &_eventBuses->GetWritable(Bus::Popups::Key);
}

bool PopupsController::TryCloseLast() {
    if (showedItems.empty()) return false;
    // The popup leaves the stack only with its hidden notification, so IsAnyPopupActive stays true
    // while it hides.
    eng::async::Forget(showedItems.back()->Hide(false));
    return true;
}

eng::async::Task<IPopup*> PopupsController::GetPopup(PopupType screenType, eng::di::Container* diContainer,
                                                     bool ignoreQueue, eng::async::CancellationToken ct,
                                                     Accepts accepts) {
    // Without a project context the container stays null, and GetItemFromQueue then skips
    // injection.
    if (!diContainer)
        if (eng::di::ProjectContext* project = eng::di::ProjectContext::Current())
            diContainer = project->GetContainer();
    const std::shared_ptr<bool> alive = AliveFlag();
    auto request = std::make_shared<Request>();
    _popupsQueue.push_back(QueueItem{screenType, ignoreQueue, diContainer, std::move(accepts), request});
    TryGet();

    // TryGet may have served the request within the call, in which case there is nothing to wait
    // for.
    if (!request->done) {
        auto wait = eng::async::WaitUntil([request] { return request->done; }, ct);
        // The wait's own result is not needed: the token test below decides, and it also catches a
        // cancel that came after the request was done.
        const bool served = co_await eng::async::SuppressCancel(std::move(wait));
        (void)served;
    }
    if (!*alive) co_return nullptr;
    if (ct.IsCancellationRequested()) {
        // Matched by record, as several requests may share a type. If TryGet has already taken the
        // item, nothing is erased here and the abandoned flag tells the serving flow instead.
        std::erase_if(_popupsQueue, [&request](const QueueItem& item) { return item.request == request; });
        // Nobody takes it any more: it goes back where it came from, now or when it arrives.
        request->abandoned = true;
        if (request->popup) ReturnToPool(std::exchange(request->popup, nullptr));
        co_return nullptr;
    }
    IPopup* popup = request->popup;
    if (!popup) co_return nullptr;

    // Its content starts from its hidden look; no bus message, it is not followed yet.
    const std::shared_ptr<bool> popupAlive = dynamic_cast<eng::Component*>(popup)->AliveFlag();
    // Following starts only after this hide, because OnHidden would otherwise send the popup back
    // to the pool before the caller got it.
    auto hide = popup->Hide(true);
    co_await hide;
    // The controller and the popup can each be destroyed during the wait, so each has its own
    // flag.
    if (!*alive || !*popupAlive) co_return nullptr;
    popup->SetEnabledCanvases(true);
    Follow(*popup);
    co_return popup;
}

void PopupsController::TryGet() {
    if (_popupsQueue.empty()) return;
    auto it = _popupsQueue.begin();
    // With a popup on the stack and the queue holding Settings (ignoreQueue false) then RewardFly
    // (true), RewardFly is taken and Settings stays. With an empty stack Settings goes first.
    if (!showedItems.empty()) {
        it = std::find_if(_popupsQueue.begin(), _popupsQueue.end(),
                          [](const QueueItem& item) { return item.ignoreQueue; });
        if (it == _popupsQueue.end()) return;
    }
    QueueItem item = std::move(*it);
    // Out of the queue before serving starts, so that no later TryGet serves it again.
    _popupsQueue.erase(it);
    eng::async::Forget(GetItemFromQueue(std::move(item)));
}

eng::async::Task<> PopupsController::GetItemFromQueue(QueueItem item) {
    // Whatever happens below, the request stops waiting.
    struct Finish {
        std::shared_ptr<Request> request;
        // Runs on each way out, exceptions included. The popup is stored before the scope ends, so
        // a waiter that sees done also sees the result.
        ~Finish() { request->done = true; }
    } finish{item.request};

    const std::shared_ptr<bool> alive = AliveFlag();
    PopupInstanceProvider* provider = popupInstanceProvider.Get();
    eng::GameObject* instance = nullptr;
    if (provider) {
        auto get = provider->TryGetInstance(item.popupType);
        instance = co_await get;
    }
    // The item lives in the coroutine's frame and can still be used here, but the controller's
    // members cannot.
    if (!*alive) {
        if (instance) DestroyOrReturnToPool(instance);
        co_return;
    }
    if (!instance) {
        // A type the pool knows failed for a reason its own error line gave (a bad template).
        PopupsPool* pool = provider ? provider->_popupsPool.Get() : nullptr;
        if (!pool || !pool->TryGetConfig(item.popupType))
            eng::Log::Error("{0} Can't get popup prefab by type: {1}", TagForLogs,
                            PopupTypeName(item.popupType));
        co_return;
    }

    instance->SetParent(rootTransform.Get(), false);
    instance->transform().SetLocalPosition(eng::Vector3::Zero());
    auto* popup = instance->GetComponent<IPopup>();
    if (!popup) {
        eng::Log::Error("{0} The template of {1} carries no popup", TagForLogs,
                        PopupTypeName(item.popupType));
        DestroyOrReturnToPool(instance);
        co_return;
    }
    if (item.container) {
        try {
            if (const auto* injection = instance->GetComponent<ContainerInjectionProvider>()) {
                for (eng::Component* element : injection->Elements())
                    item.container->Inject(*element);
            } else {
                item.container->InjectGameObject(*instance);
            }
        } catch (...) {
            eng::Log::Exception(
                std::current_exception(),
                eng::Format("{0} Injecting the popup {1}", TagForLogs, PopupTypeName(item.popupType)));
            DestroyOrReturnToPool(instance);
            co_return;
        }
    }
    // Comes after injection, so the popup can use its services, and before the camera is set, as
    // BasePopup may switch the render mode here.
    popup->Initialize();
    if (eng::Canvas* canvas = popup->RootCanvas()) {
        canvas->SetWorldCamera(EmptyCamera.Get());
        canvas->SetPlaneDistance(HiddenPlaneDistance);
        canvas->SetSortingLayerName(defaultSortingLayerName);
    }

    popup->SetEnabledCanvases(false);
    if (item.accepts.test && !item.accepts.test(*popup)) {
        eng::Log::Error("{0} The popup of type {1} is not a {2}", TagForLogs, PopupTypeName(item.popupType),
                        item.accepts.className);
        ReturnToPool(popup);
        co_return;
    }
    // The caller may have cancelled while the instance was being fetched.
    if (item.request->abandoned) {
        ReturnToPool(popup);
        co_return;
    }
    item.request->popup = popup;
}

void PopupsController::Follow(IPopup& popup) {
    // A second set of subscriptions would put the popup on the stack twice.
    if (_disposables.contains(&popup)) return;
    auto group = std::make_shared<eng::rx::CompositeDisposable>();
    popup.OnPopupStartShowing().Subscribe([this](IPopup* p) { OnStartShowing(p); }).AddTo(*group);
    popup.OnPopupShowed().Subscribe([this](IPopup* p) { Send(Bus::Popups::Showed, p); }).AddTo(*group);
    popup.OnPopupStartHiding().Subscribe([this](IPopup* p) { Send(Bus::Popups::Hiding, p); }).AddTo(*group);
    popup.OnPopupHidden().Subscribe([this](IPopup* p) { OnHidden(p); }).AddTo(*group);
    _disposables.emplace(&popup, std::move(group));
}

void PopupsController::OnStartShowing(IPopup* popup) {
    // Pushed before the renumbering and the message, so both find the popup on the stack.
    showedItems.push_back(popup);
    if (eng::Canvas* canvas = popup->RootCanvas()) {
        canvas->SetWorldCamera(UiCameraObject());
        canvas->SetPlaneDistance(ShownPlaneDistance);
    }
    RecalculateOrders();
    Send(Bus::Popups::Showing, popup);
}

void PopupsController::OnHidden(IPopup* popup) {
    std::erase(showedItems, popup);
    if (const auto it = _disposables.find(popup); it != _disposables.end()) {
        // This call comes from a subscription inside the group, so a local share keeps the group
        // alive while it is disposed. Dropping the entry lets Follow subscribe afresh when the
        // popup is handed out again.
        const std::shared_ptr<eng::rx::CompositeDisposable> group = it->second;
        _disposables.erase(it);
        group->Dispose();
    }
    Send(Bus::Popups::Hidden, popup);
    popup->Deinitialize();
    if (eng::Canvas* canvas = popup->RootCanvas()) canvas->SetWorldCamera(EmptyCamera.Get());
    RecalculateOrders();
    // Needs the popup off the stack, or queued requests would stay blocked. It also runs before
    // the return below, so a request of the same type served within this call does not find this
    // instance in the pool.
    TryGet();
    ReturnToPool(popup);
}

void PopupsController::Send(const char* key, IPopup* popup) {
    // To the tutorial handlers that wait for their popup (daily tasks, expedition, kitchen, sawmill).
    if (EventBus) EventBus->Send(key, std::make_shared<PopupData>(popup));
}

void PopupsController::ReturnToPool(IPopup* popup) {
    if (auto* component = dynamic_cast<eng::Component*>(popup))
        DestroyOrReturnToPool(&component->gameObject());
}

void PopupsController::OnDestroy() {
    // Nobody will serve them any more.
    for (QueueItem& item : _popupsQueue)
        item.request->done = true;
    _popupsQueue.clear();
    // The handlers capture the controller by raw pointer, so they must be cut before it goes; a
    // popup hiding later would call into a destroyed object.
    for (auto& [popup, group] : _disposables)
        group->Dispose();
    _disposables.clear();
}

} // namespace game
