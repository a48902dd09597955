/*
 * Takes manufacturers and their processors through production cycles: inputs are taken and
 * processors set going, a finished processor marks its manufacturer, outputs go into their
 * buffers, and the manufacturer waits again. The systems hand over through flags and components on
 * the entities, so their order matters. Delivery has to see a manufacturer's Finished before
 * MarkManufactureReadyToProcessSystem clears it, and it has to run before the next start, which
 * rewrites the output parameters of the processors.
 */
#include "game/ecs/systems/manufacture/ManufactureCycleSystems.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/manufacture/ManufactureProcessorSystems.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"

namespace game {

using Lookup = ResourceManufacturerComponentsLookup;

namespace {

// A buffer without a count component is read as holding 0.
double CountOf(const ResourcesBufferEntity& buffer) {
    return buffer.Has<ResourcesCountComponent>() ? buffer.Get<ResourcesCountComponent>().Value : 0.0;
}

// A buffer without a capacity is never full. With a capacity of 100, both 100 and 120 count as
// full.
bool AtCap(const ResourcesBufferEntity& buffer) {
    return buffer.Has<MaxResourcesCountComponent>() &&
           CountOf(buffer) >= buffer.Get<MaxResourcesCountComponent>().Value;
}

// Without an affector the factor is 1, which leaves the output amounts as configured.
float CountAffector(const ResourceManufacturerEntity& manufacturer) {
    return manufacturer.Has<ManufacturerCountAffector>() ? manufacturer.Get<ManufacturerCountAffector>().Value
                                                         : 1.0f;
}

// A progress exactly at the end of a cycle, within float rounding.
bool AtOne(float factor) { return std::fabs(factor - 1.0f) < 1e-6f * std::max(1.0f, std::fabs(factor)); }

} // namespace

// ---- MarkProcessorsAsWorked ---------------------------------------------------------------------

MarkProcessorsAsWorked::MarkProcessorsAsWorked(Contexts& contexts)
    : GroupReactiveSystem(ResourceManufacturerContextOf(contexts), {AddedOrRemoved(Lookup::Work)}) {}

// Without a link there are no processors to carry the flag to.
bool MarkProcessorsAsWorked::Filter(ResourceManufacturerEntity& manufacturer) {
    return manufacturer.Has<ResourceProcessorLinkComponent>();
}

void MarkProcessorsAsWorked::Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) {
    for (ResourceManufacturerEntity* manufacturer : manufacturers) {
        // Reads the flag as it stands now, so a Work switched on and off again before this run
        // reaches the processors as off.
        const bool work = manufacturer->Is<WorkComponent>();
        ForEachProcessor(*manufacturer,
                         [work](ResourceProcessorEntity& processor) { processor.Set<WorkComponent>(work); });
    }
}

// ---- MarkManufactureAsReadySystem ---------------------------------------------------------------

MarkManufactureAsReadySystem::MarkManufactureAsReadySystem(Contexts& contexts)
    : _contexts(contexts),
      _finished(ResourceProcessorContextOf(contexts).GetGroup(ResourceProcessorMatcher::AllOf(
          ResourceProcessorMatcher::ReadyFactor(), ResourceProcessorMatcher::Finished()))) {}

void MarkManufactureAsReadySystem::Construct(std::shared_ptr<ICompleteManufactureEventHandler> handler) {
    _handler = std::move(handler);
}

// Several finished processors of one manufacturer are each announced, while the manufacturer's
// flag is simply set again.
void MarkManufactureAsReadySystem::Execute() {
    _finished.GetEntities(Buffer);
    for (ResourceProcessorEntity* processor : Buffer) {
        // The 0 for a processor without a source goes only into the error message; the lookup
        // below is skipped in that case.
        const int64_t id = processor->Has<ManufacturerSourceComponent>()
                               ? processor->Get<ManufacturerSourceComponent>().ID
                               : 0;
        ResourceManufacturerEntity* manufacturer =
            processor->Has<ManufacturerSourceComponent>()
                ? GetEntityWithId(ResourceManufacturerContextOf(_contexts), id)
                : nullptr;
        if (!manufacturer) {
            eng::Log::Error(NoManufacturerError, id);
            // A processor whose manufacturer cannot be found is marked for destruction and is not
            // announced.
            processor->Set<DestroyComponent>(true);
            continue;
        }
        if (_handler) {
            const std::string key =
                processor->Has<KeyComponent>() ? processor->Get<KeyComponent>().Value : std::string();
            const double count = processor->Has<ResourceCountComponent>()
                                     ? processor->Get<ResourceCountComponent>().Value
                                     : 0.0;
            _handler->Complete(key, static_cast<float>(count));
        }
        // This flag is the trigger of PutResourcesToBufferFromManufactureExecuteSystem.
        manufacturer->Set<FinishedComponent>(true);
    }
}

// ---- PutResourcesToBufferFromManufactureExecuteSystem -------------------------------------------

PutResourcesToBufferFromManufactureExecuteSystem::PutResourcesToBufferFromManufactureExecuteSystem(
    Contexts& contexts)
    : GroupReactiveSystem(ResourceManufacturerContextOf(contexts), {AllOf({Lookup::Finished})}),
      _buffers(ResourcesBufferContextOf(contexts)) {}

// Asks for the flag itself as well, so a manufacturer whose Finished has been cleared since the
// trigger delivers nothing.
bool PutResourcesToBufferFromManufactureExecuteSystem::Filter(ResourceManufacturerEntity& manufacturer) {
    return manufacturer.Is<FinishedComponent>() && manufacturer.Has<ResourceProcessorLinkComponent>();
}

void PutResourcesToBufferFromManufactureExecuteSystem::Execute(
    const std::vector<ResourceManufacturerEntity*>& manufacturers) {
    // Every processor delivers, whichever of them finished: they start and run together.
    for (ResourceManufacturerEntity* manufacturer : manufacturers)
        ForEachProcessor(*manufacturer,
                         [this](const ResourceProcessorEntity& processor) { Deliver(processor); });
}

// Adds the output of one processor to its target buffer. A failed check logs an error and drops
// this output only; the manufacturer's other processors still deliver.
void PutResourcesToBufferFromManufactureExecuteSystem::Deliver(const ResourceProcessorEntity& processor) {
    if (!processor.Has<ResourceOutComponent>() || !processor.Has<ResourceCountComponent>() ||
        !processor.Has<TargetResourceBufferComponent>()) {
        eng::Log::Error(ConfigureError);
        return;
    }
    const std::string& key = processor.Get<TargetResourceBufferComponent>().Value;
    ResourcesBufferEntity* buffer = GetEntityWithResourcesBufferKey(_buffers, key);
    if (!buffer) {
        eng::Log::Error(std::string(NoBufferError) + key);
        return;
    }
    if (!buffer->Has<ResourceKeyComponent>()) {
        eng::Log::Error(std::string(NoResourceKeyError) + key);
        return;
    }
    // Keeps a buffer to a single resource: an amount of another resource is never added to its
    // count.
    if (buffer->Get<ResourceKeyComponent>().ResourceId != processor.Get<ResourceOutComponent>().Value) {
        eng::Log::Error(std::string(WrongResourceError) + key + std::string(WrongResourceErrorEnd));
        return;
    }
    // Leaves before the Replace, so a full buffer's count is not published again, and a count
    // already above the capacity is not cut down to it.
    if (AtCap(*buffer)) return;
    // With 95 held, an output of 10 and a capacity of 100, the count becomes min(105, 100) = 100
    // and the remaining 5 are lost.
    double added = CountOf(*buffer) + processor.Get<ResourceCountComponent>().Value;
    if (buffer->Has<MaxResourcesCountComponent>())
        added = std::min(added, buffer->Get<MaxResourcesCountComponent>().Value);
    buffer->Replace<ResourcesCountComponent>(added);
}

// ---- MarkManufactureReadyToProcessSystem --------------------------------------------------------

MarkManufactureReadyToProcessSystem::MarkManufactureReadyToProcessSystem(Contexts& contexts)
    : _finished(ResourceManufacturerContextOf(contexts).GetGroup(ResourceManufacturerMatcher::Finished())) {}

// Works on a copy of the group, since clearing Finished takes the manufacturer out of it.
// WaitStart is what makes the manufacturer a candidate for StartProcessManufactureSystem again.
void MarkManufactureReadyToProcessSystem::Execute() {
    _finished.GetEntities(Buffer);
    for (ResourceManufacturerEntity* manufacturer : Buffer) {
        manufacturer->Set<FinishedComponent>(false);
        manufacturer->Set<WaitStartComponent>(true);
    }
}

// ---- StartProcessManufactureSystem --------------------------------------------------------------

StartProcessManufactureSystem::StartProcessManufactureSystem(Contexts& contexts)
    : _contexts(contexts),
      _waiting(ResourceManufacturerContextOf(contexts).GetGroup(ResourceManufacturerMatcher::AllOf(
          ResourceManufacturerMatcher::ResourceProcessorLink(),
          ResourceManufacturerMatcher::ManufactureResourcesInfo(), ResourceManufacturerMatcher::Work(),
          ResourceManufacturerMatcher::WaitStart()))) {}

// A manufacturer that fails a test keeps WaitStart and is tried again on the next run.
// Manufacturers are served one after another in group order, and each takes its inputs before the
// next is tested: with 10 held and two manufacturers needing 8 each, the second finds 2 and waits.
void StartProcessManufactureSystem::Execute() {
    _waiting.GetEntities(Buffer);
    for (ResourceManufacturerEntity* manufacturer : Buffer) {
        // Nothing is taken for a cycle that cannot run: no processors, or nowhere to put the output.
        if (!HasProcessors(*manufacturer)) continue;
        // A restored cycle resumes where it was saved and takes nothing again.
        if (IsRestoredCycle(*manufacturer)) {
            // The processors are already processing, so only the manufacturer's flag changes. A
            // saved progress of 0.4 survives ApplyActualParamsToWorkers and goes on from there.
            manufacturer->Set<WaitStartComponent>(false);
            ApplyActualParamsToWorkers(*manufacturer);
            continue;
        }
        // A furnace worker starts even with all its outputs full: its inputs are used up, and
        // Deliver adds nothing to buffers that are still full at the end.
        if (OutputsFull(*manufacturer) && !IsFurnaceWorker(*manufacturer)) continue;
        if (!InputsAtHand(*manufacturer)) continue;
        // Uses the list that InputsAtHand has just filled for this same manufacturer, so nothing
        // may refill it between the two calls.
        TakeInputs();

        manufacturer->Set<WaitStartComponent>(false);
        ForEachProcessor(*manufacturer, [](ResourceProcessorEntity& processor) {
            processor.Set<WaitStartComponent>(false);
            processor.Set<ProcessingComponent>(true);
        });
        ApplyActualParamsToWorkers(*manufacturer);
    }
}

void StartProcessManufactureSystem::TearDown() {
    BufferedExecuteSystem::TearDown();
    // The entries hold plain pointers to buffers and input descriptions, which must not be kept
    // past the teardown.
    _inputs.clear();
    _inputCount = 0;
}

// One enabled processor is enough; null links and disabled entities do not count. IsRestoredCycle
// depends on this test coming first, because with no enabled processor it would find nothing to
// object to and return true.
bool StartProcessManufactureSystem::HasProcessors(const ResourceManufacturerEntity& manufacturer) const {
    for (const ResourceProcessorEntity* processor : manufacturer.Get<ResourceProcessorLinkComponent>().Value)
        if (processor && processor->IsEnabled()) return true;
    return false;
}

bool StartProcessManufactureSystem::IsRestoredCycle(const ResourceManufacturerEntity& manufacturer) {
    // A waiting manufacturer's processors are new, waiting or just finished unless the save set
    // them processing.
    for (const ResourceProcessorEntity* processor : manufacturer.Get<ResourceProcessorLinkComponent>().Value)
        if (processor && processor->IsEnabled() && !processor->Is<ProcessingComponent>()) return false;
    return true;
}

// True only when every output buffer is at its capacity. With one full and one with room the cycle
// still runs, and the share of the full one is dropped on delivery. A manufacturer without listed
// outputs is never held back here.
bool StartProcessManufactureSystem::OutputsFull(const ResourceManufacturerEntity& manufacturer) const {
    const auto& outputs = manufacturer.Get<ManufactureResourcesInfoComponent>().OutResources;
    if (!outputs || outputs->empty()) return false;
    for (const ResourceOutInfo& output : *outputs) {
        const ResourcesBufferEntity* buffer =
            GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_contexts), output.BufferKey);
        // A missing buffer is reported when the output is delivered; it does not hold the cycle back.
        if (!buffer || !AtCap(*buffer)) return false;
    }
    return true;
}

// A manufacturer without a building reference, or whose building is not found, is treated as an
// ordinary one.
bool StartProcessManufactureSystem::IsFurnaceWorker(const ResourceManufacturerEntity& manufacturer) const {
    if (!manufacturer.Has<BuildReferenceComponent>()) return false;
    const BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_contexts), manufacturer.Get<BuildReferenceComponent>().Key);
    return building && building->Is<FurnaceComponent>();
}

// Collects each need with its buffers and their total into the first _inputCount entries of
// _inputs; later entries are leftovers of earlier calls, kept for reuse. After a false return the
// list may be incomplete and must not be taken from. The entries point into InResources, so that
// list has to stay unchanged until TakeInputs is done.
bool StartProcessManufactureSystem::InputsAtHand(const ResourceManufacturerEntity& manufacturer) {
    _inputCount = 0;
    const auto& needed = manufacturer.Get<ManufactureResourcesInfoComponent>().InResources;
    if (!needed) return true;
    for (const ResourceInInfo& in : *needed) {
        // One entry per pair of resource and amount.
        const bool seen = std::any_of(_inputs.begin(), _inputs.begin() + static_cast<long>(_inputCount),
                                      [&](const Input& entry) {
                                          return entry.info->ResourceKey == in.ResourceKey &&
                                                 entry.info->ResourcesCount == in.ResourcesCount;
                                      });
        if (seen) continue;
        if (_inputCount == _inputs.size()) _inputs.emplace_back();
        Input& entry = _inputs[_inputCount++];
        entry.info = &in;
        entry.buffers.clear();
        entry.total = 0;
        // A specific source means this one buffer and no other. If it is missing, has no count or
        // holds another resource, the entry stays without buffers, its total is 0, and a need
        // above 0 fails below.
        if (in.SpecificResourceSource) {
            ResourcesBufferEntity* buffer = GetEntityWithResourcesBufferKey(
                ResourcesBufferContextOf(_contexts), in.SpecificResourceBufferKey);
            if (!buffer)
                eng::Log::Error(std::string(NoSpecificSourceError) + in.SpecificResourceBufferKey + "`");
            else if (buffer->Has<ResourceKeyComponent>() && buffer->Has<ResourcesCountComponent>() &&
                     buffer->Get<ResourceKeyComponent>().ResourceId == in.ResourceKey)
                entry.buffers.push_back(buffer);
        } else {
            for (ResourcesBufferEntity* buffer :
                 GetEntitiesWithResourceKey(ResourcesBufferContextOf(_contexts), in.ResourceKey))
                if (buffer->Has<ResourcesCountComponent>()) entry.buffers.push_back(buffer);
        }
        for (const ResourcesBufferEntity* buffer : entry.buffers)
            entry.total += CountOf(*buffer);
        // Holding exactly the needed amount is enough.
        if (entry.total < in.ResourcesCount) return false;
    }
    return true;
}

void StartProcessManufactureSystem::TakeInputs() {
    for (size_t i = 0; i < _inputCount; ++i) {
        const Input& entry = _inputs[i];
        // A total of 0 gets this far only for a need of 0 or less; skipping it avoids a division
        // by zero.
        if (entry.total <= 0) continue;
        const double needed = entry.info->ResourcesCount;
        for (ResourcesBufferEntity* buffer : entry.buffers) {
            const double count = CountOf(*buffer);
            // Each buffer gives in proportion to what it holds. A need of 10 from buffers of 30
            // and 10, total 40, takes 7.5 and 2.5 and leaves 22.5 and 7.5.
            buffer->Replace<ResourcesCountComponent>(count - needed * (count / entry.total));
        }
    }
}

// Pairs processors and outputs by position: link i gets output i. A null or disabled link still
// uses up its position, so the outputs of the links after it do not shift.
void StartProcessManufactureSystem::ApplyActualParamsToWorkers(ResourceManufacturerEntity& manufacturer) {
    const ManufactureResourcesInfoComponent& info = manufacturer.Get<ManufactureResourcesInfoComponent>();
    const float factor = CountAffector(manufacturer);
    const auto& links = manufacturer.Get<ResourceProcessorLinkComponent>().Value;
    const size_t outputs = info.OutResources ? info.OutResources->size() : 0;
    for (size_t i = 0; i < links.size(); ++i) {
        ResourceProcessorEntity* processor = links[i];
        if (!processor || !processor->IsEnabled()) continue;
        processor->Replace<DurationComponent>(info.ExecuteDuration);
        // A progress still short of 1 is kept, which lets a restored cycle resume; a missing one,
        // or one at or past the end, starts from 0.
        if (!processor->Has<ReadyFactorComponent>() || processor->Get<ReadyFactorComponent>().Factor > 1.0f ||
            AtOne(processor->Get<ReadyFactorComponent>().Factor))
            processor->Replace<ReadyFactorComponent>(0.0f);
        // Processors beyond the last output get the duration but keep whatever output components
        // they had.
        if (i >= outputs) continue;
        const ResourceOutInfo& output = (*info.OutResources)[i];
        processor->Replace<ResourceOutComponent>(output.ResourceKey);
        // An amount of 4 with an affector of 1.5 is announced and delivered as 6.
        processor->Replace<ResourceCountComponent>(output.ResourcesCount * static_cast<double>(factor));
        processor->Replace<TargetResourceBufferComponent>(output.BufferKey);
    }
}

} // namespace game
