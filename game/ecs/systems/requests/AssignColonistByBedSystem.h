#pragma once
// Gives a colonist without a bed the first free bed.
//
// For each AssignColonistByBed request: the request is flagged Destroy first; a colonist that is
// missing, or that already has a bed, is passed over - a colonist keeps its bed rather than moving
// to another free one each time it asks. Otherwise the first bed of the visible beds with a view,
// in group order, that no colonist links to (FindFreeBedKey) becomes its LinkedBedKey.
#include <optional>
#include <string>
#include <vector>

#include "engine/ecs/Group.h"
#include "game/ecs/contexts/BedContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

namespace game {

class AssignColonistByBedSystem final : public CustomReactiveSystem<TaskRequestEntity> {
public:
    explicit AssignColonistByBedSystem(Contexts& contexts);

    [[nodiscard]] std::optional<std::string> FindFreeBedKey();

protected:
    void Execute(const std::vector<TaskRequestEntity*>& requests) override;

private:
    Contexts& _contexts;
    eng::ecs::TypedGroup<BedEntity>& _beds;
    std::vector<BedEntity*> _buffer;
};

} // namespace game
