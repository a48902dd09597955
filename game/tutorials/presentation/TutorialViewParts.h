#pragma once
// The presentation parts of a tutorial view's layout, linked by the view's template behaviour
// (LayoutTemplates.h). The parts are plain layout objects with these children:
//
//   vignette   an object with a canvas group; "Back": the darkening image; optional hole images
//              named "Hole0", "Hole1"... (each its own hole, in that order)
//   dialog     an object with a canvas group; "Character", "Text" and "Skip" each with a canvas
//              group; "Skip/Button": the skip button
//   hand       an object with the hand's image
//
//   LayoutTemplates::Register(assets, "ui/tutorials/FireplaceTutorialView", [](eng::GameObject& root,
//                                                                               LayoutLinks& links) {
//       auto& view = root.AddComponent<FireplaceTutorialView>();
//       view.vignette = &TutorialViewParts::LinkVignette(links, "Vignette");
//       view.dialog = &TutorialViewParts::LinkDialog(links, "Dialog");
//       view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, "Hand").gameObject());
//   });
#include <string_view>

namespace game {

class HandView;
class LayoutLinks;
class TutorialCharacterDialog;
class VignetteView;

namespace TutorialViewParts {

// Seconds of the vignette's fades and of the dialog's wait before its skip button can be used.
inline constexpr float VignetteFadeDuration = 0.3f;
inline constexpr float DialogSkipDelay = 1.0f;

VignetteView& LinkVignette(LayoutLinks& links, std::string_view path,
                           float showDuration = VignetteFadeDuration,
                           float hideDuration = VignetteFadeDuration);
TutorialCharacterDialog& LinkDialog(LayoutLinks& links, std::string_view path,
                                    float allowSkipDelay = DialogSkipDelay);
HandView& LinkHand(LayoutLinks& links, std::string_view path);

} // namespace TutorialViewParts

} // namespace game
