#pragma once
// The ColonistsAffectors context (the speed multipliers that a colonist's statuses impose) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsAffectorsEntity.h"

namespace game {

class ColonistsAffectorsContext final : public eng::ecs::TypedContext<ColonistsAffectorsEntity> {
public:
    static constexpr std::string_view ContextName = "ColonistsAffectors";
    ColonistsAffectorsContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ColonistsAffectorsMatcher : ContextMatcher<ColonistsAffectorsEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& ColonistManufactureAffector() {
        return Of<::game::ColonistManufactureAffectorComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ColonistMovementSpeedAffector() {
        return Of<::game::ColonistMovementSpeedAffectorComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedColonistId() {
        return Of<::game::LinkedColonistIdComponent>();
    }
};

} // namespace game
