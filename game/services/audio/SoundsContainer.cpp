/*
 * Finds sounds and categories through tables filled from the public lists. A sound lookup fills
 * both the GUID and the name table, a category lookup its own. Entries added to the lists after
 * that are not found, so the lists must be complete before the first lookup.
 */
#include "game/services/audio/SoundsContainer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace game {
namespace {

bool IsBlank(std::string_view text) {
    // True for empty text as well; the unsigned char keeps std::isspace defined for bytes above
    // 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::shared_ptr<const SoundConfig> SoundsContainer::GetOrCreate(std::string_view key) const {
    if (!_configByGuid) {
        _configByGuid.emplace();
        for (const auto& config : soundConfigs)
            if (config) _configByGuid->try_emplace(config->AudioGuid(), config);
    }
    if (!_configByKey) {
        _configByKey.emplace();
        for (const auto& config : soundConfigs)
            if (config) _configByKey->try_emplace(config->name, config);
    }
    if (const auto byKey = _configByKey->find(key); byKey != _configByKey->end()) return byKey->second;
    if (const auto byGuid = _configByGuid->find(key); byGuid != _configByGuid->end()) return byGuid->second;
    return nullptr;
}

const ICategoryConfig* SoundsContainer::GetOrCreateCategory(std::string_view key) const {
    if (!_categoryConfigs) {
        _categoryConfigs.emplace();
        for (const MixerData& mixer : mixers)
            if (!_categoryConfigs->try_emplace(mixer.category, mixer).second)
                eng::Log::Error(
                    "SoundsContainer: the category '{0}' is listed twice; the first entry is used",
                    mixer.category);
    }
    const std::string_view category = IsBlank(key) ? std::string_view() : key;
    const auto it = _categoryConfigs->find(category);
    // The pointer leads into the table's own copy of the entry and stays valid while the table
    // does.
    return it == _categoryConfigs->end() ? nullptr : &it->second;
}

} // namespace game
