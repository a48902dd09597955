#pragma once
// The kitchen's seats, and the field-less upgrade configuration asset of the building tooling.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

struct KitchenConfig {
    [[nodiscard]] const std::vector<std::string>& SitPlaces() const { return sitPlaces; }

    std::vector<std::string> sitPlaces;
};

struct UpgradeConfig {};

} // namespace game

template <> struct eng::json::Codec<game::KitchenConfig> {
    static constexpr auto Fields = std::make_tuple(Field("sitPlaces", &game::KitchenConfig::sitPlaces));
};

template <> struct eng::json::Codec<game::UpgradeConfig> {
    static constexpr auto Fields = std::make_tuple();
};
