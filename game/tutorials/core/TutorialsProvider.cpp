/*
 * Resolves a tutorial key in two steps, to an address through the designer dictionary and then to
 * a template through the registry.
 */
#include "game/tutorials/core/TutorialsProvider.h"

#include "engine/core/Log.h"

namespace game {

std::shared_ptr<const PrefabTemplate> TutorialsProvider::GetHandlerPrefab(std::string_view key) const {
    if (!tutorialHandlers) {
        eng::Log::Error(NullProviderError);
        return nullptr;
    }
    // The dictionary's default comparator has no string_view lookup, so the key is copied.
    const auto entry = tutorialHandlers->find(std::string(key));
    if (entry == tutorialHandlers->end()) return nullptr;
    auto prefab = PrefabTemplate::FromRegistry(entry->second.AssetGUID());
    if (!prefab) {
        eng::Log::Warning("The tutorial '{0}' has no handler in this build (nothing is registered at '{1}')",
                          key, entry->second.AssetGUID());
        return nullptr;
    }
    return prefab;
}

} // namespace game
