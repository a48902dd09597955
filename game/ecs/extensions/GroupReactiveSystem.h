#pragma once
// A reactive system of one context whose trigger is one or more groups of it, each with the group
// event it collects: the usual shapes of the building systems, in one place.
//
//   - "A or B added or replaced while both are present": one group AllOf(A, B), Added (a replace of
//     a member's A or B re-enters it);
//   - "a flag switched on or off": the flag's group, AddedOrRemoved;
//   - several of these at once: one trigger each.
//
//     class MarkBuildFullyUpgradeSystem final : public GroupReactiveSystem<BuildingEntity> {
//     public:
//         explicit MarkBuildFullyUpgradeSystem(Contexts& contexts)
//             : GroupReactiveSystem(contexts.building, {AllOf({Lookup::UpgradeLevel, Lookup::MaxLevel})}) {}
//     protected:
//         bool Filter(BuildingEntity& b) override { return b.Has<UpgradeLevelComponent>() && ...; }
//         void Execute(const std::vector<BuildingEntity*>& buildings) override;
//     };
//
// One run: nothing when nothing was collected; otherwise each collected entity (once, in the
// collector's order) that passes Filter is retained and buffered, the collector cleared, and
// Execute(entities) runs when the buffer is not empty; the buffered entities are released after,
// also when Execute throws. Collecting starts at construction.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/extensions/ClassName.h"
#include "game/ecs/extensions/CollectedRun.h"

namespace game {

template <class TEntity> class GroupReactiveSystem : public eng::ecs::IReactiveSystem {
public:
    struct Trigger {
        eng::ecs::Matcher matcher;
        eng::ecs::GroupEvent event = eng::ecs::GroupEvent::Added;
    };

    ~GroupReactiveSystem() override { _collector->Deactivate(); }
    GroupReactiveSystem(const GroupReactiveSystem&) = delete;
    GroupReactiveSystem& operator=(const GroupReactiveSystem&) = delete;

    // Entities that get all of the components, or have one of them replaced while they have all.
    [[nodiscard]] static Trigger AllOf(std::vector<int> indices) {
        return {eng::ecs::AllOf(std::move(indices)), eng::ecs::GroupEvent::Added};
    }
    // Entities that get the component or lose it (a flag switched on or off; a replace counts too).
    [[nodiscard]] static Trigger AddedOrRemoved(int index) {
        return {eng::ecs::AllOf({index}), eng::ecs::GroupEvent::AddedOrRemoved};
    }

    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }
    bool CountCollectorsHolding(int* holding) override {
        _collector->CountWhileHolding(holding);
        return true;
    }

    void Execute() final {
        RunCollected(
            *_collector, this, _buffer, [this](TEntity& e) { return Filter(e); },
            [this](const std::vector<TEntity*>& entities) { Execute(entities); });
    }

    [[nodiscard]] std::string ToString() const override {
        return "ReactiveSystem(" + UnqualifiedClassName(typeid(*this)) + ")";
    }

protected:
    GroupReactiveSystem(eng::ecs::TypedContext<TEntity>& context, const std::vector<Trigger>& triggers) {
        std::vector<eng::ecs::Collector::Trigger> groups;
        groups.reserve(triggers.size());
        for (const Trigger& trigger : triggers)
            groups.emplace_back(&context.GetGroup(trigger.matcher), trigger.event);
        _collector = std::make_unique<eng::ecs::Collector>(std::move(groups));
    }

    [[nodiscard]] virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

private:
    std::unique_ptr<eng::ecs::Collector> _collector;
    std::vector<TEntity*> _buffer;
};

} // namespace game
