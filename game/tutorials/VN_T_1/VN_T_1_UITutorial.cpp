/*
 * Leads the player's hands with two canvases of one view: the merge canvas for drags on the board,
 * and the tap pointer for a single object. ShowMergeHint hands the steps to the MergeCanvasHandler
 * and returns once they have run and the canvas has faded out. ShowTransformClickHint returns as
 * soon as its pointer is shown, and the caller ends the pointing by disposing the handle. Both
 * rely on the pointers that Register fills when the layout is built.
 */
#include "game/tutorials/VN_T_1/VN_T_1_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game {

void VN_T_1_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&VN_T_1_UITutorial::_generatorClickCanvas, FieldAccess::Public);
}

eng::async::Task<> VN_T_1_UITutorial::ShowMergeHint(IBoardTutorial* boardTutorial, std::string boardKey,
                                                    std::vector<MergeHint> steps,
                                                    std::shared_ptr<IBoardService> boardService,
                                                    eng::RectTransform* boardImage,
                                                    eng::async::CancellationToken token) {
    if (!_mergeCanvasHandler) co_return;
    eng::CanvasGroup* group = _mergeCanvasHandler->Canvas();
    // Not awaited: the hints below start while the canvas is still fading in.
    eng::async::Forget(AffectCanvas(group, 1));
    _mergeCanvasHandler->gameObject().SetActive(true);
    // Must come before StartMergeHints, which takes no steps of its own. The board tutorial and
    // the board image go in as raw pointers, so both have to outlive the hints.
    _mergeCanvasHandler->Initialize(boardTutorial, std::move(boardKey), std::move(steps),
                                    std::move(boardService), boardImage, UICamera());
    auto hints = _mergeCanvasHandler->StartMergeHints(token);
    co_await hints;
    // The merge has landed: nothing is tapped while the canvas fades out.
    const ScopedInputLock lock(this);
    auto fade = AffectCanvas(group, 0);
    co_await fade;
}

eng::async::Task<std::shared_ptr<eng::rx::CompositeDisposable>>
VN_T_1_UITutorial::ShowTransformClickHint(eng::GameObject* target) {
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    if (_generatorClickCanvas) {
        _generatorClickCanvas->gameObject().SetActive(true);
        // Starts from invisible, so the fade below shows in full even when an earlier hint left
        // the canvas opaque.
        _generatorClickCanvas->SetAlpha(0);
    }
    const eng::ObjectRef<eng::GameObject> followed(target);
    // Added before the fade, so the pointer is already over its target when it becomes visible.
    // The lambda runs later, hence the ObjectRef instead of the raw pointer.
    handle->Add(HandleUI([followed] { return BaseUpgrade_UITutorial::CentreOf(followed.Get()); }));
    auto fade = AffectCanvas(_generatorClickCanvas, 1);
    co_await fade;
    co_return handle;
}

void VN_T_1_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<VN_T_1_UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        eng::GameObject& merge = links.Find("MergeCanvas", "_mergeCanvasHandler");
        (void)links.Get<eng::CanvasGroup>("MergeCanvas", "_mergeCanvasHandler");
        auto& handler = merge.AddComponent<MergeCanvasHandler>();
        handler._firstAnchor = &links.Find("MergeCanvas/FirstAnchor", "_firstAnchor");
        handler._secondAnchor = &links.Find("MergeCanvas/SecondAnchor", "_secondAnchor");
        handler._hand = &TutorialViewParts::LinkHand(links, "MergeCanvas/Hand").gameObject();
        view._mergeCanvasHandler = &handler;
        view._generatorClickCanvas = &links.Get<eng::CanvasGroup>("ClickHint", "_generatorClickCanvas");
        // The two hands part here: the merge hand belongs to the handler, this one to the view's
        // own indicator roots.
        view.indicatorElementRoots.push_back(
            &TutorialViewParts::LinkHand(links, "ClickHint/Hand").gameObject());
    });
}

} // namespace game
