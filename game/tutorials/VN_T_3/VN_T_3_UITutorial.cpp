/*
 * Shows one hint canvas with a hand that points at a target, and fades it out again. Register
 * links the canvases and adds the hand to the indicator roots. ShowTakeHint leaves both the fade
 * and the pointing to PointWith.
 */
#include "game/tutorials/VN_T_3/VN_T_3_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game {

void VN_T_3_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&VN_T_3_UITutorial::_canvasGroup, FieldAccess::Public);
    fields.Add(&VN_T_3_UITutorial::takeCanvas, FieldAccess::Public);
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
VN_T_3_UITutorial::ShowTakeHint(eng::Transform* target) {
    return PointWith(takeCanvas, target);
}

// Fades the canvas only; the hand is stopped through the handle that ShowTakeHint returned.
eng::async::Task<> VN_T_3_UITutorial::HideTakeHint() { return AffectCanvas(takeCanvas, 0); }

void VN_T_3_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<VN_T_3_UITutorial>();
        view._canvasGroup = &links.Get<eng::CanvasGroup>("Canvas", "_canvasGroup");
        view.takeCanvas = &links.Get<eng::CanvasGroup>("Take", "takeCanvas");
        // The hand sits under "Take", inside the canvas that fades, so it needs no switching of
        // its own.
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, "Take/Hand").gameObject());
    });
}

} // namespace game
