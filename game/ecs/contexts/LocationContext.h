#pragma once
// The Location context (the location itself) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/LocationEntity.h"

namespace game {

class LocationContext final : public eng::ecs::TypedContext<LocationEntity> {
public:
    static constexpr std::string_view ContextName = "Location";
    LocationContext();

    // The Location flag is unique in its context: the one entity that has it, or null (more than
    // one is refused).
    [[nodiscard]] LocationEntity* GetLocationEntity() const;
    // Whether a location entity exists.
    [[nodiscard]] bool IsLocation() const;
    // True while none exists creates an entity with the flag; false while one exists destroys it;
    // otherwise nothing.
    void SetLocation(bool value);

private:
    eng::ecs::TypedGroup<LocationEntity>* _locations = nullptr;
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct LocationMatcher : ContextMatcher<LocationEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Location() { return Of<::game::LocationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& SumOfCurrentBuildingLevels() {
        return Of<::game::SumOfCurrentBuildingLevels>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& SumOfMaxBuildingLevels() {
        return Of<::game::SumOfMaxBuildingLevels>();
    }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::LocationEntity>;
