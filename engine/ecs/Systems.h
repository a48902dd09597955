#pragma once
// An ordered list of systems - a feature. Add keeps the order; each step (Initialize, Execute,
// Cleanup, TearDown) runs over the systems that play that role, nested features included, in that
// order. The reactive controls reach every reactive system, through nested features as well.
// Which roles a system plays is read from its type at Add (no RTTI). Execute passes over a reactive
// system while none of its collectors holds an entity (when the system can say so), without
// calling it: most of them have nothing to do in most frames. It runs the systems of its nested
// features from one list of its own, the same order flattened (made again after any Add below it).
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/ISystem.h"

namespace eng::ecs {

class Systems : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    Systems() = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    template <class T> Systems& Add(std::unique_ptr<T> system) {
        static_assert(std::is_base_of_v<ISystem, T>, "a system derives from one of the system roles");
        if (!system) throw EcsError("Cannot add a null system to a feature.");
        Entry entry;
        if constexpr (std::is_base_of_v<IInitializeSystem, T>) entry.initialize = system.get();
        if constexpr (std::is_base_of_v<IExecuteSystem, T>) entry.execute = system.get();
        if constexpr (std::is_base_of_v<ICleanupSystem, T>) entry.cleanup = system.get();
        if constexpr (std::is_base_of_v<ITearDownSystem, T>) entry.tearDown = system.get();
        if constexpr (std::is_base_of_v<IReactiveSystem, T>) entry.reactive = system.get();
        if constexpr (std::is_base_of_v<Systems, T>) entry.nested = system.get();
        entry.owned.reset(system.release());
        Append(std::move(entry));
        return *this;
    }

    void Initialize() override;
    // Final: a nested feature's systems are run by the feature above it.
    void Execute() final;
    void Cleanup() override;
    void TearDown() override;

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

private:
    struct Entry {
        std::unique_ptr<ISystem> owned;
        IInitializeSystem* initialize = nullptr;
        IExecuteSystem* execute = nullptr;
        ICleanupSystem* cleanup = nullptr;
        ITearDownSystem* tearDown = nullptr;
        IReactiveSystem* reactive = nullptr;
        Systems* nested = nullptr;
    };
    // A system's execute step; `holding` (when set) counts its collectors that hold entities.
    struct Run {
        IExecuteSystem* system;
        const int* holding;
        Systems* nested;
    };
    void Append(Entry entry);
    void Flatten(std::vector<Run>& runs) const;

    // Before the entries: the collectors counting into it go first.
    std::deque<int> _holding;
    std::vector<Entry> _entries;
    std::vector<IInitializeSystem*> _initialize;
    std::vector<Run> _execute;
    // The execute steps with nested features' steps in their place; stale after an Add at any depth.
    std::vector<Run> _flat;
    bool _flatStale = true;
    Systems* _parent = nullptr;
    std::vector<ICleanupSystem*> _cleanup;
    std::vector<ITearDownSystem*> _tearDown;
};

// A named feature (the name is for debugging).
class Feature : public Systems {
public:
    explicit Feature(std::string name = {}) : _name(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace eng::ecs
