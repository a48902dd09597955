/*
 * Writes the progress of the location's manufacturers as one JSON text and later sets their
 * processors running again from it. Saving starts from the worker ids in the configuration and
 * skips those without a live entity; loading starts from the saved keys and skips them likewise.
 * Processors are matched by their position in the manufacturer's list, not by a key, so that order
 * has to be the same at save and load.
 */
#include "game/ecs/save/ManufactureProcessSaveService.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/LocationProgressRecords.h"
#include "game/ecs/save/ManufactureProcessorsSerializeHandler.h"
#include "game/ecs/save/ProgressText.h"

namespace game {

namespace {

// Null means the manufacturer has no link component, which differs from a linked but empty list.
// The pointer leads into the component itself, so it must not be kept across changes to the
// entity.
[[nodiscard]] const std::vector<ResourceProcessorEntity*>*
ProcessorsOf(const ResourceManufacturerEntity& manufacturer) {
    if (!manufacturer.Has<ResourceProcessorLinkComponent>()) return nullptr;
    return &manufacturer.Get<ResourceProcessorLinkComponent>().Value;
}

} // namespace

ManufactureProcessSaveService::ManufactureProcessSaveService(
    std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<const LocationConfig> locationConfig)
    : _ecsContext(std::move(ecsContext)), _locationConfig(std::move(locationConfig)) {}

std::vector<std::string> ManufactureProcessSaveService::ManufacturerKeys() const {
    std::vector<std::string> keys;
    const BuildingsConfig* buildings = _locationConfig->BuildingConfig();
    if (!buildings) return keys;
    // The set drops repeats while the vector keeps the order: ids a, b, a give a, b. Without it a
    // worker named by several levels would be saved several times.
    std::unordered_set<std::string> seen;
    for (const BuildingsStateConfig& building : buildings->Buildings())
        for (const BaseBuildingConfig* config : building.BaseConfigs())
            for (const std::string& workerId : config->WorkerIds())
                if (seen.insert(workerId).second) keys.push_back(workerId);
    return keys;
}

std::string ManufactureProcessSaveService::Serialize() {
    ManufacturesData data;
    const ResourceManufacturerContext& context = ResourceManufacturerContextOf(_ecsContext->Contexts());
    ManufactureProcessorsSerializeHandler handler;
    for (const std::string& key : ManufacturerKeys()) {
        const ResourceManufacturerEntity* manufacturer = GetEntityWithKey(context, key);
        if (!manufacturer) continue;
        // Stays 0 when there is no first processor or it carries no ready factor.
        float process = 0;
        const std::vector<ResourceProcessorEntity*>* processors = ProcessorsOf(*manufacturer);
        if (processors && !processors->empty()) {
            const ResourceProcessorEntity* first = processors->front();
            if (first && first->Has<ReadyFactorComponent>())
                process = first->Get<ReadyFactorComponent>().Factor;
        }
        // The record is added even when the handler returns no processors; Apply then has nothing
        // to pair and ignores the progress number.
        data.progress.push_back(ProcessManufactureProgress{key, handler.Serialize(*manufacturer), process});
    }
    return ProgressText::Write(data);
}

void ManufactureProcessSaveService::Apply(const std::string& data) {
    const std::optional<ManufacturesData> saved = ProgressText::ReadEntry<ManufacturesData>(data, "progress");

    // Everything is decoded before anything changes, so an unreadable record changes nothing.
    ManufactureProcessorsSerializeHandler handler;
    std::vector<std::vector<std::vector<ComponentInfo>>> decoded;
    decoded.reserve(saved->progress.size());
    for (const ProcessManufactureProgress& progress : saved->progress)
        decoded.push_back(handler.Deserialize(progress.processors));

    const ResourceManufacturerContext& context = ResourceManufacturerContextOf(_ecsContext->Contexts());
    // One index serves both lists, since decoding added exactly one element per saved record, in
    // order.
    for (size_t m = 0; m < decoded.size(); ++m) {
        const ProcessManufactureProgress& progress = saved->progress[m];
        const ResourceManufacturerEntity* manufacturer = GetEntityWithKey(context, progress.manufactureKey);
        if (!manufacturer) continue;
        const std::vector<ResourceProcessorEntity*>* processors = ProcessorsOf(*manufacturer);
        if (!processors) continue;
        // Copied: the processor list is the manufacturer's component, which the systems may replace.
        const std::vector<ResourceProcessorEntity*> targets = *processors;
        // Only positions present on both sides are resumed: with 3 live processors and 2 saved,
        // the third is left alone; with 2 live and 3 saved, the third record is dropped.
        const size_t count = std::min(targets.size(), decoded[m].size());
        for (size_t i = 0; i < count; ++i) {
            ResourceProcessorEntity* processor = targets[i];
            if (!processor || !processor->IsEnabled()) continue;
            ManufactureProcessorsSerializeHandler::ProcessorSerializeHandler::Replace(*processor,
                                                                                      decoded[m][i]);
            // Set after the saved components are put back, so these values win over whatever the
            // record held.
            processor->Set<ProcessingComponent>(true);
            processor->Set<FinishedComponent>(false);
            processor->Set<WaitStartComponent>(false);
            // Every resumed processor gets the same number: if the first was saved at 0.4 and the
            // second stood at 0.7, both continue from 0.4.
            processor->Replace<ReadyFactorComponent>(progress.process);
        }
    }
}

} // namespace game
