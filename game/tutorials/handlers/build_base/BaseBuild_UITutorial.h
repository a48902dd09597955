#pragma once
// The view base of the build tutorials: the request to tap a building that is not built yet (a
// darkened screen with a tap target over the building), the income and price hints of the build
// popup under a second darkening, and the pointer over the popup's build button. While a hint is
// shown the view's pointer objects follow what it was shown for; the yielded handle stops that.
#include <functional>

#include "engine/async/Task.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialView.h"

namespace game {

class LayoutLinks;
class VignetteView;

class BaseBuild_UITutorial : public BuildingTutorialView {
public:
    // ---- template data ------------------------------------------------------------------------
    Button* fireplaceButton = nullptr;
    eng::CanvasGroup* letsBuildCanvas = nullptr;
    eng::CanvasGroup* buildClickCanvas = nullptr;

    void Show() override;
    eng::async::Task<> Hide() override;

    // The pointers follow the building's place on screen; the first tap on fireplaceButton runs the
    // action (a second tap does nothing); the request fades in over the darkened screen.
    eng::async::Task<Handle> ShowBuildRequest(eng::GameObject* worldObject, std::function<void()> action);
    eng::async::Task<> HideBuildRequest();
    eng::async::Task<Handle> ShowIncomeRoot(eng::GameObject* element);
    eng::async::Task<> HideIncomeRoot();
    eng::async::Task<Handle> ShowConstRoot(eng::GameObject* element);
    eng::async::Task<> HideCostRoot();
    eng::async::Task<Handle> HelpToBuild(eng::GameObject* element);
    eng::async::Task<> HideHelpToBuild();

    void SetVignettes(VignetteView* overlay, VignetteView* cost);
    // The request with its tap target, the build-button hint, their hands and the two vignettes of
    // a build view's layout; the cost vignette's back is a skip zone.
    static void LinkHints(BaseBuild_UITutorial& view, LayoutLinks& links);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    eng::async::Task<Handle> ShowCostHint(eng::GameObject* element);

    VignetteView* overlayVignetteView = nullptr;
    VignetteView* costVignetteView = nullptr;
};

} // namespace game
