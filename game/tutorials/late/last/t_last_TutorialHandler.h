#pragma once
// The closing tutorial of the chain: the screen cleared and darkened, the character's last speech,
// the game's logo, the step "complete" and the main tutorial marked finished ("_FinishTutorial").
// The speech and the logo each last a few seconds; a tap on a skip zone cuts the current one.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class ICameraContextSwitchController;
class ILocationInterfaceContextHandler;
class VignetteView;

class t_last_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_last";

    // ---- template data ------------------------------------------------------------------------
    VignetteView* globalVignette = nullptr;
    TutorialCharacterDialog* dialog1 = nullptr;
    eng::CanvasGroup* logoCanvas = nullptr;

    // The hide handle of the speech; null without a dialog.
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog1();
    eng::async::Task<> ShowOverlay();
    eng::async::Task<> HideOverlay();
    eng::async::Task<> ShowLogo();
    eng::async::Task<> HideLogo();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

class t_last_TutorialHandler final : public LateTutorial<t_last_UITutorial> {
public:
    static constexpr const char* Key = "t_last";
    static constexpr double SpeechSeconds = 3.0;
    static constexpr double LogoSeconds = 3.0;

protected:
    eng::async::Task<> ShowTutorial() override;
    [[nodiscard]] std::string TutorialName() const override { return Key; }
    void InjectFields(eng::di::Container& container) override;

private:
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
};

} // namespace game
