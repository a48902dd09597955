#pragma once
// The view base of the building-upgrade tutorials: two pointer hints, one over the upgrade button
// of the building's panel and one over the upgrade button of the upgrade popup. While a hint is
// shown the view's pointer objects follow the element it was shown for; the yielded handle stops
// the following, the matching Hide operation fades the hint out.
#include "engine/async/Task.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialView.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class LayoutLinks;

class BaseUpgrade_UITutorial : public BuildingTutorialView {
public:
    // ---- template data ------------------------------------------------------------------------
    eng::CanvasGroup* clickUpgradeCanvas = nullptr;
    eng::CanvasGroup* lastClickCanvas = nullptr;

    void Show() override;
    eng::async::Task<> Hide() override;

    eng::async::Task<Handle> ShowClickMainUpgrade(eng::GameObject* element);
    eng::async::Task<> HideClickMainUpgrade();
    eng::async::Task<Handle> ShowNextClick(eng::GameObject* element);
    eng::async::Task<> HideNextClick();

    // The hints, their hands and the dialog's skip zone of an upgrade view's layout.
    static void LinkHints(BaseUpgrade_UITutorial& view, LayoutLinks& links);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

// The view of an upgrade tutorial that speaks once the building is upgraded.
class BaseUpgradeDialog_UITutorial : public BaseUpgrade_UITutorial {
public:
    TutorialCharacterDialog* dialog1 = nullptr; // template data

    // Shows dialog1; its hide handle (null without a dialog).
    DialogHandle ShowDialog1();
};

} // namespace game
