#pragma once
// The Colonists context (one colonist) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsEntity.h"

namespace game {

class ColonistsContext final : public eng::ecs::TypedContext<ColonistsEntity> {
public:
    static constexpr std::string_view ContextName = "Colonists";
    ColonistsContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ColonistsMatcher : ContextMatcher<ColonistsEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AiContext() { return Of<::game::AiContextComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& AiController() {
        return Of<::game::AiControllerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Colonist() { return Of<::game::ColonistComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ColonistStateController() {
        return Of<::game::ColonistStateControllerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& DisposeHandlers() {
        return Of<::game::DisposeHandlersComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& FollowByAgent() {
        return Of<::game::FollowByAgentComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LastEatTime() { return Of<::game::LastEatTimeComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedAgent() { return Of<::game::LinkedAgent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedBedKey() {
        return Of<::game::LinkedBedKeyComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedColonistStatsId() {
        return Of<::game::LinkedColonistStatsId>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedResourceManufacturerKey() {
        return Of<::game::LinkedResourceManufacturerKey>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Position() { return Of<::game::PositionComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Rotation() { return Of<::game::RotationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& TransformProvider() {
        return Of<::game::TransformProviderComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ViewId() { return Of<::game::ViewIdComponent>(); }
};

} // namespace game
