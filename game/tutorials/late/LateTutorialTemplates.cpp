#include "game/tutorials/late/LateTutorialTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/late/last/t_last_TutorialHandler.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game::LateTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, t_last_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<t_last_UITutorial>();
        view.globalVignette = &TutorialViewParts::LinkVignette(links, "Vignette");
        view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog");
        view.logoCanvas = &links.Get<eng::CanvasGroup>("Logo", "logoCanvas");
        view.skipButtons.push_back(&links.Get<Button>("Vignette/Back", "skipButtons"));
        view.skipButtons.push_back(view.dialog1->skipButton);
    });
    TutorialHandlerTemplates::Register<t_last_TutorialHandler>(
        t_last_TutorialHandler::Key, [](eng::GameObject&, t_last_TutorialHandler& handler) {
            handler.uiPrefab = TemplateReference(t_last_UITutorial::Address);
        });
}

} // namespace game::LateTutorialTemplates
