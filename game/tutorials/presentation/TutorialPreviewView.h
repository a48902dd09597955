#pragma once
// A tutorial view that shows the presentation on its own, for the debug console: the vignette
// darkens the screen, the element pointed at is lifted above it, the hand points at it and the
// character speaks. The preview ends at the first of five seconds and a tap on a skip zone; then
// everything is put back and the view goes away.
#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorials/presentation/BaseUITutorial.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class HandView;
class TutorialCharacterDialog;

class TutorialPreviewView final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/TutorialPreview";
    static constexpr double DialogSeconds = 5;

    // ---- template data ------------------------------------------------------------------------
    VignetteView* vignette = nullptr;
    TutorialCharacterDialog* dialog = nullptr;
    HandView* hand = nullptr;

    // Plays the preview over target (null: no element is lifted); the view's object is destroyed
    // at the end.
    eng::async::Task<> Play(eng::ObjectRef<eng::GameObject> target);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

namespace TutorialPresentationTemplates {

// The layout templates of the tutorial presentation.
void Register(const eng::assets::AssetDatabase& assets);

} // namespace TutorialPresentationTemplates

} // namespace game
