#include "game/foundation/bootstrap/LocationSwitchHandler.h"

#include "engine/core/Log.h"

namespace game {

LocationSwitchHandler::LocationSwitchHandler(std::shared_ptr<const LocationSceneSettings> settings,
                                             std::shared_ptr<IDataManager> data)
    : _settings(std::move(settings)), _data(std::move(data)) {
    std::string key = _data->GetString(Key, _settings->DefaultLocation());
    // A stored key that names no scene would leave the player behind the overlay for ever.
    if (!_settings->GetDataByKey(key) && key != _settings->DefaultLocation()) {
        eng::Log::Warning("Location '{0}' has no scene; loading the default location '{1}'", key,
                          _settings->DefaultLocation());
        key = _settings->DefaultLocation();
    }
    _actualLocationKey.SetValue(key);
    _actualLocationKey.Subscribe([this](const std::string& value) { _data->SetString(Key, value); })
        .AddTo(_disposables);
}

void LocationSwitchHandler::SetLocation(const std::string& key) {
    if (!_settings->GetDataByKey(key)) return;
    _actualLocationKey.SetValue(key);
}

} // namespace game
