#pragma once
// The settlement's air temperature over the day and the furnace's burn mode.
//
// TemperatureCalculateSystem, every frame, for each location entity with TemperatureConfig and
// CurrentTime: the minute of the day (hours x 60 + minutes, seconds dropped) picks the first period
// of the table, in list order, whose range holds it; Temperature is set to that period's calm
// temperature for the burn mode (ActualBurnMode, None when absent: t0, Mode1: t1, Mode2: t2). It is
// replaced only when it changes, or when colonists joined or left the ones with a temperature of
// their own (so a new or loaded colonist takes the air's temperature in its first frame, as every
// colonist copies the location's at each replace). A minute no period holds leaves Temperature as it
// was (absent stays absent); the location start-up warns of such gaps (UncoveredMinutes).
//
// TemperatureApplySystem, every frame, for each location entity with Temperature and
// TemperatureLink: the temperature truncated toward zero (-12.7 gives -12) is handed to the linked
// provider when it differs from the provider's value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/MinuteRange.h"
#include "game/foundation/contracts/TemperatureConfig.h"

namespace game {

class TemperatureCalculateSystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    explicit TemperatureCalculateSystem(Contexts& contexts);

    void Execute() override;

private:
    eng::ecs::TypedGroup<LocationEntity>& _locations;
    eng::ecs::TypedGroup<ColonistsStatsEntity>& _colonists;
    // Unlike any the group has, so that the first run writes.
    uint64_t _colonistsVersion = UINT64_MAX;
};

class TemperatureApplySystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    explicit TemperatureApplySystem(Contexts& contexts);

    void Execute() override;

private:
    eng::ecs::TypedGroup<LocationEntity>& _locations;
};

// The calm temperature that the location's table gives at its current time for a burn mode; none
// without a table, a time or a period that holds the minute.
[[nodiscard]] std::optional<float> TemperatureAt(const LocationEntity& location, FurnaceMode mode);

// The minutes of the day (0 to 1439) that no period of the table holds, as ranges in day order
// (a range across midnight is split at it); empty when the table covers the whole day.
[[nodiscard]] std::vector<MinuteRange> UncoveredMinutes(const TemperatureConfigSO& table);
// The ranges as "hh:mm-hh:mm", joined by ", ".
[[nodiscard]] std::string FormatMinuteRanges(const std::vector<MinuteRange>& ranges);

} // namespace game
