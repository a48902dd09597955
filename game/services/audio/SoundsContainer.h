#pragma once
// The designer asset that lists the game's sounds and their categories. A category is a mixer
// group with a limit on how many of its sounds play at once; the category with the empty name
// serves sounds without one.
//
// Lookups build their tables on first use and keep them. Sounds are found by asset name first,
// then by clip GUID; where names (or GUIDs) repeat, the first configuration in the list wins.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "game/services/audio/SoundConfig.h"

namespace game {

class ICategoryConfig {
public:
    virtual ~ICategoryConfig() = default;
    [[nodiscard]] virtual const std::string& Category() const = 0;
    // The group its sounds play through; null plays them on the default output.
    [[nodiscard]] virtual const std::shared_ptr<eng::AudioMixerGroup>& AudioMixerGroup() const = 0;
    // How many sounds of the category may play at once.
    [[nodiscard]] virtual int MaxInstances() const = 0;
};

class MixerData final : public ICategoryConfig {
public:
    std::string category;
    std::shared_ptr<eng::AudioMixerGroup> audioMixerGroup;
    int maxInstances = 0;
    // In the designer's file the group is named by its mixer ("sounds", "ui", "music", see
    // SoundMixers); the group is taken from that mixer when the container is made for the game.
    std::string mixerName;

    [[nodiscard]] const std::string& Category() const override { return category; }
    [[nodiscard]] const std::shared_ptr<eng::AudioMixerGroup>& AudioMixerGroup() const override {
        return audioMixerGroup;
    }
    [[nodiscard]] int MaxInstances() const override { return maxInstances; }
};

// A grouping of configurations for editing; nothing reads it at run time.
struct ConfigsEditorView {
    std::string name;
    std::vector<std::shared_ptr<SoundConfig>> configs;
};

class SoundsContainer {
public:
    std::vector<MixerData> mixers;
    std::vector<std::shared_ptr<SoundConfig>> soundConfigs;
    std::vector<ConfigsEditorView> configs;

    // The configuration whose asset name is key, else the one whose clip GUID is key, else null.
    [[nodiscard]] std::shared_ptr<const SoundConfig> GetOrCreate(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<const SoundConfig> GetConfig(std::string_view key) const {
        return GetOrCreate(key);
    }

    // A blank key (empty or white space) gives the entry with the empty category; otherwise the
    // entry of that category, or null. A category listed twice keeps its first entry (with an
    // error line when the table is built).
    [[nodiscard]] const ICategoryConfig* GetOrCreateCategory(std::string_view key) const;
    [[nodiscard]] const ICategoryConfig* GetCategoryConfig(std::string_view key) const {
        return GetOrCreateCategory(key);
    }

private:
    using ConfigTable = std::map<std::string, std::shared_ptr<const SoundConfig>, std::less<>>;

    mutable std::optional<ConfigTable> _configByGuid;
    mutable std::optional<ConfigTable> _configByKey;
    mutable std::optional<std::map<std::string, MixerData, std::less<>>> _categoryConfigs;
};

} // namespace game
