#pragma once
// Advances every running level change: an Immediately change completes at once (factor 1), any
// other grows by the frame's delta time x 0.2, so it completes after 5 seconds of frame time. The
// factor is not clamped.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/IDeltaTimeProvider.h"

namespace game {

class TickUpgradeSystem final : public BufferedExecuteSystem<UpgradeProcessorEntity> {
public:
    static constexpr float FactorPerSecond = 0.2f;

    using InjectMethod = eng::di::Deps<IDeltaTimeProvider>;

    explicit TickUpgradeSystem(Contexts& contexts);
    void Construct(std::shared_ptr<IDeltaTimeProvider> deltaTime);

    void Execute() override;

private:
    eng::ecs::TypedGroup<UpgradeProcessorEntity>& _processors;
    std::shared_ptr<IDeltaTimeProvider> _deltaTime;
};

} // namespace game
