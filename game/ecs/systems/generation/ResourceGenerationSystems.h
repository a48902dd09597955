#pragma once
// The processors' cycles in time, every frame, after the cycle's start and end earlier in the
// frame:
//
// - StartIterationResourceProcessing: a processor finished in the last frame waits again, its
//   progress back at 0.
// - CalculateResourceProcessingFactorSystem: each running processor whose manufacturer works gains
//   the frame's delta time / its duration (all of it, 1, for a duration of 0 or less); the progress
//   is not limited to 1. A processor whose manufacturer is missing or not at work pauses.
// - IncrementResourceCountSystem: a running processor at 1 or more is finished.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/IDeltaTimeProvider.h"

namespace game {

class StartIterationResourceProcessing final : public BufferedExecuteSystem<ResourceProcessorEntity> {
public:
    explicit StartIterationResourceProcessing(Contexts& contexts);
    void Execute() override;

private:
    eng::ecs::TypedGroup<ResourceProcessorEntity>& _finished;
};

class CalculateResourceProcessingFactorSystem final : public BufferedExecuteSystem<ResourceProcessorEntity> {
public:
    using InjectMethod = eng::di::Deps<IDeltaTimeProvider>;

    explicit CalculateResourceProcessingFactorSystem(Contexts& contexts);
    void Construct(std::shared_ptr<IDeltaTimeProvider> deltaTime);
    void Execute() override;

private:
    Contexts& _contexts;
    eng::ecs::TypedGroup<ResourceProcessorEntity>& _running;
    std::shared_ptr<IDeltaTimeProvider> _deltaTime;
};

class IncrementResourceCountSystem final : public BufferedExecuteSystem<ResourceProcessorEntity> {
public:
    explicit IncrementResourceCountSystem(Contexts& contexts);
    void Execute() override;

private:
    eng::ecs::TypedGroup<ResourceProcessorEntity>& _running;
};

} // namespace game
