#pragma once
// The Building context (one building of the location) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/BuildingEntity.h"

namespace game {

class BuildingContext final : public eng::ecs::TypedContext<BuildingEntity> {
public:
    static constexpr std::string_view ContextName = "Building";
    BuildingContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct BuildingMatcher : ContextMatcher<BuildingEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Hostel() { return Of<::game::HostelComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& MaxLevel() { return Of<::game::MaxLevelComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::BuildingEntity>;
