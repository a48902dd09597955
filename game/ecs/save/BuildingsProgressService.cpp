#include "game/ecs/save/BuildingsProgressService.h"

#include <utility>
#include <vector>

#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/LocationProgressRecords.h"
#include "game/ecs/save/ProgressText.h"
#include "game/ecs/save/SerializeHandlers.h"

namespace game {

BuildingsProgressService::BuildingsProgressService(std::shared_ptr<IEcsContext> ecsContext,
                                                   std::shared_ptr<const LocationConfig> locationConfig)
    : _ecsContext(std::move(ecsContext)), _locationConfig(std::move(locationConfig)) {}

std::string BuildingsProgressService::Serialize() {
    LocationProgress progress;
    if (const BuildingsConfig* buildings = _locationConfig->BuildingConfig()) {
        const BuildingContext& context = _ecsContext->Contexts().building;
        BuildingsSerializeHandler handler;
        for (const BuildingsStateConfig& config : buildings->Buildings()) {
            const BuildingEntity* building = GetEntityWithKey(context, config.BuildingId());
            if (!building) continue;
            progress.buildingInfos.push_back(
                BuildingInfo{config.BuildingId(), building->Is<Visible>(), handler.Serialize(*building)});
        }
    }
    return ProgressText::Write(progress);
}

void BuildingsProgressService::Apply(const std::string& data) {
    const std::optional<LocationProgress> progress = ProgressText::Read<LocationProgress>(data);
    if (!progress) return;

    // Everything is decoded before anything changes, so an unreadable record changes nothing.
    BuildingsSerializeHandler handler;
    std::vector<std::vector<ComponentInfo>> decoded;
    decoded.reserve(progress->buildingInfos.size());
    for (const BuildingInfo& info : progress->buildingInfos)
        decoded.push_back(handler.Deserialize(info.buildingProcess));

    const BuildingContext& context = _ecsContext->Contexts().building;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const BuildingInfo& info = progress->buildingInfos[i];
        BuildingEntity* building = GetEntityWithKey(context, info.buildingKey);
        if (!building) continue;
        if (!building->Is<Visible>()) building->Set<Visible>(info.isOpened);
        BuildingsSerializeHandler::Replace(*building, decoded[i]);
    }
}

} // namespace game
