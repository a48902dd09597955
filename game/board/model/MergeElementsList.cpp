#include "game/board/model/MergeElementsList.h"

#include "engine/core/Log.h"

namespace game {

std::map<std::string, std::vector<std::string>> MergeElementsList::ElementsByGenerator() const {
    std::map<std::string, std::vector<std::string>> byElement;
    for (const ElementInfo& info : elementsByGenerator)
        if (!byElement.emplace(info.ElementId, info.Generators).second)
            eng::Log::Error("Merge elements list: element {0} is listed twice by generator", info.ElementId);
    return byElement;
}

} // namespace game
