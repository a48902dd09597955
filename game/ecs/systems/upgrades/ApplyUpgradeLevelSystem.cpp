/*
 * Completes level changes: it takes processors whose UpgradeFactor has reached 1, moves the target
 * building one level up or down and reports the new level to analytics. A level that ValidateLevel
 * accepts is written first and then passed to SendEvent. A refused one leaves the building's level
 * alone and goes to GiveBack, which returns what the processor recorded as spent. Construct
 * supplies the analytics adapter, without which levels still change but nothing is reported.
 */
#include "game/ecs/systems/upgrades/ApplyUpgradeLevelSystem.h"

#include <cctype>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/upgrades/BuildingEntityValidators.h"
#include "game/ecs/systems/upgrades/UpgradeBuildingEvent.h"

namespace game {

ApplyUpgradeLevelSystem::ApplyUpgradeLevelSystem(Contexts& contexts)
    : _contexts(contexts),
      _processors(UpgradeProcessorContextOf(contexts).GetGroup(
          UpgradeProcessorMatcher::AllOf({UpgradeProcessorComponentsLookup::UpgradeFactor,
                                          UpgradeProcessorComponentsLookup::TargetBuildingKey}))) {}

void ApplyUpgradeLevelSystem::Construct(std::shared_ptr<IAnalyticsAdapter> analyticsAdapter) {
    _analyticsAdapter = std::move(analyticsAdapter);
}

void ApplyUpgradeLevelSystem::Execute() {
    _processors.GetEntities(Buffer);
    for (UpgradeProcessorEntity* processor : Buffer) {
        const bool up = processor->Is<UpgradeActionComponent>();
        const bool down = processor->Is<DowngradeActionComponent>();
        if (!up && !down) continue;
        // A processor still under way is left untouched for a later frame.
        if (processor->Get<UpgradeFactor>().Value < 1) continue;

        const std::string key = processor->Get<TargetBuildingKey>().Value;
        BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_contexts), key);
        // Flagged before the outcome is known, so the two error paths below finish the processor
        // as well.
        processor->Set<DestroyComponent>(true);
        if (!building) {
            eng::Log::Error(std::string(NoBuildingError) + key);
            continue;
        }
        // A building without a level counts as level 0, so an upgrade asks for level 1 and a
        // downgrade for -1; ValidateLevel then decides.
        const int current =
            building->Has<UpgradeLevelComponent>() ? building->Get<UpgradeLevelComponent>().Index : 0;
        const int newLevel = current + (up ? 1 : 0) - (down ? 1 : 0);
        if (BuildingEntityValidators::ValidateLevel(*building, newLevel)) {
            building->Replace<UpgradeLevelComponent>(newLevel);
            SendEvent(*building, newLevel);
        } else {
            eng::Log::Error(NotCorrectLevelError, newLevel, key);
            GiveBack(*processor, *building);
        }
    }
}

// Adds to the present count instead of restoring an old one, so power gained or spent in the
// meantime is kept. If a building with 5 paid 3 and then gained 4, it holds 6 and gets 3 back,
// which makes 9.
void ApplyUpgradeLevelSystem::GiveBack(const UpgradeProcessorEntity& processor, BuildingEntity& building) {
    if (!processor.Has<UpgradeSpendingComponent>()) return;
    const UpgradeSpendingComponent spending = processor.Get<UpgradeSpendingComponent>();
    if (spending.SpentPower > 0) {
        const int held =
            building.Has<FreePowerCountComponent>() ? building.Get<FreePowerCountComponent>().Value : 0;
        building.Replace<FreePowerCountComponent>(held + spending.SpentPower);
    }
    // A requirement set meanwhile (by a level change of another processor) is the newer one.
    if (spending.HadRequirement && !building.Has<UpgradeByPowerComponent>())
        building.Replace<UpgradeByPowerComponent>(spending.Requirement);
}

void ApplyUpgradeLevelSystem::SendEvent(const BuildingEntity& buildingEntity, int newLevel) {
    // The report must never undo or hold up the level change.
    try {
        // Without an adapter or a location entity the report is skipped, and the level written
        // before this call stays.
        if (!_analyticsAdapter) return;
        const LocationEntity* location = LocationContextOf(_contexts).GetLocationEntity();
        if (!location) return;
        const std::string locationKey = location->Get<KeyComponent>().Value;
        // This is a copy, so lower-casing it leaves the building's own title as it was.
        std::string title =
            buildingEntity.Has<TitleComponent>() ? buildingEntity.Get<TitleComponent>().Value : "";
        // tolower is defined only for EOF and values that fit an unsigned char, hence the cast for
        // characters that are negative as char.
        for (char& c : title)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        _analyticsAdapter->SendEvent(UpgradeBuildingEvent(locationKey, std::move(title), newLevel));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): dropped on purpose
    }
}

} // namespace game
