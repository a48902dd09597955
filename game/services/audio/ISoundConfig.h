#pragma once
// What a playing sound needs to know of its configuration, whether it comes from a designer asset
// (SoundConfig) or is built in code (SoundConfigData.h).
#include <string>

#include "game/services/audio/SoundPlayConfig.h"

namespace game {

class ISoundConfig {
public:
    virtual ~ISoundConfig() = default;

    // The category (mixer group) the sound plays in; empty for the uncategorised entry.
    [[nodiscard]] virtual std::string CategoryKey() const = 0;
    // The sound plays at MaxVolume with otherwise default settings.
    [[nodiscard]] virtual bool OverrideVolume() const = 0;
    // The sound plays with CustomConfig.
    [[nodiscard]] virtual bool OverrideConfig() const = 0;
    // How many instances of this sound may play at once.
    [[nodiscard]] virtual int MaxInstances() const = 0;
    [[nodiscard]] virtual float MaxVolume() const = 0;
    // Null when there is none.
    [[nodiscard]] virtual const SoundPlayConfig* CustomConfig() const = 0;
};

class ISoundGuiProvider {
public:
    virtual ~ISoundGuiProvider() = default;
    // The address under which the clip is loaded.
    [[nodiscard]] virtual std::string AudioGuid() const = 0;
};

} // namespace game
