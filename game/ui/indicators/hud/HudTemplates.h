#pragma once
// The location's main screen: its layout (content/ui/hud/MainScreen.json) with the counters, the
// clock and the buttons, registered by address.
#include <memory>

namespace eng {
class AudioMixerGroup;
}
namespace eng::assets {
class AssetDatabase;
}

namespace game::HudTemplates {

inline constexpr const char* MainScreen = "ui/hud/MainScreen";
// The carrier of the flights to the notification cards.
inline constexpr const char* FlightCarrier = "ui/fly/ElementWrapper";
// The display information of the resources the buffer counters show.
inline constexpr const char* ResourcesContainerAddress = "common/ResourcesContainer";

// The buffers the main screen counts, by their keys in the location's buffer list.
inline constexpr const char* EnergyBuffer = "energy-buffer";
inline constexpr const char* WoodBuffer = "wood-buffer";
inline constexpr const char* FoodBuffer = "food-1-buffer";
// The key under which the currency counter (the gems) is found while it is shown: the level one
// tutorial points at it.
inline constexpr const char* GoldCounterKey = "gold-hud-identifier";

// The notification cards' sounds: the daily task's for a daily task's card, the other for every
// other card, with their lengths for when a file cannot be read.
inline constexpr const char* CardSound = "audio/notifications/order_complete";
inline constexpr float CardSoundSeconds = 0.6f;
inline constexpr const char* DailyCardSound = "audio/notifications/daily_task";
inline constexpr float DailyCardSoundSeconds = 0.5f;

// The cards' sounds play through cardSounds (none: unmixed).
void Register(eng::assets::AssetDatabase& assets, std::shared_ptr<eng::AudioMixerGroup> cardSounds = nullptr);

} // namespace game::HudTemplates
