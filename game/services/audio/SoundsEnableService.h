#pragma once
// The sound and music switches kept in the device storage as 1 (on) or 0 (off). An absent value
// reads as on, any stored value other than 1 as off; every value a switch takes, the first one
// included, is written back and flushed at once.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/data/IDataManager.h"
#include "game/services/audio/ISoundsEnableService.h"

namespace game {

class SoundsEnableService final : public ISoundsEnableService, public eng::di::IInitializable {
public:
    static constexpr const char* SoundsKey = "sounds_enabled";
    static constexpr const char* MusicKey = "music_enabled";

    using Inject = eng::di::Deps<IDataManager>;
    explicit SoundsEnableService(std::shared_ptr<IDataManager> data);

    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsSoundsEnabled() override { return _isSoundsEnabled; }
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsMusicEnabled() override { return _isMusicEnabled; }

    // Nothing more: the switches are ready once the service exists.
    void Initialize() override {}

private:
    [[nodiscard]] eng::rx::Subscription WriteTo(eng::rx::ReactiveProperty<bool>& property, const char* key);

    std::shared_ptr<IDataManager> _data;
    eng::rx::ReactiveProperty<bool> _isSoundsEnabled;
    eng::rx::ReactiveProperty<bool> _isMusicEnabled;
    eng::rx::Subscription _soundsWriter;
    eng::rx::Subscription _musicWriter;
};

} // namespace game
