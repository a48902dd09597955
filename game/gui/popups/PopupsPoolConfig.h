#pragma once
// Designer data (content/gui/PopupsPool.json): the popup pool's entry for each PopupType the game
// opens, and the controller's default sorting layer.
//
//   { "$asset": "PopupsPoolConfig", "defaultSortingLayerName": "Default",
//     "popups": [ { "type": 100, "template": "ui/popups/RewardFlyPopup",
//                   "fillOnInit": false, "minCount": 0, "maxCount": 1, "deltaAdd": 1 } ] }
//
// "type" is the PopupType's value; "template" the address of the popup's template (a layout
// registered with its behaviour, game/gui/layout/LayoutTemplates.h).
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/IPopup.h"

namespace game {

struct PopupsPoolConfig {
    struct Entry {
        PopupType type = PopupType::None;
        std::string templateAddress;
        bool fillOnInit = false;
        int minCount = 0;
        int maxCount = 1;
        int deltaAdd = 1;
    };

    static constexpr const char* Address = "gui/PopupsPool";

    std::string defaultSortingLayerName = "Default";
    std::vector<Entry> popups;
};

} // namespace game

template <> struct eng::json::Codec<game::PopupsPoolConfig::Entry> {
    using E = game::PopupsPoolConfig::Entry;
    static constexpr auto Fields = std::make_tuple(
        Field("type", &E::type), Field("template", &E::templateAddress), Field("fillOnInit", &E::fillOnInit),
        Field("minCount", &E::minCount), Field("maxCount", &E::maxCount), Field("deltaAdd", &E::deltaAdd));
};

template <> struct eng::json::Codec<game::PopupsPoolConfig> {
    static constexpr auto Fields =
        std::make_tuple(Field("defaultSortingLayerName", &game::PopupsPoolConfig::defaultSortingLayerName),
                        Field("popups", &game::PopupsPoolConfig::popups));
};
