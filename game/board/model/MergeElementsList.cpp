#include "game/board/model/MergeElementsList.h"

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace game {

// The two catalogues and the elements and generators they refer to are read here for all the loads.
template std::shared_ptr<const MergeElementsList>
ConfigLoader::Load<MergeElementsList>(eng::assets::AssetDatabase& assets, std::string_view address);
template std::shared_ptr<const GeneratorsList>
ConfigLoader::Load<GeneratorsList>(eng::assets::AssetDatabase& assets, std::string_view address);

std::map<std::string, std::vector<std::string>> MergeElementsList::ElementsByGenerator() const {
    std::map<std::string, std::vector<std::string>> byElement;
    for (const ElementInfo& info : elementsByGenerator)
        if (!byElement.emplace(info.ElementId, info.Generators).second)
            eng::Log::Error("Merge elements list: element {0} is listed twice by generator", info.ElementId);
    return byElement;
}

} // namespace game
