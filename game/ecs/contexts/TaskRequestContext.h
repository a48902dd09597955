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

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct TaskRequestMatcher : ContextMatcher<TaskRequestEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AddNewColonist() {
        return Of<::game::AddNewColonistComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ColonistHaveEaten() {
        return Of<::game::ColonistHaveEaten>();
    }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::TaskRequestEntity>;
