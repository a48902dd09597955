/*
 * Greets the player under a camera held still, leads them to light the furnace and records the
 * tutorial after the last step. ShowTutorial runs the steps in order; ProcessHelloState does the
 * greeting, and TakeCamera and ReleaseCamera bracket the part up to the tap on the fireplace.
 * _cameraTaken tells Undo whether a run that stopped early still holds the camera.
 */
#include "game/tutorials/firstgen/start_game/StartGame_TutorialHandler.h"

#include <limits>
#include <stdexcept>

#include "engine/render/Animator.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"

namespace game {

namespace {

// The extremes of int: at the top no other camera can outrank the tutorial's, at the bottom it can
// outrank none.
constexpr int TopPriority = std::numeric_limits<int>::max();
constexpr int BottomPriority = std::numeric_limits<int>::min();

} // namespace

void StartGame_TutorialHandler::TakeCamera() {
    if (!virtualCamera) return;
    // The view stays as the player sees it now: the tutorial's camera takes the live one's pose.
    eng::VirtualCamera* live = nullptr;
    // The highest priority wins, and the strict comparison keeps the first of equals: with 10, 20,
    // 20 it is the first 20. The tutorial's own camera is left out, so it cannot copy itself.
    for (eng::VirtualCamera* camera : eng::VirtualCamera::All())
        if (camera != virtualCamera && (!live || camera->Priority() > live->Priority())) live = camera;
    if (live) {
        virtualCamera->transform().SetPosition(live->ViewPosition());
        virtualCamera->transform().SetRotation(live->ViewRotation());
        virtualCamera->SetOrthographic(live->Orthographic());
        virtualCamera->SetOrthographicSize(live->OrthographicSize());
        virtualCamera->SetFieldOfView(live->FieldOfView());
    }
    // The pose is copied before the camera is switched on, so the view does not jump. With no
    // other camera to copy, it keeps the pose it has.
    _cameraTaken = true;
    virtualCamera->gameObject().SetActive(true);
    virtualCamera->SetPriority(TopPriority);
}

void StartGame_TutorialHandler::ReleaseCamera() {
    // Cleared even when there is no camera, so a later Undo finds nothing to release.
    _cameraTaken = false;
    if (!virtualCamera) return;
    virtualCamera->gameObject().SetActive(false);
    virtualCamera->SetPriority(BottomPriority);
}

void StartGame_TutorialHandler::Undo() {
    if (_cameraTaken) ReleaseCamera();
}

eng::async::Task<> StartGame_TutorialHandler::ShowTutorial() {
    {
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        // The lambda's copy keeps the service alive while it is polled. Without a service the wait
        // has nothing to wait for and ends.
        const std::shared_ptr<ITaskService> tasks = _taskService;
        auto synced = Until([tasks] { return !tasks || tasks->FirstSynced(); });
        co_await synced;
    }
    SilenceOrders();
    StopClock();
    {
        const eng::rx::ScopedDisposable camera(TouchLocker::Lock(this));
        TakeCamera();
        const eng::rx::ScopedDisposable view(TouchLocker::Lock(this));
        auto wait = Wait(1);
        co_await wait;
        auto load = LoadView();
        co_await load;
    }
    auto hello = ProcessHelloState();
    co_await hello;
    if (_animator) _animator->SetTrigger(AnimatorTrigger);
    auto fires =
        PointAtFireplace(&Linked(FireplaceKey), [this] { SendEvent(TutorialEvents::Furnace_ClickOnFire()); });
    co_await fires;
    // Held until the fireplace has been tapped, so the view stays still while the hand points at
    // it.
    ReleaseCamera();
    // Either of the two modes counts as lit, although the hand points at the first selector.
    auto fire = PointAtBurnMode(
        Selector::First,
        [](FurnaceMode mode) { return mode == FurnaceMode::Mode1 || mode == FurnaceMode::Mode2; },
        [this] { SendEvent(TutorialEvents::Furnace_TurnOn()); });
    co_await fire;
    auto cost = ShowFigureAndClose(Figure::Income, {});
    co_await cost;
    // Passed only now that every step has run; the counts go back, the clock stays as it is.
    RestoreCounts();
    TutorialPassService()->MarkTutorialPassed(TutorialConstants::FirstInGameTutorial);
    Finish();
}

eng::async::Task<> StartGame_TutorialHandler::ProcessHelloState() {
    SendEvent(TutorialEvents::Furnace_Start());
    eng::GameObject& indicator = Linked(TemperatureIndicatorKey);
    {
        // The lock covers only the call that shows the hint. It must be gone before the wait
        // below, which a tap can end: a tap after 4 seconds ends it there, otherwise it runs the
        // full 10.
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        Ui().ShowCredits(indicator.transform().Position());
    }
    auto greeting = FirstGen::DelayOrTap(GreetingSeconds, Ui().SkipClicks(), Token());
    co_await greeting;
    const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    Ui().HideCredits(false);
}

void StartGame_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    StartGame_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<StartGame_TutorialHandler, StartGame_UITutorial>(
        key, [](eng::GameObject& root, StartGame_TutorialHandler& handler) {
            // Made inactive and at the lowest priority, so it does not affect the view until
            // TakeCamera switches it on.
            eng::GameObject& camera = root.CreateChild("TutorialCamera");
            camera.SetActive(false);
            handler.virtualCamera = &camera.AddComponent<eng::VirtualCamera>();
            handler.virtualCamera->SetPriority(BottomPriority);
        });
}

} // namespace game
