#pragma once
// The view of the fireplace tutorial: five speeches of the character, the darkening around what the
// tutorial points at (the furnace panel's income, burn-mode toggle and outcome share one vignette),
// the hints for the toggle and for tapping an order, and the darkening over the element information
// popup's list of producers. The view holds no flow.
#include <memory>

#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class t3_fireplace_interaction_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t3_fireplace_interaction_UITutorial";
    using Handle = std::shared_ptr<eng::rx::CompositeDisposable>;
    using DialogHandle = std::shared_ptr<TutorialCharacterDialog::HideHandler>;

    // ---- template data ------------------------------------------------------------------------
    VignetteView* costView = nullptr;
    VignetteView* globalVignette = nullptr;
    VignetteView* infoPopupVignette = nullptr;
    TutorialCharacterDialog* dialog1 = nullptr;
    TutorialCharacterDialog* dialog2 = nullptr;
    TutorialCharacterDialog* dialog3 = nullptr;
    TutorialCharacterDialog* dialog4 = nullptr;
    eng::CanvasGroup* changeModeCanvas = nullptr;
    eng::CanvasGroup* clickTaskCanvas = nullptr;
    TutorialCharacterDialog* dialog5 = nullptr;

    DialogHandle ShowDialog1();
    DialogHandle ShowDialog2();
    DialogHandle ShowDialog3();
    DialogHandle ShowDialog4();
    eng::async::Task<DialogHandle> ShowDialog5();

    // Each starts the pointer on the element first, then darkens around it; the handle is the
    // pointer's. The three steps share the one vignette.
    eng::async::Task<Handle> ShowIncome(eng::GameObject* uiPosition);
    eng::async::Task<> HideIncome();
    eng::async::Task<Handle> ShowToggle(eng::GameObject* uiPosition);
    eng::async::Task<> HideToggle();
    eng::async::Task<Handle> ShowOutCome(eng::GameObject* uiPosition);
    eng::async::Task<> HideOutCome();
    eng::async::Task<Handle> ShowClickTask(eng::GameObject* root);
    eng::async::Task<> HideClickTask();
    eng::async::Task<> ShowInfoPopupGenerator();
    eng::async::Task<> HideInfoPopupGenerator();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    [[nodiscard]] Handle Point(eng::GameObject* element);
    eng::async::Task<Handle> PointAndDarken(eng::GameObject* element);
};

namespace FireplaceTutorialView {
// The view's layout template.
void Register(const eng::assets::AssetDatabase& assets);
} // namespace FireplaceTutorialView

} // namespace game
