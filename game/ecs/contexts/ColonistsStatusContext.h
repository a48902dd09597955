#pragma once
// The ColonistsStatus context (the statuses of one colonist) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsStatusEntity.h"

namespace game {

class ColonistsStatusContext final : public eng::ecs::TypedContext<ColonistsStatusEntity> {
public:
    static constexpr std::string_view ContextName = "ColonistsStatus";
    ColonistsStatusContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ColonistsStatusMatcher : ContextMatcher<ColonistsStatusEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& CriticalStarvingStatus() {
        return Of<::game::CriticalStarvingStatusComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& EatingStatus() {
        return Of<::game::EatingStatusComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ExpeditionStatus() {
        return Of<::game::ExpeditionStatusComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& FrozenStatus() {
        return Of<::game::FrozenStatusComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedColonistId() {
        return Of<::game::LinkedColonistIdComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& SleepingStatus() {
        return Of<::game::SleepingStatusComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& StarvingStatus() {
        return Of<::game::StarvingStatusComponent>();
    }
};

} // namespace game
