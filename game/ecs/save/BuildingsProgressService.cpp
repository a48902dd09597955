/*
 * Saves the configured buildings as one text and restores them in three passes. Apply first
 * decodes all records, then checks the saved levels against the live buildings, and only then
 * changes entities. The order matters because both earlier passes can throw, and a throw there
 * leaves the settlement as it was.
 */
#include "game/ecs/save/BuildingsProgressService.h"

#include <utility>
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/LocationProgressRecords.h"
#include "game/ecs/save/ProgressText.h"
#include "game/ecs/save/SerializeHandlers.h"

namespace game {
namespace {

// A saved level the building cannot have (below 0, or past the top of its level table) makes the
// record unreadable: the level sums and the level's configuration are never asked for it.
void CheckLevel(const BuildingEntity& building, const std::string& key,
                const std::vector<ComponentInfo>& saved) {
    // As gives null for an object of another class, so records other than the level pass
    // unchecked.
    for (const ComponentInfo& info : saved) {
        const auto* level = info.Component.As<UpgradeLevelComponent>();
        if (!level) continue;
        // The top comes from the live building, as MaxLevelComponent has no save key. With a top
        // of 3 the levels 0 to 3 pass and 4 throws; without the component the top is -1 and only a
        // negative level throws.
        const int top = building.Has<MaxLevelComponent>() ? building.Get<MaxLevelComponent>().Index : -1;
        if (level->Index >= 0 && (top < 0 || level->Index <= top)) continue;
        throw LocationProgressError(
            "the building " + key + " has the level " + std::to_string(level->Index) +
            (top < 0 ? std::string(", below 0") : ", outside its levels 0.." + std::to_string(top)));
    }
}

} // namespace

BuildingsProgressService::BuildingsProgressService(std::shared_ptr<IEcsContext> ecsContext,
                                                   std::shared_ptr<const LocationConfig> locationConfig)
    : _ecsContext(std::move(ecsContext)), _locationConfig(std::move(locationConfig)) {}

std::string BuildingsProgressService::Serialize() {
    LocationProgress progress;
    if (const BuildingsConfig* buildings = _locationConfig->BuildingConfig()) {
        const BuildingContext& context = BuildingContextOf(_ecsContext->Contexts());
        BuildingsSerializeHandler handler;
        for (const BuildingsStateConfig& config : buildings->Buildings()) {
            const BuildingEntity* building = GetEntityWithKey(context, config.BuildingId());
            if (!building) continue;
            // Visible is not among the keyed components, so it travels beside the component
            // records as its own field.
            progress.buildingInfos.push_back(
                BuildingInfo{config.BuildingId(), building->Is<Visible>(), handler.Serialize(*building)});
        }
    }
    return ProgressText::Write(progress);
}

void BuildingsProgressService::Apply(const std::string& data) {
    const std::optional<LocationProgress> progress =
        ProgressText::ReadEntry<LocationProgress>(data, "buildingInfos");

    // Everything is decoded before anything changes, so an unreadable record changes nothing.
    BuildingsSerializeHandler handler;
    std::vector<std::vector<ComponentInfo>> decoded;
    decoded.reserve(progress->buildingInfos.size());
    for (const BuildingInfo& info : progress->buildingInfos)
        decoded.push_back(handler.Deserialize(info.buildingProcess));

    const BuildingContext& context = BuildingContextOf(_ecsContext->Contexts());
    // Checking inside the loop below would not do: a bad level in the third building would throw
    // after the first two had changed. A building that the world lacks is not checked, as nothing
    // is put on it.
    for (size_t i = 0; i < decoded.size(); ++i)
        if (const BuildingEntity* building =
                GetEntityWithKey(context, progress->buildingInfos[i].buildingKey))
            CheckLevel(*building, progress->buildingInfos[i].buildingKey, decoded[i]);
    for (size_t i = 0; i < decoded.size(); ++i) {
        const BuildingInfo& info = progress->buildingInfos[i];
        BuildingEntity* building = GetEntityWithKey(context, info.buildingKey);
        if (!building) continue;
        // The saved flag counts only for a building that is hidden now, so a saved false cannot
        // close one that is already open.
        if (!building->Is<Visible>()) building->Set<Visible>(info.isOpened);
        BuildingsSerializeHandler::Replace(*building, decoded[i]);
    }
}

} // namespace game
