/*
 * Finds a building's icon by scanning the list in order, so a later entry with a duplicate key is
 * never reached.
 */
#include "game/foundation/contracts/LocationUiConfig.h"

namespace game {

bool LocationUiConfig::TryGetLocationIcon(const std::string& buildingKey, std::string& guid) const {
    guid.clear();
    for (const IconsData& data : icons)
        if (data.key == buildingKey) {
            guid = data.IconGuid();
            return true;
        }
    return false;
}

} // namespace game
