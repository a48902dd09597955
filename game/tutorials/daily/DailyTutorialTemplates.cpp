#include "game/tutorials/daily/DailyTutorialTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/daily/t_daily_task_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game::DailyTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, t_daily_task_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<t_daily_task_UITutorial>();
        view.globalVignette = &TutorialViewParts::LinkVignette(links, "Vignette");
        view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog");
        view.changeModeCanvas = &links.Get<eng::CanvasGroup>("ChangeMode", "changeModeCanvas");
        // The tap zone lies over the daily tasks tab: it follows the tab with the hand.
        view.indicatorElementRoots.push_back(&links.Find("ChangeMode/Zone", "indicatorElementRoots"));
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, "ChangeMode/Hand").gameObject());
        view.skipButtons.push_back(&links.Get<Button>("ChangeMode/Zone", "skipButtons"));
        view.skipButtons.push_back(view.dialog1->skipButton);
    });
    TutorialHandlerTemplates::Register<t_daily_task_TutorialHandler>(
        t_daily_task_TutorialHandler::Key, [](eng::GameObject&, t_daily_task_TutorialHandler& handler) {
            handler.uiPrefab = TemplateReference(t_daily_task_UITutorial::Address);
        });
}

} // namespace game::DailyTutorialTemplates
