#pragma once
// The ResourceProcessor context (one running output of a manufacturer) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ResourceProcessorEntity.h"

namespace game {

class ResourceProcessorContext final : public eng::ecs::TypedContext<ResourceProcessorEntity> {
public:
    static constexpr std::string_view ContextName = "ResourceProcessor";
    ResourceProcessorContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ResourceProcessorMatcher : ContextMatcher<ResourceProcessorEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Duration() { return Of<::game::DurationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Finished() { return Of<::game::FinishedComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ManufacturerSource() {
        return Of<::game::ManufacturerSourceComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Processing() { return Of<::game::ProcessingComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ReadyFactor() { return Of<::game::ReadyFactorComponent>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ResourceProcessorEntity>;
