#pragma once
// The base of the systems that carry an entity's Visible flag to the visibility handlers of its
// view (held by TView's Value): triggered by its view being added or replaced, or by the flag being
// switched on or off (see the concrete classes); keeps the entities that have a view. Closing is at
// once for buildings, animated for beds and things.
#include <vector>

#include "engine/ecs/TypedContext.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/ecs/systems/elementsvisibility/ElementVisibility.h"

namespace game {

enum class ViewVisibilityTrigger { ViewAdded, VisibilityChanged };

template <class TEntity, class TView> class ViewVisibilitySystem : public GroupReactiveSystem<TEntity> {
    using Base = GroupReactiveSystem<TEntity>;

protected:
    ViewVisibilitySystem(eng::ecs::TypedContext<TEntity>& context, ViewVisibilityTrigger trigger,
                         bool closeImmediately)
        : Base(context, {trigger == ViewVisibilityTrigger::ViewAdded
                             ? Base::AllOf({TEntity::template IndexOf<TView>})
                             : Base::AddedOrRemoved(TEntity::template IndexOf<Visible>)}),
          _closeImmediately(closeImmediately) {}

    [[nodiscard]] bool Filter(TEntity& entity) override { return entity.template Has<TView>(); }

    void Execute(const std::vector<TEntity*>& entities) override {
        for (TEntity* entity : entities)
            ApplyElementVisibility(entity->template Get<TView>().Value.get(), entity->template Is<Visible>(),
                                   _closeImmediately);
    }

private:
    bool _closeImmediately;
};

} // namespace game
