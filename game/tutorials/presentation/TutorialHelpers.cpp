/*
 * Lets tutorial steps lift an element, fade a canvas group and find the interface point over a
 * world position. The Overlay forms all lead to the one that takes an object, a layer and an
 * order, which checks the element and leaves the lift to RectTransformCanvasAdder.
 */
#include "game/tutorials/presentation/TutorialHelpers.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game::TutorialHelpers {

TutorialHandle Overlay(eng::GameObject* object, const std::string& layerName, int overlay) {
    eng::RectTransform* rect = object ? object->GetComponent<eng::RectTransform>() : nullptr;
    // A handle comes back even on refusal, so callers can dispose the result without a null check.
    if (!rect) return std::make_shared<ErrorDisposable>();
    return RectTransformCanvasAdder::MoveToCanvas(*rect, layerName, overlay);
}

TutorialHandle Overlay(eng::Component* component, const std::string& layerName, int overlay) {
    return Overlay(component ? &component->gameObject() : nullptr, layerName, overlay);
}

// The callers of the short forms always pass an element, but a missing one must not crash the
// tutorial: it is refused like in the long forms.
TutorialHandle Overlay(eng::GameObject* object) {
    return Overlay(object, TutorialLayer, ElementOverlayOrder);
}

TutorialHandle Overlay(eng::Component* component) {
    return Overlay(component ? &component->gameObject() : nullptr);
}

std::shared_ptr<eng::tween::FloatTween> AlphaTween(eng::CanvasGroup& canvasGroup, float alpha,
                                                   float duration) {
    // The tween can outlive the group, so both lambdas go through an ObjectRef: once the group is
    // gone, the getter gives 0 and the setter does nothing.
    const eng::ObjectRef<eng::CanvasGroup> group(&canvasGroup);
    return eng::tween::To([group] { return group ? group->Alpha() : 0.0f; },
                          [group](float value) {
                              if (group) group->SetAlpha(value);
                          },
                          alpha, duration);
}

eng::async::Task<> AffectCanvas(eng::CanvasGroup* canvasGroup, float alpha) {
    if (!canvasGroup) co_return;
    auto fade = AlphaTween(*canvasGroup, alpha, FadeDuration);
    // Real time lets the fade finish even while scaled time stands still.
    fade->SetUpdate(true).SetTarget(canvasGroup);
    co_await eng::tween::AwaitCompletion(fade);
}

eng::Vector3 World2UI(eng::Vector3 world, const eng::Camera& uiCamera, const eng::Camera& gameCamera,
                      float z) {
    // Viewport coordinates are relative to each camera's view, which makes them the common ground:
    // a point in the middle of the game view, (0.5, 0.5), lands in the middle of the interface
    // view. Only x and y are kept from the result.
    const eng::Vector3 viewport = gameCamera.WorldToViewportPoint(world);
    const eng::Vector3 ui = uiCamera.ViewportToWorldPoint(viewport);
    return {ui.x, ui.y, z};
}

} // namespace game::TutorialHelpers
