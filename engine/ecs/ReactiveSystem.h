#pragma once
// A system that runs only for the entities its collector gathered since its last run. A concrete
// system names itself as the first template argument and provides its trigger as a static member,
// which the base calls while it is being built (collecting starts at construction):
//
//     class MoveSystem final : public eng::ecs::ReactiveSystem<MoveSystem, AgentEntity> {
//     public:
//         explicit MoveSystem(AgentContext& agents) : ReactiveSystem(agents) {}
//         static std::unique_ptr<eng::ecs::Collector> GetTrigger(AgentContext& agents) {
//             return agents.CreateCollector(eng::ecs::Matchers<AgentEntity>::Of<PositionComponent>());
//         }
//     protected:
//         bool Filter(AgentEntity& agent) override { return agent.Has<PositionComponent>(); }
//         void Execute(const std::vector<AgentEntity*>& agents) override;
//     };
//
// One run: when the collector is empty, nothing. Otherwise each collected entity (once, in the
// collector's order) that passes Filter is retained by the system and buffered; the collector is
// cleared; Execute(buffer) runs when the buffer is not empty; every buffered entity is then released,
// also when Execute throws. (Execute(list) hides Execute(); the run is reached through
// IExecuteSystem, which is how features call it.)
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/Context.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/TypeName.h"

namespace eng::ecs {

namespace detail {

// Releases what a run retained, however the run ends.
template <class Buffer, class Retained> class RunRelease {
public:
    RunRelease(Buffer& buffer, Retained& retained, const void* owner)
        : _buffer(buffer), _retained(retained), _owner(owner) {}
    ~RunRelease() {
        for (Entity* entity : _retained)
            entity->Release(_owner);
        _retained.clear();
        _buffer.clear();
    }
    RunRelease(const RunRelease&) = delete;
    RunRelease& operator=(const RunRelease&) = delete;

private:
    Buffer& _buffer;
    Retained& _retained;
    const void* _owner;
};

inline void CheckTriggerKind(const Collector& collector, TypeId expected, std::string_view system) {
    if (collector.GetContext().EntityKind() != expected)
        throw EcsError(std::string(system) + ": the trigger " + collector.ToString() +
                       " collects entities of context '" + collector.GetContext().Name() +
                       "', not of the system's entity class.");
}

} // namespace detail

template <class Self, class E> class ReactiveSystem : public IReactiveSystem {
public:
    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }
    bool CountCollectorsHolding(int* holding) override {
        _collector->CountWhileHolding(holding);
        return true;
    }

    void Execute() final {
        if (_collector->Count() == 0) return;
        const detail::RunRelease guard(_buffer, _buffer, this);
        for (E* entity : _collector->template CollectedEntities<E>()) {
            if (!Filter(*entity)) continue;
            entity->Retain(this);
            _buffer.push_back(entity);
        }
        _collector->ClearCollectedEntities();
        if (!_buffer.empty()) Execute(_buffer);
    }

    [[nodiscard]] std::string ToString() const override {
        return "ReactiveSystem(" + std::string(TypeBaseName<Self>()) + ")";
    }

    [[nodiscard]] Collector& GetCollector() const { return *_collector; }

protected:
    template <class C> explicit ReactiveSystem(C& context) : _collector(Self::GetTrigger(context)) {
        if (!_collector) throw EcsError(ToString() + ": GetTrigger gave no collector.");
        detail::CheckTriggerKind(*_collector, TypeIdOf<E>(), ToString());
    }

    [[nodiscard]] virtual bool Filter(E& entity) = 0;
    virtual void Execute(const std::vector<E*>& entities) = 0;

private:
    std::unique_ptr<Collector> _collector;
    std::vector<E*> _buffer;
};

} // namespace eng::ecs
