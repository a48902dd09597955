#pragma once
// The designer asset of one sound: its name, its category, its clip, its instance limit and how it
// overrides the default play settings.
#include <string>
#include <utility>

#include "game/services/audio/ISoundConfig.h"

namespace game {

// A reference to an audio clip asset by its asset GUID (the clip's address).
class AudioReference {
public:
    AudioReference() = default;
    explicit AudioReference(std::string assetGuid) : _assetGuid(std::move(assetGuid)) {}
    [[nodiscard]] const std::string& AssetGUID() const { return _assetGuid; }

private:
    std::string _assetGuid;
};

class SoundConfig final : public ISoundConfig, public ISoundGuiProvider {
public:
    std::string name; // the asset's own name: the sound's name
    std::string mixerKey;
    int maxInstancesCount = 5;
    AudioReference reference;
    OverrideSoundConfigType overrideSoundConfigType = OverrideSoundConfigType::Default;
    float volume = 1;
    SoundPlayConfig soundPlayConfig;

    [[nodiscard]] std::string CategoryKey() const override { return mixerKey; }
    [[nodiscard]] bool OverrideVolume() const override {
        return overrideSoundConfigType == OverrideSoundConfigType::CustomVolume;
    }
    [[nodiscard]] bool OverrideConfig() const override {
        return overrideSoundConfigType == OverrideSoundConfigType::FullCustom;
    }
    [[nodiscard]] int MaxInstances() const override { return maxInstancesCount; }
    [[nodiscard]] float MaxVolume() const override { return volume; }
    [[nodiscard]] const SoundPlayConfig* CustomConfig() const override { return &soundPlayConfig; }
    [[nodiscard]] std::string AudioGuid() const override { return reference.AssetGUID(); }
};

} // namespace game
