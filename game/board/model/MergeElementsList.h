#pragma once
// Designer catalogue lists: every element (MergeElementsList, with the generators that can
// produce each element through its chain) and every generator (GeneratorsList). Popups, panels,
// indicators, tutorials and the generator service look assets up in them by id.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/model/BaseElementsAssetReferenceList.h"
#include "game/board/model/BoardElement.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

// An element and the generator ids that reach it through a chain.
struct ElementInfo {
    std::string ElementId;
    std::vector<std::string> Generators;
};

// Designer asset: keyed by the element's ID().
class MergeElementsList final : public BaseElementsAssetReferenceList<BoardElementScriptable> {
public:
    bool TryGetConfig(const std::string& key, std::shared_ptr<const BoardElementScriptable>& config) const {
        return TryGet(key, config);
    }
    // A new dictionary from element id to its generator ids; an element id listed twice is an error
    // line and keeps its first entry.
    [[nodiscard]] std::map<std::string, std::vector<std::string>> ElementsByGenerator() const;

    std::vector<ElementInfo> elementsByGenerator;

protected:
    [[nodiscard]] std::string GetKey(const BoardElementScriptable& asset) const override {
        return asset.ID();
    }
};

// Designer asset: keyed by the generator's GeneratorID().
class GeneratorsList final : public BaseElementsAssetReferenceList<GeneratorConfigScriptable> {
public:
    // The generator asset, null when there is none with that id.
    [[nodiscard]] std::shared_ptr<const GeneratorConfigScriptable> Get(const std::string& key) const {
        std::shared_ptr<const GeneratorConfigScriptable> value;
        TryGet(key, value);
        return value;
    }

protected:
    [[nodiscard]] std::string GetKey(const GeneratorConfigScriptable& asset) const override {
        return asset.GeneratorID();
    }
};

// Made in MergeElementsList.cpp.
extern template std::shared_ptr<const MergeElementsList>
ConfigLoader::Load<MergeElementsList>(eng::assets::AssetDatabase& assets, std::string_view address);
extern template std::shared_ptr<const GeneratorsList>
ConfigLoader::Load<GeneratorsList>(eng::assets::AssetDatabase& assets, std::string_view address);

} // namespace game

template <> struct eng::json::Codec<game::ElementInfo> {
    static constexpr auto Fields = std::make_tuple(Field("ElementId", &game::ElementInfo::ElementId),
                                                   Field("Generators", &game::ElementInfo::Generators));
};
template <> struct eng::json::Codec<game::MergeElementsList> {
    static constexpr auto Fields =
        std::make_tuple(Field("elements", &game::MergeElementsList::elements),
                        Field("elementsByGenerator", &game::MergeElementsList::elementsByGenerator));
};
template <> struct eng::json::Codec<game::GeneratorsList> {
    static constexpr auto Fields = std::make_tuple(Field("elements", &game::GeneratorsList::elements));
};
