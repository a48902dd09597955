#pragma once
// The base of the location's level sums: in each frame in which its trigger component of some
// building was added or replaced, the level of every member of its group is added up, once, and
// the location entity's sum component TSum is replaced with the total (also when unchanged).
// Nothing happens without a location entity.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

namespace game {

template <class TSum> class BuildingLevelSumSystem : public CustomReactiveSystem<BuildingEntity> {
protected:
    using LevelOf = int (*)(const BuildingEntity& building);

    BuildingLevelSumSystem(Contexts& contexts, int trigger, const eng::ecs::Matcher& counted, LevelOf level)
        : CustomReactiveSystem(BuildingContextOf(contexts), trigger), _location(LocationContextOf(contexts)),
          _buildings(BuildingContextOf(contexts).GetGroup(counted)), _level(level) {}

    void Execute(const std::vector<BuildingEntity*>&) override {
        LocationEntity* location = _location.GetLocationEntity();
        if (!location) return;
        // Summed wide and held to the int range: levels come from saved progress.
        int64_t sum = 0;
        _buildings.GetEntities(_buffer);
        for (const BuildingEntity* building : _buffer)
            sum += _level(*building);
        location->Replace<TSum>(static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
    }

private:
    LocationContext& _location;
    eng::ecs::TypedGroup<BuildingEntity>& _buildings;
    LevelOf _level;
    std::vector<BuildingEntity*> _buffer;
};

} // namespace game
