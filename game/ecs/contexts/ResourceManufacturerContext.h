#pragma once
// The ResourceManufacturer context (one production line (worker place) of a building) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ResourceManufacturerEntity.h"

namespace game {

class ResourceManufacturerContext final : public eng::ecs::TypedContext<ResourceManufacturerEntity> {
public:
    static constexpr std::string_view ContextName = "ResourceManufacturer";
    ResourceManufacturerContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ResourceManufacturerMatcher : ContextMatcher<ResourceManufacturerEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Finished() { return Of<::game::FinishedComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ManufactureResourcesInfo() {
        return Of<::game::ManufactureResourcesInfoComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ResourceProcessorLink() {
        return Of<::game::ResourceProcessorLinkComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
    [[nodiscard]] static const eng::ecs::Matcher& WaitStart() { return Of<::game::WaitStartComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Work() { return Of<::game::WorkComponent>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ResourceManufacturerEntity>;
