/*
 * Loads the labelled board designs once, at construction, and finds one by searching them in list
 * order, so the first of two equal ids wins and an unknown id gives null.
 */
#include "game/board/model/BoardConfigProvider.h"

#include "engine/json/Serializer.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

BoardConfigProvider::BoardConfigProvider(std::shared_ptr<eng::assets::AssetDatabase> assets)
    : _configs(ConfigLoader::LoadAllWithLabel<BoardConfigScriptable>(*assets, Label)) {}

std::shared_ptr<const BoardConfigScriptable>
BoardConfigProvider::GetDeafultConfig(std::string_view boardId) const {
    for (const auto& config : _configs)
        if (config->BoardId == boardId) return config;
    return nullptr;
}

} // namespace game
