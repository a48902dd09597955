/*
 * Turns plain layout objects into the working parts of a tutorial view. Each link function looks
 * its objects up by path through LayoutLinks, adds the component to the part's own object and
 * fills in its pointers and settings. The returned reference is for the calling template behaviour
 * to store in its view or to reach the part's object.
 */
#include "game/tutorials/presentation/TutorialViewParts.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/AutoResetInPrefabUsage.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game::TutorialViewParts {
namespace {

// "Vignette" and "Back" give "Vignette/Back"; an empty path gives "Back" with no leading slash.
std::string Child(std::string_view path, std::string_view name) {
    std::string out(path);
    if (!out.empty()) out += '/';
    out += name;
    return out;
}

} // namespace

VignetteView& LinkVignette(LayoutLinks& links, std::string_view path, float showDuration,
                           float hideDuration) {
    eng::GameObject& object = links.Find(path, "vignette");
    auto& group = links.Get<eng::CanvasGroup>(path, "visibleCanvas");
    auto& back = links.Get<eng::Image>(Child(path, "Back"), "backImage");
    auto& vignette = object.AddComponent<VignetteView>();
    vignette.visibleCanvas = &group;
    vignette.backImage = &back;
    vignette.showDuration = showDuration;
    vignette.hideDuration = hideDuration;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        eng::GameObject& child = object.Child(i);
        // The number expected is the count of holes linked so far, so the children must come in
        // order: Hole0, Hole1 gives two holes, while Hole0, Hole2 gives one, as Hole1 is still
        // awaited at the end.
        if (child.Name() != "Hole" + std::to_string(vignette.holeImages.size())) continue;
        auto& hole = links.Get<eng::Image>(Child(path, child.Name()), "holeImages");
        vignette.holeImages.push_back(&hole);
        // Pushed together with the image, so the same index means the same hole in both lists.
        vignette.targets.push_back(&hole.transform());
    }
    return vignette;
}

TutorialCharacterDialog& LinkDialog(LayoutLinks& links, std::string_view path, float allowSkipDelay) {
    eng::GameObject& object = links.Find(path, "dialog");
    (void)links.Get<eng::CanvasGroup>(path, "the dialog's canvas group");
    auto& dialog = object.AddComponent<TutorialCharacterDialog>();
    dialog.allowSkipDelay = allowSkipDelay;
    dialog.characterCanvasGroup =
        &links.Get<eng::CanvasGroup>(Child(path, "Character"), "characterCanvasGroup");
    dialog.textCanvasGroup = &links.Get<eng::CanvasGroup>(Child(path, "Text"), "textCanvasGroup");
    dialog.skipCanvasGroup = &links.Get<eng::CanvasGroup>(Child(path, "Skip"), "skipCanvasGroup");
    dialog.skipButton = &links.Get<Button>(Child(path, "Skip/Button"), "skipButton");
    return dialog;
}

HandView& LinkHand(LayoutLinks& links, std::string_view path) {
    (void)links.Get<eng::Image>(path, "hand");
    eng::GameObject& object = links.Find(path, "hand");
    auto& hand = object.AddComponent<HandView>();
    hand.SortingLayer = TutorialHelpers::TutorialLayer;
    // The hand moves and lifts at run time; a reset of the instance leaves its view component be.
    auto& reset = object.AddComponent<AutoResetInPrefabUsage>();
    reset.withChilds = true;
    // Takes the address of the hand component, which is therefore added before the reset
    // component.
    reset.ignoredComponents = {&hand};
    return hand;
}

} // namespace game::TutorialViewParts
