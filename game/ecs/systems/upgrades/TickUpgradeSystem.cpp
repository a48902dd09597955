/*
 * Moves the UpgradeFactor of each processor in its group forward once per Execute, using the delta
 * time from the provider given to Construct.
 */
#include "game/ecs/systems/upgrades/TickUpgradeSystem.h"

#include <utility>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"

namespace game {

TickUpgradeSystem::TickUpgradeSystem(Contexts& contexts)
    : _processors(UpgradeProcessorContextOf(contexts).GetGroup(UpgradeProcessorMatcher::UpgradeFactor())) {}

void TickUpgradeSystem::Construct(std::shared_ptr<IDeltaTimeProvider> deltaTime) {
    _deltaTime = std::move(deltaTime);
}

void TickUpgradeSystem::Execute() {
    _processors.GetEntities(Buffer);
    // Without a provider the step is 0: timed changes stand still, while Immediately ones still
    // complete.
    const float dt = _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
    for (UpgradeProcessorEntity* processor : Buffer) {
        // A timed change at 0.5 with a frame of 0.1 seconds goes to 0.5 + 0.1 x 0.2 = 0.52.
        if (processor->Is<Immediately>())
            processor->Replace<UpgradeFactor>(1.0f);
        else
            processor->Replace<UpgradeFactor>(processor->Get<UpgradeFactor>().Value + dt * FactorPerSecond);
    }
}

} // namespace game
