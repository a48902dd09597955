/*
 * Loads the labelled chains once, at construction, and answers each lookup by scanning them in
 * order.
 */
#include "game/board/model/ElementsChainProvider.h"

#include "engine/json/Serializer.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

ElementsChainProvider::ElementsChainProvider(std::shared_ptr<eng::assets::AssetDatabase> assets)
    : _chains(ConfigLoader::LoadAllWithLabel<ElementsChain>(*assets, Label)) {}

// An element listed in two chains gives the one loaded first; null when none holds it.
std::shared_ptr<const ElementsChain> ElementsChainProvider::FindChain(std::string_view elementId) const {
    for (const auto& chain : _chains)
        if (chain->Contains(elementId)) return chain;
    return nullptr;
}

} // namespace game
