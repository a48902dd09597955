/*
 * Drives processors through their cycle by flags: progress grows under Processing, Finished
 * replaces Processing at 1, and WaitStart replaces Finished with the progress back at 0. The
 * systems share no fields and meet only in these components. Each copies its group into Buffer
 * before the loop, since the loop changes components that decide membership.
 */
#include "game/ecs/systems/generation/ResourceGenerationSystems.h"

#include <utility>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

using M = ResourceProcessorMatcher;

StartIterationResourceProcessing::StartIterationResourceProcessing(Contexts& contexts)
    : _finished(ResourceProcessorContextOf(contexts).GetGroup(M::Finished())) {}

void StartIterationResourceProcessing::Execute() {
    _finished.GetEntities(Buffer);
    for (ResourceProcessorEntity* processor : Buffer) {
        processor->Set<FinishedComponent>(false);
        processor->Set<WaitStartComponent>(true);
        processor->Replace<ReadyFactorComponent>(0.0f);
    }
}

CalculateResourceProcessingFactorSystem::CalculateResourceProcessingFactorSystem(Contexts& contexts)
    : _contexts(contexts), _running(ResourceProcessorContextOf(contexts).GetGroup(M::AllOf(
                               M::ReadyFactor(), M::Duration(), M::Processing(), M::ManufacturerSource()))) {}

void CalculateResourceProcessingFactorSystem::Construct(std::shared_ptr<IDeltaTimeProvider> deltaTime) {
    _deltaTime = std::move(deltaTime);
}

void CalculateResourceProcessingFactorSystem::Execute() {
    _running.GetEntities(Buffer);
    // Without a time provider the step is 0: processors with a positive duration stand still,
    // those with 0 or less still complete.
    const float dt = _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
    for (ResourceProcessorEntity* processor : Buffer) {
        const ResourceManufacturerEntity* manufacturer = GetEntityWithId(
            ResourceManufacturerContextOf(_contexts), processor->Get<ManufacturerSourceComponent>().ID);
        if (!manufacturer || !manufacturer->Is<WorkComponent>()) continue;
        const float duration = processor->Get<DurationComponent>().Value;
        // With a delta of 0.5 and a duration of 2, progress grows by 0.25 a frame and is full
        // after four frames.
        const float increment = duration <= 0 ? 1.0f : dt / duration;
        processor->Replace<ReadyFactorComponent>(processor->Get<ReadyFactorComponent>().Factor + increment);
    }
}

IncrementResourceCountSystem::IncrementResourceCountSystem(Contexts& contexts)
    : _running(ResourceProcessorContextOf(contexts).GetGroup(M::AllOf(M::ReadyFactor(), M::Processing()))) {}

void IncrementResourceCountSystem::Execute() {
    _running.GetEntities(Buffer);
    for (ResourceProcessorEntity* processor : Buffer) {
        // The factor itself is left alone, so 1.2 stays 1.2 until StartIterationResourceProcessing
        // sets it to 0; the excess is not carried into the next cycle.
        if (processor->Get<ReadyFactorComponent>().Factor < 1.0f) continue;
        processor->Set<ProcessingComponent>(false);
        processor->Set<FinishedComponent>(true);
    }
}

} // namespace game
