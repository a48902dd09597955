#pragma once
// The presentation on its own, for the debug console: a handler on the tutorial handler base whose
// view darkens the screen, lifts the element pointed at above the darkness, points the hand at it
// and lets the character speak. The preview ends at the first of five seconds and a tap on a skip
// zone; then everything is put back and the handler's stop takes the view away.
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/services/analytics/EventBase.h"
#include "game/tutorials/presentation/BaseTutorial.h"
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

    // Plays the preview over target (null: no element is lifted) and puts everything back.
    eng::async::Task<> Play(eng::ObjectRef<eng::GameObject> target);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

// Sends no step events.
class TutorialPreviewHandler final : public BaseTutorial<TutorialPreviewView, EventBase> {
public:
    // The element to lift, by its name path from the scene roots.
    std::string targetPath;

protected:
    void Start() override;

private:
    eng::async::Task<> Flow();
};

namespace TutorialPresentationTemplates {

// The layout templates of the tutorial presentation.
void Register(const eng::assets::AssetDatabase& assets);

} // namespace TutorialPresentationTemplates

} // namespace game
