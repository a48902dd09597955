/*
 * Keeps the shown screens in order and turns each screen's own events into stacking, camera
 * changes and bus messages. Control hides and initialises a screen, then Follow subscribes to it;
 * from there the screen's events drive OnStartShowing and OnHidden. A screen counts as shown from
 * the start of its show until its hide has finished. OnHidden also ends the following, and another
 * Control starts it again.
 */
#include "game/gui/screens/ScreensController.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/gui/common/DestroyCheckExtension.h"

namespace game {

namespace Bus = GuiEventBusConstants;

namespace {

const char* ScreenTypeName(ScreenType type) {
    switch (type) {
    case ScreenType::None:
        return "None";
    case ScreenType::GameScreen:
        return "GameScreen";
    case ScreenType::MainScreen:
        return "MainScreen";
    }
    return "?";
}

// The flag is shared, so a coroutine can still test it after the screen is gone; a screen that is
// not a component gets a flag that stays true.
std::shared_ptr<bool> AliveOf(IScreen* screen) {
    auto* component = dynamic_cast<eng::Component*>(screen);
    return component ? component->AliveFlag() : std::make_shared<bool>(true);
}

} // namespace

void ScreensController::Construct(std::shared_ptr<IEventBusesProvider> eventBusesProvider) {
    // Keeps the provider along with the raw bus pointer taken from it; before this has run
    // EventBus is null and Send does nothing.
    _eventBuses = std::move(eventBusesProvider);
    EventBus = &_eventBuses->GetWritable(Bus::Screens::Key);
}

IScreen* ScreensController::GetScreen(ScreenType screenType) {
    for (IScreen* screen : showedItems)
        if (screen->GetScreenType() == screenType) return screen;
    eng::Log::Error("{0} Can't get screen prefab by type: {1}", TagForLogs, ScreenTypeName(screenType));
    return nullptr;
}

eng::async::Task<> ScreensController::Control(IScreen* screenInstance) {
    if (!screenInstance) co_return;
    if (eng::Canvas* canvas = screenInstance->RootCanvas()) {
        canvas->SetSortingLayerName(defaultSortingLayerName);
        canvas->SetWorldCamera(UiCameraObject());
    }
    RecalculateOrders();
    // Both flags are taken before the wait, because the controller or the screen may be destroyed
    // during it and could not be asked afterwards.
    const std::shared_ptr<bool> alive = AliveFlag();
    const std::shared_ptr<bool> screenAlive = AliveOf(screenInstance);
    auto hide = screenInstance->Hide(true);
    co_await hide;
    if (!*alive || !*screenAlive) co_return;
    screenInstance->Initialize();
    // Following starts only after the hide: otherwise OnHidden would run for this first hide and,
    // with DestroyOnHide set, the screen would lose its object.
    Follow(*screenInstance);
}

void ScreensController::Follow(IScreen& screen) {
    // A second Control of a followed screen must not subscribe twice, or each step would be
    // handled and sent twice.
    if (_disposables.contains(&screen)) return;
    auto group = std::make_shared<eng::rx::CompositeDisposable>();
    screen.OnScreenStartShowing().Subscribe([this](IScreen* s) { OnStartShowing(s); }).AddTo(*group);
    screen.OnScreenShowed().Subscribe([this](IScreen* s) { Send(Bus::Screens::Showed, s); }).AddTo(*group);
    screen.OnScreenStartHiding()
        .Subscribe([this](IScreen* s) { Send(Bus::Screens::Hiding, s); })
        .AddTo(*group);
    screen.OnScreenHidden().Subscribe([this](IScreen* s) { OnHidden(s); }).AddTo(*group);
    if (auto* component = dynamic_cast<eng::Component*>(&screen)) {
        IScreen* target = &screen;
        auto registration = std::make_shared<eng::async::CancellationRegistration>(
            component->DestroyToken().Register([this, target] { OnScreenDestroyed(target); }));
        // Puts the destroy callback in the same group, so one Dispose ends it together with the
        // four subscriptions.
        eng::rx::Disposable::Create([registration] { registration->Dispose(); }).AddTo(*group);
    }
    _disposables.emplace(&screen, std::move(group));
}

void ScreensController::OnStartShowing(IScreen* screen) {
    showedItems.push_back(screen);
    if (eng::Canvas* canvas = screen->RootCanvas()) {
        canvas->SetWorldCamera(UiCameraObject());
        canvas->SetPlaneDistance(ShownPlaneDistance);
    }
    // Orders are recalculated before the event goes out, so its receivers find the screen already
    // stacked.
    RecalculateOrders();
    Send(Bus::Screens::Showing, screen);
}

void ScreensController::OnHidden(IScreen* screen) {
    std::erase(showedItems, screen);
    if (const auto it = _disposables.find(screen); it != _disposables.end()) {
        // This runs inside one of the group's own subscriptions; the local pointer keeps the group
        // alive while it is taken out of the map and disposed.
        const std::shared_ptr<eng::rx::CompositeDisposable> group = it->second;
        _disposables.erase(it);
        group->Dispose();
    }
    Send(Bus::Screens::Hidden, screen);
    if (eng::Canvas* canvas = screen->RootCanvas()) canvas->SetWorldCamera(EmptyCamera.Get());
    screen->Deinitialize();
    RecalculateOrders();
    eng::async::Forget(WatchHidden(screen, AliveOf(screen)));
}

eng::async::Task<> ScreensController::WatchHidden(IScreen* screen, std::shared_ptr<bool> screenAlive) {
    const eng::async::CancellationToken stop = DestroyToken();
    const bool first =
        co_await eng::async::SuppressCancel(eng::async::NextFrame(eng::Timing::LateUpdate, stop));
    // A false result means the wait was cancelled because the controller is being destroyed. The
    // screen's flag is tested before the pointer is used, here and after the second wait.
    if (!first || !*screenAlive) co_return;
    if (eng::Canvas* canvas = screen->RootCanvas()) canvas->SetEnabled(false);
    const bool second =
        co_await eng::async::SuppressCancel(eng::async::NextFrame(eng::Timing::LateUpdate, stop));
    if (second && *screenAlive && screen->DestroyOnHide()) eng::Destroy(&screen->ScreenObject());
}

void ScreensController::OnScreenDestroyed(IScreen* screen) {
    std::erase_if(showedItems, [screen](IScreen* item) {
        // The destroyed screen is matched by address alone; the second test sweeps out other
        // entries that are gone.
        return item == screen || DestroyCheckExtension::IsDestroyedOrNull(item);
    });
    RecalculateOrders();
}

void ScreensController::Send(const char* key, IScreen* screen) {
    // To nobody in the game yet: the bus "screens" reports the screens' steps for whoever follows them.
    if (EventBus) EventBus->Send(key, std::make_shared<ScreenData>(screen));
}

void ScreensController::OnDestroy() {
    // The callbacks capture this controller, so they have to end before it goes.
    for (auto& [screen, group] : _disposables)
        group->Dispose();
    _disposables.clear();
}

} // namespace game
