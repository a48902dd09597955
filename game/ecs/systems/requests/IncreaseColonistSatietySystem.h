#pragma once
// Sets a colonist's satiety after (or during) a meal.
//
// For each ColonistHaveEaten request: the request is flagged Destroy first; the colonist's stats
// entity (LinkedColonistId) gets SatietyDelta clamped to 0..1 as its Satiety - the request carries
// the new level, not an increment. A colonist without stats is passed over.
#include <vector>

#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

namespace game {

class IncreaseColonistSatietySystem final : public CustomReactiveSystem<TaskRequestEntity> {
public:
    explicit IncreaseColonistSatietySystem(Contexts& contexts);

protected:
    void Execute(const std::vector<TaskRequestEntity*>& requests) override;

private:
    Contexts& _contexts;
};

} // namespace game
