#pragma once
// The base of the systems that turn a building's level into the Visible flag of its elements
// (manufacturers, beds, things): when the building's configuration component TConfig or its
// UpgradeLevel is added or replaced while both are present (and the component holds an asset), each
// element of the building (by BuildReference) is made visible exactly when its key is among the
// configuration's AvailableItems(level). A flag set to the value it has changes nothing.
#include <set>
#include <string>
#include <vector>

#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

template <class TConfig, class TElementContext>
class MarkVisibleByLevelSystem : public GroupReactiveSystem<BuildingEntity> {
protected:
    MarkVisibleByLevelSystem(Contexts& contexts, TElementContext& elements)
        : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({BuildingEntity::IndexOf<TConfig>,
                                                                   BuildingComponentsLookup::UpgradeLevel})}),
          _elements(elements) {}

    [[nodiscard]] bool Filter(BuildingEntity& building) override {
        return building.Has<TConfig>() && building.Get<TConfig>().Value &&
               building.Has<UpgradeLevelComponent>() && building.Has<KeyComponent>();
    }

    void Execute(const std::vector<BuildingEntity*>& buildings) override {
        for (BuildingEntity* building : buildings) {
            const std::set<std::string> available =
                building->Get<TConfig>().Value->AvailableItems(building->Get<UpgradeLevelComponent>().Index);
            for (auto* element :
                 GetEntitiesWithBuildReference(_elements, building->Get<KeyComponent>().Value).ToVector())
                element->template Set<Visible>(
                    element->template Has<KeyComponent>() &&
                    available.contains(element->template Get<KeyComponent>().Value));
        }
    }

private:
    TElementContext& _elements;
};

} // namespace game
