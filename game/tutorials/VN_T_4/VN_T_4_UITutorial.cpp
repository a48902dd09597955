/*
 * Shows two tutorial hints over the board: a merge walk-through handed to the merge canvas
 * handler, and a tap pointer kept on a generator icon. Register builds the object tree and fills
 * in the pointers that both hint methods test before use, so a view without one of those parts
 * skips the matching work. The merge hint fades itself out once its steps are done, while the
 * pointer stays up and its caller receives the handle that ends the following.
 */
#include "game/tutorials/VN_T_4/VN_T_4_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void VN_T_4_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&VN_T_4_UITutorial::_generatorClickCanvas, FieldAccess::Public);
}

eng::async::Task<> VN_T_4_UITutorial::ShowMergeHint(IBoardTutorial* boardTutorial, std::string boardKey,
                                                    std::vector<MergeHint> steps,
                                                    std::shared_ptr<IBoardService> boardService,
                                                    eng::RectTransform* boardImage) {
    if (!_mergeCanvasHandler) co_return;
    // Activation comes first because the template leaves this object inactive, and its Awake has
    // not run until then.
    _mergeCanvasHandler->gameObject().SetActive(true);
    eng::CanvasGroup* group = _mergeCanvasHandler->Canvas();
    // Not awaited, so the hints are set up without waiting for the fade. StartMergeHints works
    // from what Initialize stores, so those two calls must keep their order.
    eng::async::Forget(AffectCanvas(group, 1));
    _mergeCanvasHandler->Initialize(boardTutorial, std::move(boardKey), std::move(steps),
                                    std::move(boardService), boardImage, UICamera());
    co_await _mergeCanvasHandler->StartMergeHints();
    co_await AffectCanvas(group, 0);
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
VN_T_4_UITutorial::ShowGeneratorClickHint(eng::Transform* generatorIconTransform) {
    if (_generatorClickCanvas) {
        _generatorClickCanvas->gameObject().SetActive(true);
        // Zeroed before HandleUI so that the pointer does not show at full alpha ahead of its
        // fade.
        _generatorClickCanvas->SetAlpha(0);
    }
    std::shared_ptr<eng::rx::IDisposable> handle =
        HandleUI(generatorIconTransform ? &generatorIconTransform->gameObject() : nullptr);
    if (_generatorClickCanvas) {
        eng::CanvasGroup* group = _generatorClickCanvas;
        auto fade = eng::tween::To([group](float a) { group->SetAlpha(a); }, 0.0f, 1.0f, GeneratorHintFade);
        fade->SetTarget(group);
        // The wait is bound to this view's destroy token, and the caller gets the handle only
        // after the 0.3 second fade has ended.
        auto faded = eng::tween::AwaitCompletion(fade, gameObject().DestroyToken());
        co_await faded;
    }
    co_return handle;
}

void VN_T_4_UITutorial::Register() {
    eng::TemplateRegistry::Register(Address, [](eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>();
        auto& view = root.AddComponent<VN_T_4_UITutorial>();
        view.canvas = &root.AddComponent<eng::Canvas>();
        eng::GameObject& merge = root.CreateChild("MergeCanvas");
        merge.AddComponent<eng::RectTransform>();
        merge.AddComponent<eng::CanvasGroup>().SetAlpha(0);
        auto& handler = merge.AddComponent<MergeCanvasHandler>();
        handler._firstAnchor = &merge.CreateChild("FirstAnchor");
        handler._secondAnchor = &merge.CreateChild("SecondAnchor");
        handler._hand = &merge.CreateChild("Hand");
        view._mergeCanvasHandler = &handler;
        merge.SetActive(false);
        eng::GameObject& pointer = root.CreateChild("GeneratorClick");
        pointer.AddComponent<eng::RectTransform>();
        view._generatorClickCanvas = &pointer.AddComponent<eng::CanvasGroup>();
        view.indicatorElementRoots.push_back(&pointer);
    });
}

} // namespace game
