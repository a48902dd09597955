#pragma once
// The settings popup: the player's switches for music, sounds and the temperature unit (selected
// is Celsius), and a button that opens the privacy policy page in the device's browser. The
// switches are the sound and temperature services, which keep every change themselves; the
// toggles only follow their values and flip them. Opened by SettingsPopupOpenHandler on
// "open-settings". The policy address is configuration (PolicyLinks); only an http or https
// address is opened.
//
// PopupCloseButtonShared is the close control that a popup template can carry: its button hides
// the popup on its root object.
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/foundation/ui/TemperatureConvertService.h"
#include "game/gui/popups/BasePopup.h"
#include "game/services/audio/ISoundsEnableService.h"
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace game {

class Button;
class ModeToggleView;

class SettingsPopupController final : public BasePopup {
public:
    using InjectMethod =
        eng::di::Deps<ITemperatureConfigService, ISoundsEnableService, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<ITemperatureConfigService> temperatureConfigService,
                   std::shared_ptr<ISoundsEnableService> soundConfigService,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    void SwitchMusic();
    void SwitchSounds();
    void SwitchTemperature();
    void OpenPrivacyPolicy();

    // Set on the template.
    ModeToggleView* musicToggle = nullptr;
    ModeToggleView* soundToggle = nullptr;
    ModeToggleView* temperatureToggle = nullptr;
    Button* privacyButton = nullptr;
    // The policy page; from the policy links configuration unless the template sets it.
    std::string uri;

protected:
    void OnShowing(bool isImmediately) override;
    void OnShown(bool isImmediately) override;

private:
    std::shared_ptr<ITemperatureConfigService> _temperatureConfigService;
    std::shared_ptr<ISoundsEnableService> _soundConfigService;
};

class PopupCloseButtonShared final : public eng::Component {
public:
    void OnClose();

    // Set on the template.
    Button* button = nullptr;
    eng::GameObject* root = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override { _disposable.Clear(); }

private:
    eng::rx::CompositeDisposable _disposable;
};

// Opens the settings popup on "open-settings".
class SettingsPopupOpenHandler final : public PopupOpenHandler {
public:
    static constexpr const char* Command = "open-settings";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;
};

} // namespace game
