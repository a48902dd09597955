#pragma once
// Helpers on any entity of the location world.
#include <memory>

#include "engine/ecs/Entity.h"
#include "game/ecs/extensions/ReactiveComponent.h"

namespace game {

struct EntityExtensions {
    // A new ReactiveComponent over the entity, following its component of type TComponent.
    template <class TComponent>
    [[nodiscard]] static std::shared_ptr<::game::ReactiveComponent<TComponent>>
    ReactiveComponent(eng::ecs::Entity& entity) {
        return std::make_shared<::game::ReactiveComponent<TComponent>>(entity);
    }
};

} // namespace game
