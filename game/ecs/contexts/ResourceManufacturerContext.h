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

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct ResourceManufacturerMatcher : ContextMatcher<ResourceManufacturerEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& ActualWorkConfig() {
        return Of<::game::ActualWorkConfigComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& BuildReference() {
        return Of<::game::BuildReferenceComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Finished() { return Of<::game::FinishedComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& ManufacturerCountAffector() {
        return Of<::game::ManufacturerCountAffector>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ManufactureResourcesInfo() {
        return Of<::game::ManufactureResourcesInfoComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ManufacturerTimeAffector() {
        return Of<::game::ManufacturerTimeAffector>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ManufactureScheduleHandler() {
        return Of<::game::ManufactureScheduleHandlerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ManufactureView() { return Of<::game::ManufactureView>(); }
    [[nodiscard]] static const eng::ecs::Matcher& RequireWorker() {
        return Of<::game::RequireWorkerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ResourceProcessorLink() {
        return Of<::game::ResourceProcessorLinkComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
    [[nodiscard]] static const eng::ecs::Matcher& WaitStart() { return Of<::game::WaitStartComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Work() { return Of<::game::WorkComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& WorkTimeEffectivity() {
        return Of<::game::WorkTimeEffectivityComponent>();
    }
};

} // namespace game
