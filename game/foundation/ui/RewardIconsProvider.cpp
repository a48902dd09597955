/*
 * Looks up icons through an index of positions built on the first call; the getters differ only in
 * the size they return. The pointers lead into elements, so they hold only while that vector is
 * not reallocated.
 */
#include "game/foundation/ui/RewardIconsProvider.h"

#include "engine/core/Log.h"

namespace game {

const RewardIconsProvider::Icons* RewardIconsProvider::Find(const std::string& key) const {
    if (!_elements) {
        _elements.emplace();
        // Runs once: entries added or renamed after the first lookup are not indexed.
        for (size_t i = 0; i < elements.size(); ++i)
            if (!_elements->emplace(elements[i].key, i).second)
                eng::Log::Error("RewardIconsProvider: the key '{0}' has more than one entry",
                                elements[i].key);
    }
    const auto it = _elements->find(key);
    // The position is checked again because elements may have shrunk since the index was built.
    return it == _elements->end() || it->second >= elements.size() ? nullptr : &elements[it->second].icons;
}

const TemplateReference* RewardIconsProvider::GetSmall(const std::string& key) const {
    const Icons* icons = Find(key);
    return icons ? &icons->smallIcon : nullptr;
}

const TemplateReference* RewardIconsProvider::GetMedium(const std::string& key) const {
    const Icons* icons = Find(key);
    return icons ? &icons->mediumIcon : nullptr;
}

const TemplateReference* RewardIconsProvider::GetHuge(const std::string& key) const {
    const Icons* icons = Find(key);
    return icons ? &icons->hugeIcon : nullptr;
}

} // namespace game
