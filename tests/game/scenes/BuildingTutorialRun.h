#pragma once
// The running location of a player part way through the tutorials, with what the building
// tutorials' tests read of it and the taps they play.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/tutorials/VN_T_1/VN_T_1_TutorialHandler.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/core/chain/ChainStartHandlers.h"
#include "game/tutorials/handlers/t_upgrade_hostel1/t_upgrade_hostel1_TutorialHandler.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/ui/planes/PanelWidgets.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "tests/game/scenes/LocationRun.h"

namespace game::test {

// The location of a player past the first tutorial, with what a test reads of it.
struct BuildingTutorialRun : LocationRun {
    explicit BuildingTutorialRun(
        const char* passed = R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial"])")
        : LocationRun(passed, {}, [] {
              // The chain's links are reached here by their ids, without the first merge tutorial
              // and the quest claims that would otherwise run beside them (a claim with nothing to
              // claim passes at once and starts the next link); the next game made registers them
              // again.
              TutorialHandlerTemplates::Unregister(VN_T_1_TutorialHandler::TemplateKey);
              TutorialHandlerTemplates::Unregister(ChainKeys::t_claim_all_quests);
              // The buttons' debounce is shared by all buttons; an earlier run's last click may look
              // recent.
              Button::SetLastClickTime(Button::NeverClicked);
          }) {}

    // Every tutorial that runs stopped (the link before the one under test starts with the location).
    void StopRunning() {
        const auto& active = location->Resolve<ITutorialService>()->ActiveTutorials();
        const std::vector<ITutorialHandler*> running(active.begin(), active.end());
        for (ITutorialHandler* handler : running)
            handler->ForceStop();
        f->Frames(30);
    }
    // The link before the tutorial under test taken as passed, after what runs of it has stopped.
    void PassBefore(const std::string& predecessor) {
        StopRunning();
        stepsBefore = Steps().size();
        location->Resolve<ITutorialPassService>()->MarkTutorialPassed(predecessor);
    }
    // The steps sent since PassBefore.
    [[nodiscard]] std::vector<std::string> NewSteps() const {
        const std::vector<std::string> all = Steps();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(stepsBefore, all.size())), all.end()};
    }
    template <typename THandler, typename TView = BaseUpgrade_UITutorial> [[nodiscard]] TView* View() const {
        THandler* handler = Handler<THandler>();
        return handler ? handler->gameObject().template GetComponentInChildren<TView>() : nullptr;
    }
    [[nodiscard]] static bool Shown(eng::CanvasGroup* group) { return IsShown(group); }
    [[nodiscard]] BuildingEntity& Building(const std::string& key) const {
        return *GetEntityWithKey(Ecs().building, key);
    }
    [[nodiscard]] int Level(const std::string& key) const {
        return Building(key).Get<UpgradeLevelComponent>().Index;
    }
    void SetWood(double count) {
        ResourcesBufferEntity* wood = nullptr;
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(Ecs().resourcesBuffer, "gr_wood").ToVector())
            wood = buffer;
        ASSERT_NE(wood, nullptr);
        wood->Replace<ResourcesCountComponent>(count);
    }
    // The upgrade button of the open panel of the building.
    [[nodiscard]] Button* PanelUpgradeButton() const {
        for (const auto& controller : location->Resolve<IPlanesController>()->ActualControllers()) {
            auto* view = controller ? dynamic_cast<eng::Component*>(controller->View()) : nullptr;
            auto* widget =
                view ? view->gameObject().GetComponentInChildren<UpgradeBuildButtonUIWidget>() : nullptr;
            if (widget && widget->button) return widget->button.Get();
        }
        return nullptr;
    }

    // The shelter built through its build popup, as the first tutorial leaves it.
    void BuildShelter() {
        SetWood(5000);
        f->Frames(70);
        UiInputBus::Send<std::string>("open-build-popup", t_upgrade_hostel1_TutorialHandler::BuildingKey);
        ASSERT_TRUE(Until([this] { return popups->Last<BuildPopupController>() != nullptr; }, 3));
        auto* popup = popups->Last<BuildPopupController>();
        ASSERT_TRUE(Until([popup] { return popup->AllowedToBought(); }, 3));
        // The popup takes presses once it is in, and the level handler allows the level once a second.
        int frames = 0;
        ASSERT_TRUE(Until(
            [this, popup, &frames] {
                if (Building(t_upgrade_hostel1_TutorialHandler::BuildingKey).Is<Visible>()) return true;
                if (++frames % 30 == 0) popup->buildButton->ProcessClick();
                return false;
            },
            5));
        f->Frames(70);
    }

    size_t stepsBefore = 0;
};

} // namespace game::test
