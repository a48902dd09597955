#pragma once
// One location as its designers describe it: its id (which forms the location's storage keys),
// resource buffers, day length and lights, buildings, day schedule, star thresholds, the counts
// of the first visit and the work queue. Nearly every location service reads it; several
// installers take the location id from it while binding.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/AssetRef.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/contracts/LocationTimeConfig.h"
#include "game/foundation/contracts/LocationUiConfig.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"

namespace game {

// Designer asset.
struct LocationConfig {
    [[nodiscard]] const std::string& LocationId() const { return locationId; }
    [[nodiscard]] const std::string& LocationTitle() const { return locationTitle; }
    [[nodiscard]] const game::ResourcesBufferContainer* ResourcesBufferContainer() const {
        return resourcesBufferContainer.Get();
    }
    // The time asset's configuration, null without a time asset.
    [[nodiscard]] const game::LocationTimeConfig* LocationTimeConfig() const {
        return locationTimeConfigSo ? &locationTimeConfigSo->config : nullptr;
    }
    [[nodiscard]] const BuildingsConfig* BuildingConfig() const { return locationState.Get(); }
    [[nodiscard]] const game::LocationUiConfig* LocationUiConfig() const { return locationUiConfig.Get(); }
    [[nodiscard]] const MainScheduleConfigSO* MainScheduleConfig() const { return mainScheduleConfig.Get(); }
    // Ascending thresholds of the star progress; one entry per star.
    [[nodiscard]] const std::vector<int>& Stars() const { return stars; }
    [[nodiscard]] const std::vector<BufferConfig>& InitialResourcesCount() const {
        return initialResourcesCount;
    }
    [[nodiscard]] const std::vector<std::string>& WorkQueue() const { return workQueue; }

    // A new set of the board ids of all the buildings (a board named by several buildings once).
    [[nodiscard]] std::set<std::string> Boards() const;

    std::string locationId;
    std::string locationTitle;
    AssetRef<game::ResourcesBufferContainer> resourcesBufferContainer;
    AssetRef<LocationTimeConfigSO> locationTimeConfigSo;
    AssetRef<BuildingsConfig> locationState;
    AssetRef<game::LocationUiConfig> locationUiConfig;
    AssetRef<MainScheduleConfigSO> mainScheduleConfig;
    std::vector<int> stars;
    std::vector<BufferConfig> initialResourcesCount;
    std::vector<std::string> workQueue;
};

} // namespace game

template <> struct eng::json::Codec<game::LocationConfig> {
    using T = game::LocationConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("locationId", &T::locationId), Field("locationTitle", &T::locationTitle),
        Field("resourcesBufferContainer", &T::resourcesBufferContainer),
        Field("locationTimeConfigSo", &T::locationTimeConfigSo), Field("locationState", &T::locationState),
        Field("locationUiConfig", &T::locationUiConfig), Field("mainScheduleConfig", &T::mainScheduleConfig),
        Field("stars", &T::stars), Field("initialResourcesCount", &T::initialResourcesCount),
        Field("workQueue", &T::workQueue));
};
