#include "game/tutorials/firstgen/start_game/StartGame_TutorialHandler.h"

#include <limits>
#include <stdexcept>

#include "engine/render/Animator.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/FurnacePanel.h"

namespace game {

namespace {

constexpr int TopPriority = std::numeric_limits<int>::max();
constexpr int BottomPriority = std::numeric_limits<int>::min();

[[nodiscard]] bool Burns(const LocationEntity* location) {
    if (!location || !location->Has<ActualBurnModeComponent>()) return false;
    const FurnaceMode mode = location->Get<ActualBurnModeComponent>().Value;
    return mode == FurnaceMode::Mode1 || mode == FurnaceMode::Mode2;
}

} // namespace

void StartGame_TutorialHandler::TakeCamera() {
    if (!virtualCamera) return;
    // The view stays as the player sees it now: the tutorial's camera takes the live one's pose.
    eng::VirtualCamera* live = nullptr;
    for (eng::VirtualCamera* camera : eng::VirtualCamera::All())
        if (camera != virtualCamera && (!live || camera->Priority() > live->Priority())) live = camera;
    if (live) {
        virtualCamera->transform().SetPosition(live->ViewPosition());
        virtualCamera->transform().SetRotation(live->ViewRotation());
        virtualCamera->SetOrthographic(live->Orthographic());
        virtualCamera->SetOrthographicSize(live->OrthographicSize());
        virtualCamera->SetFieldOfView(live->FieldOfView());
    }
    _cameraTaken = true;
    virtualCamera->gameObject().SetActive(true);
    virtualCamera->SetPriority(TopPriority);
}

void StartGame_TutorialHandler::ReleaseCamera() {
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
        FirstGen::StepLock lock(this);
        const std::shared_ptr<ITaskService> tasks = _taskService;
        auto synced = Until([tasks] { return !tasks || tasks->FirstSynced(); });
        co_await synced;
    }
    SilenceOrders();
    StopClock();
    {
        FirstGen::StepLock camera(this);
        TakeCamera();
        FirstGen::StepLock view(this);
        auto wait = Wait(1);
        co_await wait;
        auto load = LoadView();
        co_await load;
    }
    auto hello = ProcessHelloState();
    co_await hello;
    auto fires = GoingToFires();
    co_await fires;
    ReleaseCamera();
    auto fire = SwitchFire();
    co_await fire;
    auto cost = ShowCostAndExit();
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
        FirstGen::StepLock lock(this);
        Ui().ShowCredits(indicator.transform().Position());
    }
    auto greeting = FirstGen::DelayOrTap(GreetingSeconds, Ui().SkipClicks(), Token());
    co_await greeting;
    FirstGen::StepLock lock(this);
    Ui().HideCredits(false);
}

eng::async::Task<> StartGame_TutorialHandler::GoingToFires() {
    if (_animator) _animator->SetTrigger(AnimatorTrigger);
    eng::GameObject& fireplace = Linked(FireplaceKey);
    FirstGen::ScopedHandle hint;
    {
        FirstGen::StepLock lock(this);
        hint.Reset(Ui().ShowOpenFirePlace(&fireplace));
        auto wait = Wait(0.5);
        co_await wait;
    }
    // Only a tap made from here on counts.
    auto tap = eng::async::FirstValue(Ui().OnZoneClicked.AsObservable(), Token());
    co_await tap;
    SendEvent(TutorialEvents::Furnace_ClickOnFire());
    hint.Release();
    FirstGen::StepLock lock(this);
    auto* building = fireplace.GetComponent<LocationBuildingHandler>();
    BaseBuildingOpenHandler* open = building ? building->GetHandler<BaseBuildingOpenHandler>() : nullptr;
    if (!open) throw std::runtime_error("the fireplace has no building handler");
    _handler = open;
    open->ForceOpen();
    Ui().HideOpenFirePlace(false);
}

eng::async::Task<> StartGame_TutorialHandler::SwitchFire() {
    FurnacePanelView* panel = nullptr;
    {
        FirstGen::StepLock lock(this);
        auto found = WaitPanel<FurnacePanelView>();
        panel = co_await found;
    }
    const auto& selectors = panel->ModeSelectorElements();
    ModeSelectorElement* selector = selectors.empty() ? nullptr : selectors.front().Get();
    if (!selector) throw std::runtime_error("the furnace panel has no burn mode selector");
    {
        FirstGen::StepLock lock(this);
        auto shown = Ui().ShowChangeToggle(BaseUpgrade_UITutorial::CentreOf(&selector->gameObject()));
        co_await shown;
    }
    {
        FirstGen::ScopedHandle lift(TutorialHelpers::Overlay(selector));
        auto burning = Until([this] { return Burns(Location()); });
        co_await burning;
        SendEvent(TutorialEvents::Furnace_TurnOn());
    }
    FirstGen::StepLock lock(this);
    auto hidden = Ui().HideChangeToggle(false);
    co_await hidden;
}

eng::async::Task<> StartGame_TutorialHandler::ShowCostAndExit() {
    FurnacePanelView* panel = nullptr;
    {
        FirstGen::StepLock lock(this);
        auto found = WaitPanel<FurnacePanelView>();
        panel = co_await found;
    }
    eng::GameObject* income = panel->IncomeRoot();
    if (!income) throw std::runtime_error("the furnace panel has no income figure");
    {
        FirstGen::StepLock lock(this);
        auto shown = Ui().ShowIncome(BaseUpgrade_UITutorial::CentreOf(income));
        co_await shown;
    }
    {
        FirstGen::ScopedHandle lift(TutorialHelpers::Overlay(income));
        auto wait = Wait(2);
        co_await wait;
    }
    FirstGen::StepLock lock(this);
    auto hidden = Ui().HideIncome(false);
    co_await hidden;
    if (_handler) _handler->Open();
    auto wait = Wait(1);
    co_await wait;
}

void StartGame_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    StartGame_UITutorial::Register(assets);
    TutorialHandlerTemplates::Register<StartGame_TutorialHandler>(
        key, [](eng::GameObject& root, StartGame_TutorialHandler& handler) {
            handler.uiPrefab = TemplateReference(StartGame_UITutorial::Address);
            eng::GameObject& camera = root.CreateChild("TutorialCamera");
            camera.SetActive(false);
            handler.virtualCamera = &camera.AddComponent<eng::VirtualCamera>();
            handler.virtualCamera->SetPriority(BottomPriority);
        });
}

} // namespace game
