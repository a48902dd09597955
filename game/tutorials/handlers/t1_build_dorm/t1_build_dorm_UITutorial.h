#pragma once
// The view of the first-shelter tutorial: the intro text, the character's two speeches and four
// pointing steps (the shelter's build zone, the build popup's build button, the quests entry and a
// row of the quest list). Each step is a canvas group that fades in and out; the steps with a tap
// zone tell the handler when the player tapped where the tutorial points. The view holds no flow.
//
// A handle yielded by a showing step stops the pointer following its target and drops the tap
// subscription; fading the step out is the matching Hide operation's job.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class t1_build_dorm_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t1_build_dorm_UITutorial";
    using Handle = std::shared_ptr<eng::rx::CompositeDisposable>;
    using DialogHandle = std::shared_ptr<TutorialCharacterDialog::HideHandler>;

    // ---- template data ------------------------------------------------------------------------
    VignetteView* costView = nullptr;
    VignetteView* overlayVignetteView = nullptr;
    TutorialCharacterDialog* dialog1 = nullptr;
    TutorialCharacterDialog* dialog2 = nullptr;
    Button* buildButtonZoneTrigger = nullptr;
    Button* enterTasksZoneTrigger = nullptr;
    Button* claimZoneTrigger = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;
    eng::CanvasGroup* buildClickCanvas = nullptr;
    eng::CanvasGroup* enterTasksCanvas = nullptr;
    eng::CanvasGroup* buyCanvas = nullptr;
    eng::CanvasGroup* claimCanvas = nullptr;

    // Completes when the intro text has faded in.
    eng::async::Task<> ShowIntroText();
    // Starts the fade-out and completes at once.
    eng::async::Task<> HideIntroText();
    DialogHandle ShowDialog1();
    DialogHandle ShowDialog2();

    // The pointer follows the scene object; each tap on the build zone runs onClick (when given).
    eng::async::Task<Handle> ShowClickBuy(eng::GameObject* worldObject, std::function<void()> onClick);
    eng::async::Task<> HideClickBuy();
    // The pointer follows the interface element (the build popup's build button).
    eng::async::Task<Handle> HelpToBuild(eng::GameObject* uiElement);
    eng::async::Task<> HideHelpToBuild();
    // No pointer: the quests entry is pointed at by the step's own pictures.
    eng::async::Task<Handle> ShowEnterTaskPopup(std::function<void()> onClick);
    eng::async::Task<> HideEnterTaskPopup();
    eng::async::Task<Handle> ShowClaim(eng::GameObject* goButtonRoot, std::function<void()> onClick);
    eng::async::Task<> HideClaim();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    // Fades the group, holding an input lock of the view while it runs when locked.
    eng::async::Task<> Fade(eng::CanvasGroup* group, float alpha, bool locked);
    // The middle of an interface element's rectangle, wherever its pivot lies.
    [[nodiscard]] static eng::Vector3 CentreOf(eng::GameObject* element);
};

namespace FirstShelterTutorialView {
// The view's layout template.
void Register(const eng::assets::AssetDatabase& assets);
} // namespace FirstShelterTutorialView

} // namespace game
