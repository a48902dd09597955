/*
 * Hands the layout and handler registries the set-up functions for the daily task tutorials, so
 * Register itself builds no view and runs no tutorial. A layout function adds the view component
 * to the root it is given and fills the view's plain pointers through path lookups in LayoutLinks.
 * A handler template ties a handler type to its view type under the handler's key, with an
 * optional function that fills the handler's data. The path strings are therefore a contract with
 * the layouts: renaming an object there means changing its path here.
 */
#include "game/tutorials/daily/DailyTutorialTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/daily/DailyTask_TutorialHandler.h"
#include "game/tutorials/daily/processing/d_daily_task_processing_TutorialHandler.h"
#include "game/tutorials/daily/t_daily_task_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game::DailyTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets) {
    // The root gets the view component first, because the lines after it store what they look up
    // in that component's fields.
    LayoutTemplates::Register(
        assets, DailyTask_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<DailyTask_UITutorial>();
            view.helloCanvas = &links.Get<eng::CanvasGroup>("Merge", "helloCanvas");
            view.helloCanvas2 = &links.Get<eng::CanvasGroup>("Order", "helloCanvas2");
            // The merge hints get a component of their own on the "Merge/Hints" object. Paths
            // still start at the layout's root, so its anchors and hand are named with the full
            // prefix.
            auto& hints = links.Find("Merge/Hints", "mergeCanvasHandler").AddComponent<MergeCanvasHandler>();
            hints._firstAnchor = &links.Find("Merge/Hints/FirstAnchor", "_firstAnchor");
            hints._secondAnchor = &links.Find("Merge/Hints/SecondAnchor", "_secondAnchor");
            hints._hand = &TutorialViewParts::LinkHand(links, "Merge/Hints/Hand").gameObject();
            view.mergeCanvasHandler = &hints;
            // The order's hand goes into the view's pointer list, while the merge hand above
            // belongs to the MergeCanvasHandler, so moving the pointers to the order card leaves
            // the merge hand alone.
            view.indicatorElementRoots.push_back(
                &TutorialViewParts::LinkHand(links, "Order/Hand").gameObject());
            view.helloCanvas3 = &links.Get<eng::CanvasGroup>("NoEnergy", "helloCanvas3");
            view.openInfoPopupCanvas = &links.Get<eng::CanvasGroup>("OpenInfo", "openInfoPopupCanvas");
            view.clickBuildingKeyCanvas =
                &links.Get<eng::CanvasGroup>("ClickBuilding", "clickBuildingKeyCanvas");
            view.handPos4 = &links.Find("HandPos4", "handPos4");
            view.generatorPos = &links.Find("GeneratorPos", "generatorPos");
            view.orderPos = &links.Find("OrderPos", "orderPos");
        });
    TutorialHandlerTemplates::RegisterWithView<DailyTask_TutorialHandler, DailyTask_UITutorial>(
        DailyTask_TutorialHandler::Key, [](eng::GameObject&, DailyTask_TutorialHandler& handler) {
            // These ids are plain strings that nothing checks here, so a mistyped one still
            // compiles and registers.
            handler.kitchenBuildingId = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";
            handler.kitchenBoardKey = "a0398566-b2fa-4a7d-bb15-67ec1b8e3d89-[kitchen-board]";
            handler.dormBuildingKey = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
            handler.dromBoardKey = "daf7d8ff-ccb5-4f12-a5e5-31b9381d4d8e-[hostel-board]";
            // Two fish merged into a better fish, which is merged again: the kitchen's first order.
            handler.HintTutorials = {
                HintTutorial{17, 24, "KVL_kitchen_fish_2", 0, "kitchen_merge_1"},
                HintTutorial{24, 25, "KVL_kitchen_fish_3", 0, "kitchen_merge_2"},
            };
        });
    LayoutTemplates::Register(
        assets, t_daily_task_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<t_daily_task_UITutorial>();
            view.globalVignette = &TutorialViewParts::LinkVignette(links, "Vignette");
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog");
            view.changeModeCanvas = &links.Get<eng::CanvasGroup>("ChangeMode", "changeModeCanvas");
            // The tap zone lies over the daily tasks tab: it follows the tab with the hand.
            view.indicatorElementRoots.push_back(&links.Find("ChangeMode/Zone", "indicatorElementRoots"));
            // Second entry of the list, after the tap zone, so both move as pointers of the same
            // view.
            view.indicatorElementRoots.push_back(
                &TutorialViewParts::LinkHand(links, "ChangeMode/Hand").gameObject());
            view.clickZone = &links.Get<Button>("ChangeMode/Zone", "clickZone");
            // The tap zone doubles as a skip button beside the dialog's own. The dialog's button
            // is read through dialog1, so dialog1 has to be linked before this point.
            view.skipButtons.push_back(view.clickZone);
            view.skipButtons.push_back(view.dialog1->skipButton);
        });
    // No set-up function is passed: this handler takes no template data from here.
    TutorialHandlerTemplates::RegisterWithView<t_daily_task_TutorialHandler, t_daily_task_UITutorial>(
        t_daily_task_TutorialHandler::Key);
    d_daily_task_processing_TutorialHandler::Register(assets);
}

} // namespace game::DailyTutorialTemplates
