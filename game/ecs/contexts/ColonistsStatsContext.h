#pragma once
// The ColonistsStats context (the needs of one colonist) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsStatsEntity.h"

namespace game {

class ColonistsStatsContext final : public eng::ecs::TypedContext<ColonistsStatsEntity> {
public:
    static constexpr std::string_view ContextName = "ColonistsStats";
    ColonistsStatsContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ColonistsStatsMatcher : ContextMatcher<ColonistsStatsEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedColonistId() {
        return Of<::game::LinkedColonistIdComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Satiety() { return Of<::game::SatietyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Temperature() { return Of<::game::TemperatureComponent>(); }
};

} // namespace game
