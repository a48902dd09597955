#pragma once
// The flow of the build tutorials: the clock stopped, the view shown, the camera flown to a building
// that is not built yet, the player asked to tap it, the build popup's income and price pointed out
// (when the tutorial wants it) and its build button pointed at; once the building is built the
// tutorial is recorded as passed and stops. A concrete tutorial names its identifier, says whether
// the price is shown and fills the hooks.
//
// A popup closed without building asks for the building again and waits for the popup again: the
// tutorial is passed only when the building is built. A failure or a stop from outside gives the
// settlement back (BuildingTutorialFlow.h).
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/build_base/BaseBuild_UITutorial.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialFlow.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/popups/building/BuildPopupController.h"

namespace game {

template <typename T, typename TEvent> class BaseBuildTutorial : public BuildingTutorialFlow<T, TEvent> {
    static_assert(std::is_base_of_v<BaseBuild_UITutorial, T>, "a build tutorial view");
    static_assert(std::is_base_of_v<TutorialEvents::BaseTutorialCompleteEvent, TEvent>, "a tutorial event");

public:
    static constexpr const char* CommonCameraKey = "location-common-vcamera";
    static constexpr const char* OpenBuildPopup = "open-build-popup";
    static constexpr float FlightSeconds = 0.7f;
    static constexpr float FlightFieldOfView = 26;
    static constexpr double CostHintSeconds = 1.5;
    static constexpr double BuildButtonLockSeconds = 0.3;

    // ---- template data ------------------------------------------------------------------------
    std::string buildingKey;
    bool shouldCloseContext = false;
    eng::Vector3 cameraOffset{};

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, ILocationLinksProvider, IEcsContext>;
    void Construct(std::shared_ptr<ITutorialPassService> passService,
                   std::shared_ptr<ILocationLinksProvider> locationLinksProvider,
                   std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container) {
        this->ConstructFlow(container, std::move(passService), nullptr, ecsContext);
        _locationLinksProvider = std::move(locationLinksProvider);
        _ecsContext = std::move(ecsContext);
        _inGameCamera = container.TryResolveId<eng::Camera>(LocationCameraType::World);
        _cameraContextSwitchController = container.TryResolve<ICameraContextSwitchController>();
        _locationInterfaceContextHandler = container.TryResolve<ILocationInterfaceContextHandler>();
    }

    // The building has been built (its entity is visible); a building without an entity ends the flow.
    [[nodiscard]] bool IsBuild() const { return TutorialLimits::IsBuilt(*_ecsContext, buildingKey); }

protected:
    // Whether the build popup's income and price are pointed out before its build button.
    [[nodiscard]] virtual bool ShowCostUpgrade() const = 0;
    virtual eng::async::Task<> BeforeBuildTutorial() { co_return; }
    virtual eng::async::Task<> AfterBuildTutorial() { co_return; }
    virtual void OnStart() {}
    // The first time the build popup is found in a run.
    virtual void OnPopupOpened() {}
    // Once the building is built through the popup.
    virtual void OnEnd() {}

    // The object registered under key among the location's links; throws when there is none.
    [[nodiscard]] eng::GameObject& LinkedObject(const std::string& key) const {
        const auto& links = _locationLinksProvider->GuidProviders();
        const auto found = links.find(key);
        if (found == links.end() || !found->second)
            throw std::runtime_error("no location object '" + key + "'");
        return found->second->gameObject();
    }

    // Back to the view of the whole settlement, the building's interface closed.
    void FocusOnWorld() {
        if (_locationInterfaceContextHandler) eng::async::Forget(_locationInterfaceContextHandler->Close());
        if (_cameraContextSwitchController) _cameraContextSwitchController->FocusOnWorld();
    }

    eng::async::Task<> Flow() override {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto prepare = this->StopClockAndPrepareView();
        co_await prepare;
        this->SetStep("before build");
        auto before = BeforeBuildTutorial();
        co_await before;
        this->ThrowIfStopped(alive);
        this->SetStep("camera");
        auto flight = FlyToBuilding();
        co_await flight;
        if (!IsBuild()) {
            auto build = ProcessOpenBuilingInterface(buildingKey);
            co_await build;
        }
        if (shouldCloseContext) FocusOnWorld();
        this->SetStep("after build");
        auto after = AfterBuildTutorial();
        co_await after;
    }

    // The build step: the request on the building, the popup, its hints, until the building is built.
    eng::async::Task<> ProcessOpenBuilingInterface(std::string key) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        eng::rx::CompositeDisposable& handles = this->StepHandles();
        OnStart();
        eng::GameObject& building = LinkedObject(key);
        bool popupSeen = false;
        while (true) {
            this->SetStep("build request");
            {
                ScopedInputLock lock(this);
                // The tap is sent to OpenBuildPopupHandler: the building's build popup opens.
                auto request = this->View().ShowBuildRequest(
                    &building, [key] { UiInputBus::Send<std::string>(OpenBuildPopup, key); });
                handles.Add(co_await request);
                this->ThrowIfStopped(alive);
            }
            this->SetStep("build popup");
            // Built another way meanwhile: nothing left to ask.
            auto shown = this->template WaitForPopup<BuildPopupController>([this] { return IsBuild(); });
            const eng::ObjectRef<BuildPopupController> popup(co_await shown);
            const bool firstPopup = !popupSeen;
            popupSeen = true;
            if (popup && firstPopup) OnPopupOpened();
            eng::async::Forget(this->View().HideBuildRequest());
            handles.Clear();
            if (!popup) co_return;

            const std::shared_ptr<bool> hidden = this->WatchHidden(*popup);
            auto hiding = std::make_shared<bool>(false);
            popup->OnPopupStartHiding().Subscribe([hiding](IPopup*) { *hiding = true; }).AddTo(handles);
            if (ShowCostUpgrade() && firstPopup) {
                // The darkening blocks every other tap; a tap on it cuts the hint short.
                this->SetStep("income");
                auto income = ShowCostHint(popup->InComeRoot(), true);
                co_await income;
                this->SetStep("price");
                auto price = ShowCostHint(popup->CostRoot(), false);
                co_await price;
            }
            this->SetStep("build button");
            if (!popup) throw std::runtime_error("the build popup is gone");
            eng::GameObject* buildButton = popup->BuildButtonRoot();
            handles.Add(TutorialHelpers::Overlay(buildButton));
            auto help = this->View().HelpToBuild(buildButton);
            handles.Add(co_await help);
            this->ThrowIfStopped(alive);
            {
                ScopedInputLock lock(this);
                auto settle = eng::async::Delay(BuildButtonLockSeconds, eng::TimeKind::Scaled, this->Token());
                co_await settle;
                this->ThrowIfStopped(alive);
            }
            this->SetStep("build");
            auto closing =
                eng::async::WaitUntil([&hiding, &popup] { return *hiding || !popup; }, this->Token());
            co_await closing;
            auto outcome = this->Outcome(popup, hidden, [this] { return IsBuild(); });
            const bool built = co_await outcome;
            handles.Clear();
            auto hideHelp = this->View().HideHelpToBuild();
            co_await hideHelp;
            this->ThrowIfStopped(alive);
            if (built) {
                OnEnd();
                co_return;
            }
            // Closed without building: the building is asked for again.
        }
    }

private:
    eng::async::Task<> FlyToBuilding() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        const eng::ObjectRef<eng::GameObject> camera(&LinkedObject(CommonCameraKey));
        const eng::Vector3 target = LinkedObject(buildingKey).transform().Position() + cameraOffset;
        auto tween =
            eng::tween::To([camera] { return camera ? camera->transform().Position() : eng::Vector3{}; },
                           [camera](eng::Vector3 p) {
                               if (camera) camera->transform().SetPosition(p);
                           },
                           target, FlightSeconds);
        auto flown = eng::tween::AwaitCompletion(tween, this->Token());
        co_await flown;
        this->ThrowIfStopped(alive);
        if (!camera) throw std::runtime_error("the camera is gone");
        if (auto* lens = camera->template GetComponent<eng::VirtualCamera>())
            lens->SetFieldOfView(FlightFieldOfView);
        if (_inGameCamera) _inGameCamera->transform().SetPosition(target);
    }

    // One of the price hints: 1.5 s or a tap on the darkening, then the darkening goes.
    eng::async::Task<> ShowCostHint(eng::GameObject* element, bool income) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto show = income ? this->View().ShowIncomeRoot(element) : this->View().ShowConstRoot(element);
        const BuildingTutorialView::Handle follow = co_await show;
        this->ThrowIfStopped(alive);
        this->StepHandles().Add(follow);
        auto wait = this->DialogWait(CostHintSeconds);
        co_await wait;
        follow->Dispose();
        auto hide = income ? this->View().HideIncomeRoot() : this->View().HideCostRoot();
        co_await hide;
        this->ThrowIfStopped(alive);
    }

    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<eng::Camera> _inGameCamera;
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
};

} // namespace game
