/*
 * Drives the HUD clock and the HUD's command buttons. Each time value from the location's time
 * service rewrites the label and picks the sprite of the schedule phase it falls in. The buttons
 * send their command on the UI input bus when clicked, and the feature variant also shows or hides
 * its own object as its feature becomes available or not.
 */
#include "game/ui/indicators/hud/HudClock.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/indicators/hud/HudCounters.h"

namespace game {

void TimeIndicatorHandler::Construct(std::shared_ptr<ILocationTimeService> locationTimeService,
                                     std::shared_ptr<const LocationConfig> locationConfig) {
    _disposable.Dispose();
    _locationTimeService = std::move(locationTimeService);
    _locationConfig = std::move(locationConfig);
    if (!_locationTimeService) return;
    // The configuration is stored before this point because UpdateTime reads it, and a
    // subscription may deliver the current time at once.
    _disposable =
        _locationTimeService->Value().Subscribe([this](const eng::DateTime& time) { UpdateTime(time); });
}

std::string TimeIndicatorHandler::TimeText(const eng::DateTime& dateTime) {
    // Two digits each, padded with zeros: 7:05 is written "07:05".
    return Formatter::Format("{0:00}:{1:00}", dateTime.Hour(), dateTime.Minute());
}

void TimeIndicatorHandler::UpdateTime(const eng::DateTime& dateTime) {
    // Written before the schedule is looked up, so the clock runs even without one.
    HudText::Write(timeLabel.Get(), TimeText(dateTime));
    const MainScheduleConfigSO* schedule = _locationConfig ? _locationConfig->MainScheduleConfig() : nullptr;
    if (!schedule) return;
    const auto minute = static_cast<float>(dateTime.TimeOfDay().TotalMinutes());
    // Phases are tested in minutes since midnight, 06:30 being 390. The first one in range wins;
    // when none is, the present sprite stays.
    for (const MainSchedulePhaseConfig& entry : schedule->phases)
        if (entry.IsInRange(minute)) {
            SetImage(entry.phase);
            return;
        }
}

void TimeIndicatorHandler::SetImage(MainSchedulePhaseTypes phase) {
    for (const PhaseImage& entry : _assignment)
        if ((entry.Phase & phase) != MainSchedulePhaseTypes::None) {
            if (eng::Image* image = _imageComponent.Get()) image->SetSprite(entry.Sprite);
            return;
        }
}

// The callback owns a copy of the command taken here, so it does not depend on this component's
// fields when a click comes.
void HudCommandButton::Start() {
    _click.Dispose();
    // To SchedulerPopupHandler, SettingsPopupOpenHandler, OpenTaskPopupHandler or ExpeditionPopupHandler.
    if (Button* button = timeButton.Get())
        _click = button->OnClick().Subscribe(
            [command = std::string(_command)](Button*) { UiInputBus::Send(command); });
}

void HudCommandButton::OnDestroy() { _click.Dispose(); }

void FeatureHudCommandButton::Construct(std::shared_ptr<IAvailableFeature> availableFeature) {
    _disposable.Dispose();
    _availableFeature = std::move(availableFeature);
    if (!_availableFeature) return;
    // Hiding the object does not end this subscription, which lasts until OnDestroy or the next
    // Construct, so the button can show itself again.
    _disposable = _availableFeature->IsAvailable(_feature)->Subscribe(
        [this](bool available) { gameObject().SetActive(available); });
}

void FeatureHudCommandButton::OnDestroy() {
    _disposable.Dispose();
    // The base must be called as well, as it releases the click subscription.
    HudCommandButton::OnDestroy();
}

} // namespace game
