#pragma once
// The TaskRequest context (a one-shot request to the simulation) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/TaskRequestEntity.h"

namespace game {

class TaskRequestContext final : public eng::ecs::TypedContext<TaskRequestEntity> {
public:
    static constexpr std::string_view ContextName = "TaskRequest";
    TaskRequestContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct TaskRequestMatcher : ContextMatcher<TaskRequestEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AddNewColonist() {
        return Of<::game::AddNewColonistComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& AssignColonistByBed() {
        return Of<::game::AssignColonistByBed>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& AssignColonistByManufacture() {
        return Of<::game::AssignColonistByManufacture>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ColonistHaveEaten() {
        return Of<::game::ColonistHaveEaten>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& RequestBuildingUpgrade() {
        return Of<::game::RequestBuildingUpgradeComponent>();
    }
};

} // namespace game
