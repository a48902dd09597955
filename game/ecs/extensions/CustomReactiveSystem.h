#pragma once
// A reactive system of one context triggered by one component, given by its index: it collects
// every entity that gets the component (a replace counts), and each run hands the ones that still
// have it, once each, to Execute(entities).
//
//     class MarkSeenSystem final : public CustomReactiveSystem<BuildingEntity> {
//     public:
//         explicit MarkSeenSystem(BuildingContext& buildings)
//             : CustomReactiveSystem(buildings, BuildingComponentsLookup::UpgradeLevel) {}
//     protected:
//         void Execute(const std::vector<BuildingEntity*>& buildings) override;
//     };
//
// One run (Execute()): nothing when nothing was collected. Otherwise each collected entity that
// passes Filter is retained by the system and buffered, the collector is cleared, and
// Execute(entities) runs when the buffer is not empty; every buffered entity is then released and
// the buffer emptied, also when Execute(entities) throws (the exception goes on to the caller).
// The run is reached through eng::ecs::IExecuteSystem (how features call it): a subclass's
// Execute(entities) hides Execute().
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/extensions/ClassName.h"
#include "game/ecs/extensions/CollectedRun.h"

namespace game {

template <class TEntity> class CustomReactiveSystem : public eng::ecs::IReactiveSystem {
public:
    // Stops collecting and releases what was collected, unless the context has gone first: its
    // entities went with it, and the collector's own teardown knows not to touch them.
    ~CustomReactiveSystem() override { _collector.reset(); }
    CustomReactiveSystem(const CustomReactiveSystem&) = delete;
    CustomReactiveSystem& operator=(const CustomReactiveSystem&) = delete;

    // The all-of matcher of the one component index.
    [[nodiscard]] static eng::ecs::Matcher Matcher(int componentIndex) {
        return eng::ecs::AllOf({componentIndex});
    }

    // The collector of the matcher's group, collecting the entities that enter it.
    [[nodiscard]] std::unique_ptr<eng::ecs::Collector>
    GetTrigger(eng::ecs::TypedContext<TEntity>& context) const {
        return context.CreateCollector(_matcher, eng::ecs::GroupEvent::Added);
    }

    // The entity still has the trigger component.
    [[nodiscard]] bool Filter(const TEntity& entity) const { return entity.HasComponent(_componentIndex); }

    // Start collecting; stop collecting and drop what was collected; drop what was collected.
    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }
    bool CountCollectorsHolding(int* holding) override {
        _collector->CountWhileHolding(holding);
        return true;
    }

    void Execute() final {
        RunCollected(
            *_collector, this, _buffer, [this](const TEntity& e) { return Filter(e); },
            [this](const std::vector<TEntity*>& entities) { Execute(entities); });
    }

    // "ReactiveSystem(" + the concrete class's name + ")", made on the first call.
    [[nodiscard]] std::string ToString() const override {
        if (_toStringCache.empty())
            _toStringCache = "ReactiveSystem(" + UnqualifiedClassName(typeid(*this)) + ")";
        return _toStringCache;
    }

protected:
    CustomReactiveSystem(eng::ecs::TypedContext<TEntity>& context, int componentIndex)
        : _componentIndex(componentIndex), _matcher(Matcher(componentIndex)) {
        if (componentIndex < 0 || componentIndex >= context.TotalComponents())
            throw eng::ecs::EcsError("CustomReactiveSystem: component index " +
                                     std::to_string(componentIndex) + " is not in context '" +
                                     context.Name() + "'.");
        _collector = GetTrigger(context);
    }

    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

private:
    int _componentIndex;
    eng::ecs::Matcher _matcher;
    std::unique_ptr<eng::ecs::Collector> _collector;
    std::vector<TEntity*> _buffer;
    mutable std::string _toStringCache;
};

} // namespace game
