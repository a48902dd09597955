#pragma once
// What every tutorial handler and view uses to point at the interface: lifting an element above
// the tutorial layer (each lift returns a handle that puts the element back), a quick fade of a
// canvas group and the mapping of a world point onto the interface.
//
//   auto lift = TutorialHelpers::Overlay(buildButton);        // layer "Tutorial", order 1001
//   auto board = TutorialHelpers::Overlay(boardView, TutorialHelpers::TutorialLayer,
//                                         TutorialHelpers::BoardOverlayOrder);
//   ...
//   lift->Dispose();
//
// A missing element, or one without a rectangle transform, is never lifted: the call writes
// "Empty element for overlay" and hands back a handle that does nothing.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/tutorials/presentation/RectTransformCanvasAdder.h"

namespace eng {
class Camera;
class CanvasGroup;
class Component;
class GameObject;
} // namespace eng

namespace eng::tween {
class FloatTween;
}

namespace game::TutorialHelpers {

inline constexpr const char* TutorialLayer = "Tutorial";
// Buttons, panel roots and popup buttons that a step points at.
inline constexpr int ElementOverlayOrder = 1001;
// Board views, generators and order cards, drawn above the elements lifted at 1001.
inline constexpr int BoardOverlayOrder = 1002;
// The pointing hand, above every lifted element.
inline constexpr int HandOverlayOrder = 3000;
// Length of a canvas group fade, seconds of real time.
inline constexpr float FadeDuration = 0.2f;

[[nodiscard]] TutorialHandle Overlay(eng::GameObject* object, const std::string& layerName, int overlay);
[[nodiscard]] TutorialHandle Overlay(eng::Component* component, const std::string& layerName, int overlay);
// On the layer "Tutorial" at order 1001.
[[nodiscard]] TutorialHandle Overlay(eng::GameObject* object);
[[nodiscard]] TutorialHandle Overlay(eng::Component* component);

// A tween of the group's alpha from where it stands (when it starts) to alpha; it stops touching the
// group once the group is gone. Time and target are the caller's to set.
[[nodiscard]] std::shared_ptr<eng::tween::FloatTween> AlphaTween(eng::CanvasGroup& canvasGroup, float alpha,
                                                                 float duration);

// Tweens the group's alpha to alpha over FadeDuration on real time; completes when the fade ends,
// also when it is cut short. The group's object stays as active as it was.
eng::async::Task<> AffectCanvas(eng::CanvasGroup* canvasGroup, float alpha);

// The point of the interface over which gameCamera sees world, at depth z.
[[nodiscard]] eng::Vector3 World2UI(eng::Vector3 world, const eng::Camera& uiCamera,
                                    const eng::Camera& gameCamera, float z);

} // namespace game::TutorialHelpers
