/*
 * Connects the toggles to the settings services in one direction: a click calls a Switch method,
 * which changes only the service's value, and the subscription to that value then updates the
 * toggle. A Switch method therefore never touches a toggle, and a change made elsewhere shows up
 * in the open popup too. The shared close control and the opener below work independently of this.
 */
#include "game/ui/popups/settings/SettingsPopupController.h"

#include "engine/core/Device.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ModeToggleView.h"
#include "game/ui/popups/privacy/PolicyLinks.h"

namespace game {

void SettingsPopupController::Construct(std::shared_ptr<ITemperatureConfigService> temperatureConfigService,
                                        std::shared_ptr<ISoundsEnableService> soundConfigService,
                                        std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _temperatureConfigService = std::move(temperatureConfigService);
    _soundConfigService = std::move(soundConfigService);
    // An address set on the template wins over the configuration. If the links fail to load, uri
    // stays empty.
    if (uri.empty() && assets)
        if (const auto links = ConfigLoader::Load<PolicyLinks>(*assets, PolicyLinks::Address))
            uri = links->policyUrl;
}

void SettingsPopupController::SwitchMusic() {
    if (!_soundConfigService) return;
    // Taken by reference, since the flip has to reach the service's own property and its
    // subscribers.
    auto& music = _soundConfigService->IsMusicEnabled();
    music.SetValue(!music.Value());
}

void SettingsPopupController::SwitchSounds() {
    if (!_soundConfigService) return;
    auto& sounds = _soundConfigService->IsSoundsEnabled();
    sounds.SetValue(!sounds.Value());
}

void SettingsPopupController::SwitchTemperature() {
    if (!_temperatureConfigService) return;
    auto& unit = _temperatureConfigService->CurrentTemperatureType();
    // Any unit other than Celsius switches to Celsius, so two calls return to the starting unit
    // only from one of these two.
    unit.SetValue(unit.Value() == CurrentTemperature::Celsius ? CurrentTemperature::Fahrenheit
                                                              : CurrentTemperature::Celsius);
}

void SettingsPopupController::OpenPrivacyPolicy() { (void)eng::Device::OpenUrl(uri); }

// The toggles take their values before the popup is fully shown, while clicks are connected only
// in OnShown. Each toggle is checked once here, and the callbacks rely on that.
void SettingsPopupController::OnShowing(bool) {
    if (_temperatureConfigService && temperatureToggle)
        _temperatureConfigService->CurrentTemperatureType()
            .Subscribe([this](CurrentTemperature unit) {
                temperatureToggle->IsSelected.SetValue(unit == CurrentTemperature::Celsius);
            })
            .AddTo(_disposable);
    if (_soundConfigService && musicToggle)
        _soundConfigService->IsMusicEnabled()
            .Subscribe([this](bool on) { musicToggle->IsSelected.SetValue(on); })
            .AddTo(_disposable);
    if (_soundConfigService && soundToggle)
        _soundConfigService->IsSoundsEnabled()
            .Subscribe([this](bool on) { soundToggle->IsSelected.SetValue(on); })
            .AddTo(_disposable);
}

void SettingsPopupController::OnShown(bool) {
    if (privacyButton)
        privacyButton->OnClick().Subscribe([this](Button*) { OpenPrivacyPolicy(); }).AddTo(_disposable);
    if (temperatureToggle)
        temperatureToggle->OnClick()
            .Subscribe([this](ModeToggleView*) { SwitchTemperature(); })
            .AddTo(_disposable);
    if (musicToggle)
        musicToggle->OnClick().Subscribe([this](ModeToggleView*) { SwitchMusic(); }).AddTo(_disposable);
    if (soundToggle)
        soundToggle->OnClick().Subscribe([this](ModeToggleView*) { SwitchSounds(); }).AddTo(_disposable);
}

// ---- shared close control -----------------------------------------------------------------------

void PopupCloseButtonShared::OnEnable() {
    // Clearing first keeps a single click subscription, so one click does not call OnClose twice
    // after the control is enabled again.
    _disposable.Clear();
    if (button) button->OnClick().Subscribe([this](Button*) { OnClose(); }).AddTo(_disposable);
}

void PopupCloseButtonShared::OnClose() {
    // Looks for the base type, so the same control works on any popup; with no root or no popup on
    // it, a click does nothing.
    auto* popup = root ? root->GetComponent<BasePopup>() : nullptr;
    if (popup) eng::async::Forget(popup->Hide(false));
}

// ---- opener -------------------------------------------------------------------------------------

void SettingsPopupOpenHandler::Listen(eng::rx::CompositeDisposable& group) {
    ShowOn<SettingsPopupController>(group, Command, PopupType::Settings);
}

} // namespace game
