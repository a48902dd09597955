#pragma once
// The designer data the game cannot start without, checked before the first scene: the scenes of
// the locations, the reward icons, the colonists' statuses, every registered layout (popups,
// panels, indicators, tutorial views) and the configuration of each location, with the files it
// refers to and those its scene reads (colonists, bear, waypoints, expeditions, picture, marks,
// walkable ground).
//
//   const std::string error = StartupContent::Check(assets);   // empty when all of it loads
//
// Every fault is an error line naming the file and the member (the asset database's own line for a
// file that does not load); Check gives back the first of them. Optional data (the boards, their
// elements and generators) is not checked here: a board that does not load is not opened.
#include <string>

#include "engine/assets/AssetDatabase.h"

namespace game {

class StartupContent {
public:
    [[nodiscard]] static std::string Check(eng::assets::AssetDatabase& assets);

    static constexpr const char* RewardIconsAddress = "common/RewardIconsProvider";
    static constexpr const char* StatusesAddress = "common/StatusesContainer";
    // The address of a location's configuration: its key + this.
    static constexpr const char* LocationConfigSuffix = "/LocationConfig";
};

} // namespace game
