#pragma once
// The colonists' statuses and what each does to them.
#include <string>
#include <tuple>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/AssetRef.h"

namespace game {

// Designer asset: one status.
struct StatusConfig {
    std::string Name; // the status's key in the affector tables
    std::string Description;
    float AffectMovement = 0;    // factor on walking speed
    float AffectManufacture = 0; // factor on the workplace's output
    std::string IndicatorGUID;   // address of the status indicator's template
};

// Designer asset.
struct StatusesContainer {
    AssetRef<StatusConfig> Frozen;
    AssetRef<StatusConfig> Starving;
    AssetRef<StatusConfig> CriticalStarving;
};

} // namespace game

template <> struct eng::json::Codec<game::StatusConfig> {
    using T = game::StatusConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("Name", &T::Name), Field("Description", &T::Description),
        Field("AffectMovement", &T::AffectMovement), Field("AffectManufacture", &T::AffectManufacture),
        Field("IndicatorGUID", &T::IndicatorGUID));
};

template <> struct eng::json::Codec<game::StatusesContainer> {
    using T = game::StatusesContainer;
    static constexpr auto Fields =
        std::make_tuple(Field("Frozen", &T::Frozen), Field("Starving", &T::Starving),
                        Field("CriticalStarving", &T::CriticalStarving));
};
