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

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ResourceProcessorMatcher : ContextMatcher<ResourceProcessorEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Duration() { return Of<::game::DurationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Finished() { return Of<::game::FinishedComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ManufacturerSource() {
        return Of<::game::ManufacturerSourceComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Processing() { return Of<::game::ProcessingComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ReadyFactor() { return Of<::game::ReadyFactorComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ResourceCount() {
        return Of<::game::ResourceCountComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ResourceOut() { return Of<::game::ResourceOutComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& TargetResourceBuffer() {
        return Of<::game::TargetResourceBufferComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& WaitStart() { return Of<::game::WaitStartComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Work() { return Of<::game::WorkComponent>(); }
};

} // namespace game
