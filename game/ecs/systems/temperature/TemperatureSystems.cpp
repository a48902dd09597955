/*
 * Looks up the air temperature in the location's table by time of day and burn mode, stores it on
 * the location entity, and passes it on as a whole number to a linked provider.
 * TemperatureCalculateSystem writes the Temperature component through TemperatureAt and
 * TemperatureApplySystem reads it, so a new value reaches the provider in the same frame only when
 * the calculation runs first. UncoveredMinutes uses the same PeriodAt lookup as the calculation,
 * so the gaps it lists are the minutes for which TemperatureAt finds no period.
 */
#include "game/ecs/systems/temperature/TemperatureSystems.h"

#include <array>
#include <cmath>

#include "engine/core/DateTime.h"
#include "game/ecs/contexts/ColonistsStatsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

namespace {

constexpr int MinutesPerDay = 1440;

// The first period of the table that holds the minute, null when none does.
const TemperatureConfig* PeriodAt(const TemperatureConfigSO& table, int minute) {
    // Where periods overlap, the earlier one in the list wins, so the order of the table matters.
    for (const TemperatureConfig& period : table.temperatures)
        if (period.IsInRange(static_cast<float>(minute))) return &period;
    return nullptr;
}

} // namespace

TemperatureCalculateSystem::TemperatureCalculateSystem(Contexts& contexts)
    : _locations(LocationContextOf(contexts).GetGroup(LocationMatcher::AllOf(
          {LocationComponentsLookup::TemperatureConfig, LocationComponentsLookup::CurrentTime}))),
      _colonists(ColonistsStatsContextOf(contexts).GetGroup(
          ColonistsStatsMatcher::AllOf({ColonistsStatsComponentsLookup::Temperature}))) {}

void TemperatureCalculateSystem::Execute() {
    // The group's version stands in for a comparison of its members. It is read and stored once,
    // ahead of the loop, so every location in this run gets the same answer.
    const uint64_t colonistsVersion = _colonists.Members().Version();
    const bool colonistsChanged = colonistsVersion != _colonistsVersion;
    _colonistsVersion = colonistsVersion;
    _locations.GetEntities(Buffer);
    for (LocationEntity* location : Buffer) {
        const FurnaceMode mode = location->Has<ActualBurnModeComponent>()
                                     ? location->Get<ActualBurnModeComponent>().Value
                                     : FurnaceMode::None;
        const std::optional<float> temperature = TemperatureAt(*location, mode);
        if (!temperature) continue;
        // Has comes before Get, so a location without a Temperature skips the comparison and goes
        // on to its first write.
        if (!colonistsChanged && location->Has<Temperature>() &&
            location->Get<Temperature>().Value == *temperature)
            continue;
        location->Replace<Temperature>(*temperature);
    }
}

// Checks for the components itself, although the calculating system's group already requires them,
// since it can be called with any location entity.
std::optional<float> TemperatureAt(const LocationEntity& location, FurnaceMode mode) {
    if (!location.Has<TemperatureConfigComponent>() || !location.Has<CurrentTimeComponent>())
        return std::nullopt;
    const std::shared_ptr<const TemperatureConfigSO>& table =
        location.Get<TemperatureConfigComponent>().Value;
    if (!table) return std::nullopt;
    const eng::DateTime now = location.Get<CurrentTimeComponent>().Value;
    // A time of 13:45 is looked up as minute 825.
    const TemperatureConfig* period = PeriodAt(*table, now.Hour() * 60 + now.Minute());
    if (!period) return std::nullopt;
    return period->GetTemperature(mode, false);
}

TemperatureApplySystem::TemperatureApplySystem(Contexts& contexts)
    : _locations(LocationContextOf(contexts).GetGroup(LocationMatcher::AllOf(
          {LocationComponentsLookup::Temperature, LocationComponentsLookup::TemperatureLink}))) {}

void TemperatureApplySystem::Execute() {
    _locations.GetEntities(Buffer);
    for (LocationEntity* location : Buffer) {
        const std::shared_ptr<ITemperatureProvider>& provider = location->Get<TemperatureLink>().Value;
        if (!provider) continue;
        const float value = location->Get<Temperature>().Value;
        const int whole = static_cast<int>(std::trunc(value));
        // Compared after truncation, so a drift from -12.7 to -12.2 stays at -12 and sets nothing.
        if (provider->Temperature().Value() != whole) provider->SetTemperature(whole);
    }
}

std::vector<MinuteRange> UncoveredMinutes(const TemperatureConfigSO& table) {
    std::array<bool, MinutesPerDay> covered{};
    for (int minute = 0; minute < MinutesPerDay; ++minute)
        covered[static_cast<size_t>(minute)] = PeriodAt(table, minute) != nullptr;
    std::vector<MinuteRange> gaps;
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        if (covered[static_cast<size_t>(minute)]) continue;
        // minuteEnd is exclusive, so a gap that ends at this minute is its direct neighbour and
        // grows by one. Uncovered minutes 120 to 179 become the single range {120, 180}, and a gap
        // that runs to the end of the day ends at 1440.
        if (!gaps.empty() && gaps.back().minuteEnd == minute)
            gaps.back().minuteEnd = minute + 1;
        else
            gaps.push_back(MinuteRange{minute, minute + 1});
    }
    return gaps;
}

std::string FormatMinuteRanges(const std::vector<MinuteRange>& ranges) {
    std::string text;
    for (const MinuteRange& range : ranges) {
        if (!text.empty()) text += ", ";
        text += range.GetStart() + "-" + range.GetEnd();
    }
    return text;
}

} // namespace game
