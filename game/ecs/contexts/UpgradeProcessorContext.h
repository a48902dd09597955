#pragma once
// The UpgradeProcessor context (a building level change in progress) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/UpgradeProcessorEntity.h"

namespace game {

class UpgradeProcessorContext final : public eng::ecs::TypedContext<UpgradeProcessorEntity> {
public:
    static constexpr std::string_view ContextName = "UpgradeProcessor";
    UpgradeProcessorContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct UpgradeProcessorMatcher : ContextMatcher<UpgradeProcessorEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeFactor() { return Of<::game::UpgradeFactor>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::UpgradeProcessorEntity>;
