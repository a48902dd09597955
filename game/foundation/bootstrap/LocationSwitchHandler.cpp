/*
 * Restores the saved location key on construction, replaces an unusable one with the default, and
 * from then on saves each new value. Requests made through SetLocation reach the storage by way of
 * the reactive property, not directly.
 */
#include "game/foundation/bootstrap/LocationSwitchHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/foundation/data/StoredText.h"

namespace game {

LocationSwitchHandler::LocationSwitchHandler(std::shared_ptr<const LocationSceneSettings> settings,
                                             std::shared_ptr<IDataManager> data)
    : _settings(std::move(settings)), _data(std::move(data)) {
    const std::string& defaultLocation = _settings->DefaultLocation();
    const StoredText stored = StoredText::Read(*_data, Key);
    std::string key = stored.kind == StoredText::Kind::Text ? stored.text : defaultLocation;
    // A stored key that names no scene would leave the player behind the overlay for ever.
    std::string fault;
    if (stored.kind == StoredText::Kind::WrongKind) fault = StoredText::WrongKindReason;
    // The default key is exempt even when it has no scene, since falling back would only give the
    // same key; TB reports that case on its overlay.
    if (stored.kind == StoredText::Kind::Text && !_settings->GetDataByKey(key) && key != defaultLocation)
        fault = "location '" + eng::Excerpt(key) + "' has no scene";
    if (!fault.empty()) {
        eng::Log::Error("Saved location {0} cannot be read ({1}); copied to {0}{2}, loading the default "
                        "location '{3}'",
                        Key, fault, StoredText::CorruptSuffix, defaultLocation);
        StoredText::CopyAside(*_data, Key, stored.text);
        key = defaultLocation;
    }
    _actualLocationKey.SetValue(key);
    // Subscribing delivers the current key at once, so the key chosen above is saved immediately.
    // After a fallback this overwrites the bad entry, which is why CopyAside must run earlier.
    _actualLocationKey.Subscribe([this](const std::string& value) { _data->SetString(Key, value); })
        .AddTo(_disposables);
}

void LocationSwitchHandler::SetLocation(const std::string& key) {
    if (!_settings->GetDataByKey(key)) return;
    _actualLocationKey.SetValue(key);
}

} // namespace game
