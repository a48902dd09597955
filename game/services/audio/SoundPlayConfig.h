#pragma once
// The settings a sound plays with, copied onto the audio source that plays it.
namespace game {

struct SoundPlayConfig {
    bool loop = false;
    int priority = 128;
    float volume = 1; // 0..1
    float pitch = 1;
    float spatialBlend = 0; // 0 = 2D .. 1 = 3D
    float reverbZoneMix = 1;

    // A new record with the default values.
    [[nodiscard]] static SoundPlayConfig Default() { return {}; }
    // A copy of source, or the defaults when there is none.
    [[nodiscard]] static SoundPlayConfig CopyOf(const SoundPlayConfig* source) {
        return source ? *source : Default();
    }
    void ResetToDefault() { *this = Default(); }

    bool operator==(const SoundPlayConfig&) const = default;
};

enum class OverrideSoundConfigType { Default = 0, CustomVolume = 1, FullCustom = 2 };

} // namespace game
