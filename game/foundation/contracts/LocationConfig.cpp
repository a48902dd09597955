#include "game/foundation/contracts/LocationConfig.h"

namespace game {

std::set<std::string> LocationConfig::Boards() const {
    std::set<std::string> boards;
    if (!locationState) return boards;
    for (const BuildingsStateConfig& building : locationState->Buildings())
        boards.insert(building.BoardId());
    return boards;
}

} // namespace game
