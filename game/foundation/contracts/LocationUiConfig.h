#pragma once
// The icons of the location's buildings, for popups, indicators, order cards and notifications.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

struct IconsData {
    std::string key;        // the building key
    TemplateReference icon; // a building indicator template

    [[nodiscard]] const std::string& IconGuid() const { return icon.AssetGUID(); }
};

// Designer asset.
struct LocationUiConfig {
    // The icon address of the first entry with the building key (compared byte for byte); false
    // with an empty guid when there is none.
    [[nodiscard]] bool TryGetLocationIcon(const std::string& buildingKey, std::string& guid) const;

    std::vector<IconsData> icons;
};

} // namespace game

template <> struct eng::json::Codec<game::IconsData> {
    static constexpr auto Fields =
        std::make_tuple(Field("key", &game::IconsData::key), Field("icon", &game::IconsData::icon));
};

template <> struct eng::json::Codec<game::LocationUiConfig> {
    static constexpr auto Fields = std::make_tuple(Field("icons", &game::LocationUiConfig::icons));
};
