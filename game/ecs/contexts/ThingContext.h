#pragma once
// The Thing context (a piece of furniture or a sit place of a building) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ThingEntity.h"

namespace game {

class ThingContext final : public eng::ecs::TypedContext<ThingEntity> {
public:
    static constexpr std::string_view ContextName = "Thing";
    ThingContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ThingMatcher : ContextMatcher<ThingEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& FreePlace() { return Of<::game::FreePlaceComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& SitPlaceHandler() {
        return Of<::game::SitPlaceHandlerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ThingEntity>;
