#pragma once
// Mirrors the furnace's chosen burn mode into its actual one. Every frame, for each furnace with a
// chosen mode (FurnaceBurnMode) whose actual mode (ActualBurnMode) differs: the actual mode is
// replaced, handed to the furnace mode provider under the furnace's key, and copied to the
// location entity when there is one. While the two agree nothing is touched.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/IFurnaceModeProvider.h"

namespace game {

class CalculateActualBurnModeSystem final : public BufferedExecuteSystem<BuildingEntity> {
public:
    using InjectMethod = eng::di::Deps<IFurnaceModeProvider>;

    explicit CalculateActualBurnModeSystem(Contexts& contexts);
    void Construct(std::shared_ptr<IFurnaceModeProvider> furnaceModeProvider);

    void Execute() override;

private:
    Contexts& _contexts;
    eng::ecs::TypedGroup<BuildingEntity>& _furnaces;
    std::shared_ptr<IFurnaceModeProvider> _furnaceModeProvider;
};

} // namespace game
