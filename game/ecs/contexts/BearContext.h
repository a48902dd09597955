#pragma once
// The Bear context (the wandering bear) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/BearEntity.h"

namespace game {

class BearContext final : public eng::ecs::TypedContext<BearEntity> {
public:
    static constexpr std::string_view ContextName = "Bear";
    BearContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct BearMatcher : ContextMatcher<BearEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AiContext() { return Of<::game::AiContextComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& AiController() {
        return Of<::game::AiControllerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Bear() { return Of<::game::BearComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& BearStateController() {
        return Of<::game::BearStateControllerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& DisposeHandlers() {
        return Of<::game::DisposeHandlersComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedAgent() { return Of<::game::LinkedAgent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Position() { return Of<::game::PositionComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Rotation() { return Of<::game::RotationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& TransformProvider() {
        return Of<::game::TransformProviderComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ViewId() { return Of<::game::ViewIdComponent>(); }
};

} // namespace game
