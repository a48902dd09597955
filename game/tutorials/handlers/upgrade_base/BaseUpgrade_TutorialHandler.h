#pragma once
// The flow of the building-upgrade tutorials: the orders and daily tasks silenced, the clock
// stopped, the building opened, the upgrade button of its panel and then the upgrade button of the
// upgrade popup pointed at until the building reaches neededLevel; then the tutorial is recorded
// as passed and stops. A concrete tutorial names its identifier and its panel and fills the hooks.
//
// The flow never waits for ever on a closed popup: when the upgrade popup closes without an upgrade
// the panel's upgrade button is pointed at again (the building reopened when its panel is gone).
// The identifier is stored only at the very end, after AfterUpgradeTutorial; a failure or a stop
// from outside gives the settlement back (BuildingTutorialFlow.h).
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/di/DepsWithContainer.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialFlow.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/PanelWidgets.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

namespace game {

template <typename TTutorialUI, typename TTutorialEvent>
class BaseUpgrade_TutorialHandler : public BuildingTutorialFlow<TTutorialUI, TTutorialEvent> {
    static_assert(std::is_base_of_v<BaseUpgrade_UITutorial, TTutorialUI>, "an upgrade tutorial view");
    static_assert(std::is_base_of_v<TutorialEvents::BaseTutorialCompleteEvent, TTutorialEvent>,
                  "a tutorial event");
    using Flow_ = BuildingTutorialFlow<TTutorialUI, TTutorialEvent>;

public:
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";

    // ---- template data ------------------------------------------------------------------------
    std::string buildingKey;
    int neededLevel = 1;

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, IEcsContext, ITaskService, const LocationConfig>;
    void Construct(std::shared_ptr<ITutorialPassService> passService, std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<const LocationConfig> locationConfig, eng::di::Container& container) {
        this->ConstructFlow(container, std::move(passService), taskService, ecsContext);
        _ecsContext = std::move(ecsContext);
        _taskService = std::move(taskService);
        _locationConfig = std::move(locationConfig);
    }

    // The building has an upgrade level of at least neededLevel. A building without an entity or
    // without a level is an error of the tutorial's data: it ends the flow.
    [[nodiscard]] bool IsUpgraded() const {
        return TutorialLimits::LevelOf(*_ecsContext, buildingKey) >= neededLevel;
    }

protected:
    virtual eng::async::Task<> BeforeSaveProgressTutorial() { co_return; }
    virtual eng::async::Task<> BeforeUpgradeTutorial() { co_return; }
    virtual eng::async::Task<> AfterUpgradeButtonClicked() { co_return; }
    virtual eng::async::Task<> AfterUpgradeTutorial() { co_return; }
    // Yields the building's panel once it is open.
    virtual eng::async::Task<IPanelView*> PanelView() = 0;

    // Searches each frame for an open panel of type T whose building key is buildingKey.
    template <typename T, typename KeyOf> eng::async::Task<IPanelView*> FindPanel(KeyOf keyOf) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        eng::ObjectRef<T> found;
        const std::string key = buildingKey;
        auto search = this->template FindBuildingContext<T>(
            [key, keyOf](T& view) { return keyOf(view) == key; }, [&found](T& view) { found = &view; });
        this->Disposables().Add(search);
        auto wait = eng::async::WaitUntil([&found] { return found.Get() != nullptr; }, this->Token());
        co_await wait;
        this->ThrowIfStopped(alive);
        co_return found.Get();
    }

    // The common end of the upgrade tutorials that speak: the dialog (when given) for 5 s or a tap,
    // then the quests window, and 2 s in which the window cannot be used.
    eng::async::Task<> SpeakAndOpenQuests(BaseUpgrade_UITutorial::DialogHandle dialog) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto speak = this->Speak(std::move(dialog));
        co_await speak;
        // To OpenTaskPopupHandler: the quests window opens on its quests tab.
        UiInputBus::Send(OpenQuestsPopup);
        ScopedInputLock lock(this);
        auto hold = eng::async::Delay(QuestsLockSeconds, eng::TimeKind::Scaled, this->Token());
        co_await hold;
        this->ThrowIfStopped(alive);
    }

    static constexpr double QuestsLockSeconds = 2;

    eng::async::Task<> Flow() override {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        this->SetStep("first sync");
        auto synced = this->WaitFirstSync(*_taskService);
        co_await synced;
        this->SetStep("limits");
        this->Limits().SilenceOrders(_locationConfig.get());
        auto prepare = this->StopClockAndPrepareView();
        co_await prepare;
        this->SetStep("before upgrade");
        auto before = BeforeUpgradeTutorial();
        co_await before;
        this->ThrowIfStopped(alive);
        if (!IsUpgraded()) {
            auto hints = ShowUpgradeHints();
            co_await hints;
        }
        this->SetStep("before save");
        auto beforeSave = BeforeSaveProgressTutorial();
        co_await beforeSave;
        this->ThrowIfStopped(alive);
        this->SetStep("after upgrade");
        auto after = AfterUpgradeTutorial();
        co_await after;
    }

private:
    eng::async::Task<> ShowUpgradeHints() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        eng::rx::CompositeDisposable& handles = this->StepHandles();
        bool popupHookRan = false;
        bool reopened = false;
        while (true) {
            this->SetStep("panel");
            IPanelView* panel = nullptr;
            {
                ScopedInputLock lock(this);
                // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
                if (!reopened) UiInputBus::Send<std::string>(OpenBuildingForce, buildingKey);
                auto find = PanelView();
                if (reopened) {
                    // The panel may still be open under the closed popup; opened again only when gone.
                    auto shortly = eng::async::Frames(2, this->Token());
                    auto first = eng::async::WhenAny(find, shortly);
                    co_await first;
                    // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
                    if (!find.IsCompleted()) UiInputBus::Send<std::string>(OpenBuildingForce, buildingKey);
                }
                panel = co_await find;
                this->ThrowIfStopped(alive);
            }
            eng::GameObject* buttonRoot = UpgradeButtonRootOf(panel);
            handles.Add(TutorialHelpers::Overlay(buttonRoot));
            auto showMain = this->View().ShowClickMainUpgrade(buttonRoot);
            handles.Add(co_await showMain);
            this->ThrowIfStopped(alive);

            this->SetStep("upgrade popup");
            // An upgrade asked for just before (the popup closed a moment ago) ends the hints too.
            auto shown =
                this->template WaitForPopup<UpgradeBuildPopupController>([this] { return IsUpgraded(); });
            const eng::ObjectRef<UpgradeBuildPopupController> popup(co_await shown);
            if (!popup) {
                handles.Clear();
                auto hideMain = this->View().HideClickMainUpgrade();
                co_await hideMain;
                this->ThrowIfStopped(alive);
                co_return;
            }
            if (!popupHookRan) {
                popupHookRan = true;
                auto clicked = AfterUpgradeButtonClicked();
                co_await clicked;
                this->ThrowIfStopped(alive);
            }
            handles.Clear();
            {
                ScopedInputLock lock(this);
                auto hideMain = this->View().HideClickMainUpgrade();
                co_await hideMain;
                this->ThrowIfStopped(alive);
            }

            this->SetStep("upgrade");
            if (!popup) throw std::runtime_error("the upgrade popup is gone");
            const std::shared_ptr<bool> hidden = this->WatchHidden(*popup);
            eng::GameObject* popupButton = popup->BuildButtonRoot();
            handles.Add(TutorialHelpers::Overlay(popupButton));
            auto showNext = this->View().ShowNextClick(popupButton);
            handles.Add(co_await showNext);
            this->ThrowIfStopped(alive);
            auto outcome = this->Outcome(popup, hidden, [this] { return IsUpgraded(); });
            const bool upgraded = co_await outcome;
            handles.Clear();
            auto hideNext = this->View().HideNextClick();
            co_await hideNext;
            this->ThrowIfStopped(alive);
            if (upgraded) co_return;
            // Closed without an upgrade: the panel's upgrade button is pointed at again.
            reopened = true;
        }
    }

    [[nodiscard]] static eng::GameObject* UpgradeButtonRootOf(IPanelView* panel) {
        auto* component = dynamic_cast<eng::Component*>(panel);
        if (!component) throw std::runtime_error("the building's panel is not a scene object");
        auto* widget = component->gameObject().template GetComponentInChildren<UpgradeBuildButtonUIWidget>();
        if (!widget || !widget->ButtonRoot())
            throw std::runtime_error("the building's panel has no upgrade button");
        return widget->ButtonRoot();
    }

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<const LocationConfig> _locationConfig;
};

} // namespace game
