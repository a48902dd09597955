/*
 * Turns constructor arguments into the answers ISoundConfig asks for. The base class keeps the
 * key, category and instance count, while the three final classes differ in which override flag
 * they raise and in the volume or settings that go with it; no class here raises both flags.
 * Shorter constructors delegate to the fullest one, filling in the default count and an empty
 * category. Arguments are stored as given, without range checks.
 */
#pragma once
// Sound configurations built in code, for sounds that have no designer asset. Without a count they
// allow MaxInstanceSoundCount instances at once; without a mixer key they play in the category
// with the empty name.
//
//   AudioManager::Play("sfx/click", std::make_shared<CustomVolumeSoundConfigData>("click", 0.4f));
#include <string>
#include <utility>

#include "game/services/audio/ISoundConfig.h"

namespace game {

class BaseSoundConfigData : public ISoundConfig {
public:
    static constexpr int MaxInstanceSoundCount = 2;

    // Not part of ISoundConfig, so code holding only that interface cannot read it.
    std::string Key;

    [[nodiscard]] std::string CategoryKey() const override { return _categoryKey; }
    [[nodiscard]] int MaxInstances() const override { return _maxInstances; }

protected:
    BaseSoundConfigData(std::string key, int maxCount, std::string mixerKey)
        : Key(std::move(key)), _categoryKey(std::move(mixerKey)), _maxInstances(maxCount) {}

private:
    std::string _categoryKey;
    int _maxInstances;
};

// Raises neither flag, so MaxVolume and CustomConfig return neutral values: full volume and null.
class DefaultSoundConfigData final : public BaseSoundConfigData {
public:
    // Gives an empty key, two instances and the empty category, by way of the next constructor.
    DefaultSoundConfigData() : DefaultSoundConfigData(MaxInstanceSoundCount) {}
    explicit DefaultSoundConfigData(int maxCount) : BaseSoundConfigData({}, maxCount, {}) {}
    DefaultSoundConfigData(std::string key, int maxCount, std::string mixerKey)
        : BaseSoundConfigData(std::move(key), maxCount, std::move(mixerKey)) {}

    [[nodiscard]] bool OverrideVolume() const override { return false; }
    [[nodiscard]] bool OverrideConfig() const override { return false; }
    [[nodiscard]] float MaxVolume() const override { return 1; }
    [[nodiscard]] const SoundPlayConfig* CustomConfig() const override { return nullptr; }
};

class CustomVolumeSoundConfigData final : public BaseSoundConfigData {
public:
    // ("click", 0.4f) becomes ("click", 2, "", 0.4f): two instances at once, the empty category
    // and a volume of 0.4.
    CustomVolumeSoundConfigData(std::string key, float maxVolume)
        : CustomVolumeSoundConfigData(std::move(key), MaxInstanceSoundCount, {}, maxVolume) {}
    CustomVolumeSoundConfigData(std::string key, int maxCount, float maxVolume)
        : CustomVolumeSoundConfigData(std::move(key), maxCount, {}, maxVolume) {}
    CustomVolumeSoundConfigData(std::string key, int maxCount, std::string mixerKey, float maxVolume)
        : BaseSoundConfigData(std::move(key), maxCount, std::move(mixerKey)), _maxVolume(maxVolume) {}

    [[nodiscard]] bool OverrideVolume() const override { return true; }
    [[nodiscard]] bool OverrideConfig() const override { return false; }
    [[nodiscard]] float MaxVolume() const override { return _maxVolume; }
    [[nodiscard]] const SoundPlayConfig* CustomConfig() const override { return nullptr; }

private:
    float _maxVolume;
};

class CustomSoundConfigData final : public BaseSoundConfigData {
public:
    CustomSoundConfigData(std::string key, SoundPlayConfig soundPlayConfig)
        : CustomSoundConfigData(std::move(key), MaxInstanceSoundCount, {}, soundPlayConfig) {}
    CustomSoundConfigData(std::string key, int maxCount, SoundPlayConfig soundPlayConfig)
        : CustomSoundConfigData(std::move(key), maxCount, {}, soundPlayConfig) {}
    CustomSoundConfigData(std::string key, int maxCount, std::string mixerKey,
                          SoundPlayConfig soundPlayConfig)
        : BaseSoundConfigData(std::move(key), maxCount, std::move(mixerKey)),
          _soundPlayConfig(soundPlayConfig) {}

    [[nodiscard]] bool OverrideVolume() const override { return false; }
    [[nodiscard]] bool OverrideConfig() const override { return true; }
    // Fixed at 1 whatever the settings hold: with a soundPlayConfig volume of 0.3 this still
    // returns 1, and the 0.3 is reached through CustomConfig.
    [[nodiscard]] float MaxVolume() const override { return 1; }
    // Points into this object, so the pointer is valid only as long as the configuration lives.
    [[nodiscard]] const SoundPlayConfig* CustomConfig() const override { return &_soundPlayConfig; }

private:
    SoundPlayConfig _soundPlayConfig;
};

} // namespace game
