#pragma once
// The Bed context (one bed of a dormitory building) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/BedEntity.h"

namespace game {

class BedContext final : public eng::ecs::TypedContext<BedEntity> {
public:
    static constexpr std::string_view ContextName = "Bed";
    BedContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct BedMatcher : ContextMatcher<BedEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& BedView() { return Of<::game::BedViewComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& BuildReference() {
        return Of<::game::BuildReferenceComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
};

} // namespace game
