/*
 * Pairs plain data structs with the codecs that map them to JSON. A container is a list of
 * entries, and its codec relies on the entry's own codec for each one.
 */
#pragma once
// The settlement's resources with their title and icons, for the resource indicators.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

struct ResourceInfo {
    std::string key;
    std::string titleKey;
    TemplateReference smallIcon;
    TemplateReference mediumIcon;
};

// Designer asset.
struct ResourcesContainer {
    // Nothing here keeps the keys unique or sorted.
    std::vector<ResourceInfo> items;
};

} // namespace game

template <> struct eng::json::Codec<game::ResourceInfo> {
    using T = game::ResourceInfo;
    // The quoted names are the asset format: changing one stops existing assets from matching,
    // while a C++ member can be renamed freely.
    static constexpr auto Fields =
        std::make_tuple(Field("key", &T::key), Field("titleKey", &T::titleKey),
                        Field("smallIcon", &T::smallIcon), Field("mediumIcon", &T::mediumIcon));
};

template <> struct eng::json::Codec<game::ResourcesContainer> {
    static constexpr auto Fields = std::make_tuple(Field("items", &game::ResourcesContainer::items));
};
