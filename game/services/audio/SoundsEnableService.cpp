/*
 * Reads both switches from storage, then subscribes a writer to each so that changes are saved.
 */
#include "game/services/audio/SoundsEnableService.h"

#include <utility>

namespace game {

SoundsEnableService::SoundsEnableService(std::shared_ptr<IDataManager> data)
    : _data(std::move(data)), _isSoundsEnabled(_data->GetInt(SoundsKey, 1) == 1),
      _isMusicEnabled(_data->GetInt(MusicKey, 1) == 1) {
    _soundsWriter = WriteTo(_isSoundsEnabled, SoundsKey);
    _musicWriter = WriteTo(_isMusicEnabled, MusicKey);
}

eng::rx::Subscription SoundsEnableService::WriteTo(eng::rx::ReactiveProperty<bool>& property,
                                                   const char* key) {
    // The lambda holds its own share of the data manager, so it does not reach back into this
    // service.
    return property.Subscribe([data = _data, key](const bool& on) { data->SetInt(key, on ? 1 : 0, true); });
}

} // namespace game
