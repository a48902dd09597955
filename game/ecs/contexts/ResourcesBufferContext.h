#pragma once
// The ResourcesBuffer context (a store of one resource) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ResourcesBufferEntity.h"

namespace game {

class ResourcesBufferContext final : public eng::ecs::TypedContext<ResourcesBufferEntity> {
public:
    static constexpr std::string_view ContextName = "ResourcesBuffer";
    ResourcesBufferContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ResourcesBufferMatcher : ContextMatcher<ResourcesBufferEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& ResourceKey() { return Of<::game::ResourceKeyComponent>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ResourcesBufferEntity>;
