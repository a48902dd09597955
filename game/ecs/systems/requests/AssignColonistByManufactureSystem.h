#pragma once
// Gives a colonist without work a workplace: one worker per manufacturer.
//
// For each AssignColonistByManufacture request, in the order received: the request is flagged
// Destroy first; a colonist that is missing or already works is passed over; otherwise the first
// free workplace (FindFreeManufactureKey) becomes its LinkedResourceManufacturerKey at once, so a
// later request of the same run sees it taken.
//
// FindFreeManufactureKey: a manufacturer is taken when a colonist links to its key. First the
// location's work queue in order: a key with no manufacturer is skipped, a manufacturer that is not
// Visible ends the whole search without a result, a taken one is skipped, else it is the result.
// Only when the queue runs out: the visible manufacturers in group order, the first free one whose
// building (BuildReference) has a ManufactureScheduleHandler. Else none.
#include <optional>
#include <string>
#include <vector>

#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

namespace game {

class AssignColonistByManufactureSystem final : public CustomReactiveSystem<TaskRequestEntity> {
public:
    explicit AssignColonistByManufactureSystem(Contexts& contexts);

    [[nodiscard]] std::optional<std::string> FindFreeManufactureKey();

protected:
    void Execute(const std::vector<TaskRequestEntity*>& requests) override;

private:
    [[nodiscard]] bool IsTaken(const std::string& manufacturerKey) const;
    // The manufacturer belongs to a building that is not built (not visible).
    [[nodiscard]] bool IsOnPlot(const ResourceManufacturerEntity& manufacturer) const;

    Contexts& _contexts;
    eng::ecs::TypedGroup<ResourceManufacturerEntity>& _visibleManufacturers;
    std::vector<ResourceManufacturerEntity*> _buffer;
};

} // namespace game
