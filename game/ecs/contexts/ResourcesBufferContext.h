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

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ResourcesBufferMatcher : ContextMatcher<ResourcesBufferEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& MaxResourcesCount() {
        return Of<::game::MaxResourcesCountComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ResourceKey() { return Of<::game::ResourceKeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ResourceProductionPerSecond() {
        return Of<::game::ResourceProductionPerSecondComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ResourcesBufferKey() {
        return Of<::game::ResourcesBufferKey>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ResourcesCount() {
        return Of<::game::ResourcesCountComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& TooMaxResourcesCount() {
        return Of<::game::TooMaxResourcesCountComponent>();
    }
};

} // namespace game
