#pragma once
// The flow of the building-upgrade tutorials: the orders and daily tasks silenced, the clock
// stopped, the building opened, the upgrade button of its panel and then the upgrade button of the
// upgrade popup pointed at until the building reaches neededLevel; then the tutorial is recorded
// as passed and stops. A concrete tutorial names its identifier and its panel and fills the hooks.
//
// The flow never waits for ever on a closed popup: when the upgrade popup closes without an upgrade
// the panel's upgrade button is pointed at again (the building reopened when its panel is gone).
// The identifier is stored only at the very end, after AfterUpgradeTutorial.
//
// A failure of the flow (an error in a hook included) is one error line naming the tutorial and its
// step, then the whole stop: locks released, lifted elements put back, the clock ticking again, the
// order, daily-task and quest counts as they were before the tutorial, the view gone; nothing is
// stored, so the tutorial runs again at the next start. A stop from outside restores the same. After
// a normal end the clock stays stopped and the counts stay for the next tutorial to set.
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/handlers/upgrade_base/TutorialLimits.h"
#include "game/tutorials/presentation/BaseTutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/indicators/rewards/ScopedInputLock.h"
#include "game/ui/planes/PanelWidgets.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

namespace game {

template <typename TTutorialUI, typename TTutorialEvent>
class BaseUpgrade_TutorialHandler : public BaseTutorial<TTutorialUI, TTutorialEvent> {
    static_assert(std::is_base_of_v<BaseUpgrade_UITutorial, TTutorialUI>, "an upgrade tutorial view");
    static_assert(std::is_base_of_v<TutorialEvents::BaseTutorialCompleteEvent, TTutorialEvent>, "a tutorial event");
    using Base = BaseTutorial<TTutorialUI, TTutorialEvent>;

public:
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";
    static constexpr const char* FailedLine = "The tutorial '{0}' failed at '{1}': {2}";

    // ---- template data ------------------------------------------------------------------------
    std::string buildingKey;
    int neededLevel = 1;

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, IEcsContext, ITaskService, const LocationConfig>;
    void Construct(std::shared_ptr<ITutorialPassService> passService, std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITaskService> taskService, std::shared_ptr<const LocationConfig> locationConfig,
                   eng::di::Container& container) {
        Base::Construct(container);
        _passService = std::move(passService);
        _ecsContext = std::move(ecsContext);
        _taskService = std::move(taskService);
        _locationConfig = std::move(locationConfig);
        _limits = TutorialLimits(container, _taskService, _ecsContext);
    }

    // The building has an upgrade level of at least neededLevel. A building without an entity or
    // without a level is an error of the tutorial's data: it ends the flow.
    [[nodiscard]] bool IsUpgraded() const { return TutorialLimits::LevelOf(*_ecsContext, buildingKey) >= neededLevel; }

    void ForceStop() override {
        // Stopped before its end: the tutorial gives the settlement back as it found it.
        if (!_finished && !this->IsStopping()) _limits.Restore();
        Base::ForceStop();
    }

protected:
    [[nodiscard]] virtual std::string TutorialKey() const = 0;
    virtual eng::async::Task<> BeforeSaveProgressTutorial() { co_return; }
    virtual eng::async::Task<> BeforeUpgradeTutorial() { co_return; }
    virtual eng::async::Task<> AfterUpgradeButtonClicked() { co_return; }
    virtual eng::async::Task<> AfterUpgradeTutorial() { co_return; }
    // Yields the building's panel once it is open.
    virtual eng::async::Task<IPanelView*> PanelView() = 0;

    void Start() override { eng::async::Forget(ShowTutorial()); }

    // Searches each frame for an open panel of type T whose building key is buildingKey.
    template <typename T, typename KeyOf> eng::async::Task<IPanelView*> FindPanel(KeyOf keyOf) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        eng::ObjectRef<T> found;
        const std::string key = buildingKey;
        auto search = this->template FindBuildingContext<T>([key, keyOf](T& view) { return keyOf(view) == key; },
                                                            [&found](T& view) { found = &view; });
        this->Disposables().Add(search);
        auto wait = eng::async::WaitUntil([&found] { return found.Get() != nullptr; }, Token());
        co_await wait;
        ThrowIfStopped(alive);
        co_return found.Get();
    }

    // The first of a delay and a tap on one of the view's skip zones.
    eng::async::Task<> DialogWait(double seconds) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto delay = eng::async::Delay(seconds, eng::TimeKind::Scaled, Token());
        auto tap = eng::async::FirstValue(View().OnZoneClicked(), Token());
        auto first = eng::async::WhenAny(delay, tap);
        co_await first;
        ThrowIfStopped(alive);
    }

    // The common end of the upgrade tutorials that speak: the dialog (when given) for 5 s or a tap,
    // then the quests window, and 2 s in which the window cannot be used.
    eng::async::Task<> SpeakAndOpenQuests(BaseUpgrade_UITutorial::DialogHandle dialog) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        if (dialog) {
            auto wait = DialogWait(DialogSeconds);
            co_await wait;
            auto hidden = dialog->Hide(false);
            co_await hidden;
            ThrowIfStopped(alive);
        }
        UiInputBus::Send(OpenQuestsPopup);
        ScopedInputLock lock(this);
        auto hold = eng::async::Delay(QuestsLockSeconds, eng::TimeKind::Scaled, Token());
        co_await hold;
        ThrowIfStopped(alive);
    }

    [[nodiscard]] TTutorialUI& View() const {
        TTutorialUI* view = this->UiHandler.Get();
        if (!view) throw std::runtime_error("the view is gone");
        return *view;
    }
    [[nodiscard]] eng::async::CancellationToken Token() { return this->CancellationTokenSource().Token(); }
    void ThrowIfStopped(const std::shared_ptr<bool>& alive) const {
        if (!*alive || this->IsStopping()) throw eng::async::OperationCanceled();
    }
    [[nodiscard]] TutorialLimits& Limits() { return _limits; }
    void SetStep(std::string step) { _step = std::move(step); }

    static constexpr double DialogSeconds = 5;
    static constexpr double QuestsLockSeconds = 2;
    static constexpr int UpgradeSettleFrames = 10;

private:
    eng::async::Task<> ShowTutorial() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        std::string failure;
        try {
            {
                _step = "first sync";
                ScopedInputLock lock(this);
                auto synced = eng::async::WaitUntil([this] { return _taskService->FirstSynced(); }, Token());
                co_await synced;
            }
            _step = "limits";
            _limits.SilenceOrders(_locationConfig.get());
            _limits.StopClock();
            {
                _step = "view";
                ScopedInputLock lock(this);
                auto prepare = this->PrepareView();
                co_await prepare;
                ThrowIfStopped(alive);
            }
            _step = "before upgrade";
            auto before = BeforeUpgradeTutorial();
            co_await before;
            ThrowIfStopped(alive);
            if (!IsUpgraded()) {
                auto hints = ShowUpgradeHints();
                co_await hints;
            }
            _step = "before save";
            auto beforeSave = BeforeSaveProgressTutorial();
            co_await beforeSave;
            ThrowIfStopped(alive);
            _step = "after upgrade";
            auto after = AfterUpgradeTutorial();
            co_await after;
            ThrowIfStopped(alive);
            _finished = true;
            // The next tutorial of the chain may start inside the mark.
            _passService->MarkTutorialPassed(TutorialKey());
            if (!*alive) co_return;
            this->ForceStop();
            co_return;
        } catch (const eng::async::OperationCanceled&) {
            // Stopped from outside: the stop has done (or is doing) everything.
            if (!*alive || this->IsStopping()) co_return;
            failure = "cancelled";
        } catch (const std::exception& e) {
            if (!*alive || this->IsStopping()) co_return;
            failure = e.what();
        }
        Fail(failure);
    }

    eng::async::Task<> ShowUpgradeHints() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        bool popupHookRan = false;
        bool reopened = false;
        while (true) {
            _step = "panel";
            IPanelView* panel = nullptr;
            {
                ScopedInputLock lock(this);
                if (!reopened) UiInputBus::Send<std::string>(OpenBuildingForce, buildingKey);
                auto find = PanelView();
                if (reopened) {
                    // The panel may still be open under the closed popup; opened again only when gone.
                    auto shortly = eng::async::Frames(2, Token());
                    auto first = eng::async::WhenAny(find, shortly);
                    co_await first;
                    if (!find.IsCompleted()) UiInputBus::Send<std::string>(OpenBuildingForce, buildingKey);
                }
                panel = co_await find;
                ThrowIfStopped(alive);
            }
            eng::GameObject* buttonRoot = UpgradeButtonRootOf(panel);
            _stepHandles.Add(TutorialHelpers::Overlay(buttonRoot));
            auto showMain = View().ShowClickMainUpgrade(buttonRoot);
            _stepHandles.Add(co_await showMain);
            ThrowIfStopped(alive);

            _step = "upgrade popup";
            eng::ObjectRef<UpgradeBuildPopupController> popup;
            {
                eng::rx::Subscription watch = this->template FindPopup<UpgradeBuildPopupController>(
                    nullptr, [&popup](UpgradeBuildPopupController& found) { popup = &found; });
                // An upgrade asked for just before (the popup closed a moment ago) ends the hints too.
                auto shown =
                    eng::async::WaitUntil([this, &popup] { return popup.Get() != nullptr || IsUpgraded(); }, Token());
                co_await shown;
            }
            if (!popup) {
                _stepHandles.Clear();
                auto hideMain = View().HideClickMainUpgrade();
                co_await hideMain;
                ThrowIfStopped(alive);
                co_return;
            }
            if (!popupHookRan) {
                popupHookRan = true;
                auto clicked = AfterUpgradeButtonClicked();
                co_await clicked;
                ThrowIfStopped(alive);
            }
            _stepHandles.Clear();
            {
                ScopedInputLock lock(this);
                auto hideMain = View().HideClickMainUpgrade();
                co_await hideMain;
                ThrowIfStopped(alive);
            }

            _step = "upgrade";
            if (!popup) throw std::runtime_error("the upgrade popup is gone");
            bool hidden = false;
            popup->OnPopupHidden().Subscribe([&hidden](IPopup*) { hidden = true; }).AddTo(_stepHandles);
            eng::GameObject* popupButton = popup->BuildButtonRoot();
            _stepHandles.Add(TutorialHelpers::Overlay(popupButton));
            auto showNext = View().ShowNextClick(popupButton);
            _stepHandles.Add(co_await showNext);
            ThrowIfStopped(alive);
            auto settled = eng::async::WaitUntil(
                [this, &hidden, &popup] { return IsUpgraded() || hidden || !popup; }, Token());
            co_await settled;
            // An upgrade is asked for right after the popup has hidden and lands within a few frames.
            if (!IsUpgraded()) {
                auto landed = eng::async::WaitUntil([this] { return IsUpgraded(); }, Token());
                auto frames = eng::async::Frames(UpgradeSettleFrames, Token());
                auto first = eng::async::WhenAny(landed, frames);
                co_await first;
            }
            _stepHandles.Clear();
            auto hideNext = View().HideNextClick();
            co_await hideNext;
            ThrowIfStopped(alive);
            if (IsUpgraded()) co_return;
            // Closed without an upgrade: the panel's upgrade button is pointed at again.
            reopened = true;
        }
    }

    [[nodiscard]] static eng::GameObject* UpgradeButtonRootOf(IPanelView* panel) {
        auto* component = dynamic_cast<eng::Component*>(panel);
        if (!component) throw std::runtime_error("the building's panel is not a scene object");
        auto* widget = component->gameObject().template GetComponentInChildren<UpgradeBuildButtonUIWidget>();
        if (!widget || !widget->ButtonRoot()) throw std::runtime_error("the building's panel has no upgrade button");
        return widget->ButtonRoot();
    }

    void Fail(const std::string& what) {
        eng::Log::Error(FailedLine, TutorialKey(), _step, what);
        _stepHandles.Clear();
        TouchLocker::UnlockAll(static_cast<const void*>(this));
        if (TTutorialUI* view = this->UiHandler.Get()) TouchLocker::UnlockAll(view);
        this->ForceStop();
    }

    std::shared_ptr<ITutorialPassService> _passService;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<const LocationConfig> _locationConfig;
    TutorialLimits _limits;
    // Lifts, pointer handles and subscriptions of the step under way; released at its end.
    eng::rx::CompositeDisposable _stepHandles;
    std::string _step = "start";
    bool _finished = false;
};

} // namespace game
