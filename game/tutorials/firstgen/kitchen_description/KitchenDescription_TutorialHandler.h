#pragma once
// The kitchen description tutorial ("kitchen-description-tutorial", passed as
// "KitchenDescriptionTutorial"): with the clock stopped it shows two explanation panels (each 10 s
// or a tap on "next"), opens the quests window on its daily tab ("open-tasks-popup") and points at
// the go button of its first daily task until the player taps there. Steps "upgrade_hint_shown",
// "all_tasks_click", "go_daily_click".
//
// The id is stored only at the end: an interrupted run stores nothing and runs again. A window
// without a daily task row is a failure.
#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorials/firstgen/common/FirstGenTutorial.h"
#include "game/tutorials/firstgen/kitchen_description/KitchenDescription_UITutorial.h"
#include "game/ui/popups/quests/QuestPopupController.h"

namespace game {

class KitchenDescription_TutorialHandler final : public FirstGenTutorial<KitchenDescription_UITutorial> {
public:
    static constexpr const char* OpenTasksPopup = "open-tasks-popup";
    static constexpr double PanelSeconds = 10;

    static void Register(const eng::assets::AssetDatabase& assets, const char* key);

protected:
    eng::async::Task<> ShowTutorial() override;

private:
    eng::async::Task<> ProcessHelloState();
    eng::async::Task<> ProcessHelloState2();
    eng::async::Task<> WaitClickProcessDailyTask();

    eng::ObjectRef<QuestPopupController> _tasksPopup;
    eng::rx::CompositeDisposable _popupWatch;
};

} // namespace game
