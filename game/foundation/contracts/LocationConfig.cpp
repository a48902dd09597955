#include "game/foundation/contracts/LocationConfig.h"

#include "engine/json/Serializer.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

// The location's configuration and every file it refers to are read here for all the loads.
template std::shared_ptr<const LocationConfig>
ConfigLoader::Load<LocationConfig>(eng::assets::AssetDatabase& assets, std::string_view address);

std::set<std::string> LocationConfig::Boards() const {
    std::set<std::string> boards;
    if (!locationState) return boards;
    for (const BuildingsStateConfig& building : locationState->Buildings())
        boards.insert(building.BoardId());
    return boards;
}

} // namespace game
