#pragma once
// A reactive system over several contexts: one collector per context, each with the cast from its
// context's entity class to the common type I that Filter and Execute see (an interface the entity
// classes share, or Entity itself). The concrete system provides its triggers as a static member:
//
//     class DestroySystem final : public eng::ecs::MultiReactiveSystem<DestroySystem, IDestroyable> {
//     public:
//         explicit DestroySystem(Contexts& contexts) : MultiReactiveSystem(contexts) {}
//         static std::vector<eng::ecs::ContextTrigger<IDestroyable>> GetTrigger(Contexts& contexts) {
//             std::vector<eng::ecs::ContextTrigger<IDestroyable>> triggers;
//             triggers.push_back(eng::ecs::ContextTrigger<IDestroyable>::Of<BuildingEntity>(
//                 contexts.building.CreateCollector(Matchers<BuildingEntity>::Of<DestroyComponent>())));
//             ...
//             return triggers;
//         }
//     protected:
//         bool Filter(IDestroyable& entity) override;
//         void Execute(const std::vector<IDestroyable*>& entities) override;
//     };
//
// One run goes through the collectors one after another, in trigger order: the entities of each that
// pass Filter are retained and buffered, and that collector is cleared. Execute then runs once over
// the buffer (the entities in collector order), when it is not empty; all are released afterwards,
// also when Execute throws.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/ecs/TypeName.h"

namespace eng::ecs {

template <class I> struct ContextTrigger {
    std::unique_ptr<Collector> collector;
    I* (*cast)(Entity&) = nullptr;
    TypeId entityKind = nullptr;

    // The collector gathers entities of the context of entity class E.
    template <class E> [[nodiscard]] static ContextTrigger Of(std::unique_ptr<Collector> collector) {
        static_assert(std::is_base_of_v<I, E> || std::is_same_v<I, E>, "the entity class must be an I");
        ContextTrigger trigger;
        trigger.collector = std::move(collector);
        trigger.cast = [](Entity& entity) -> I* { return static_cast<E*>(&entity); };
        trigger.entityKind = TypeIdOf<E>();
        return trigger;
    }
};

template <class Self, class I> class MultiReactiveSystem : public IReactiveSystem {
public:
    void Activate() override {
        for (auto& trigger : _triggers)
            trigger.collector->Activate();
    }
    void Deactivate() override {
        for (auto& trigger : _triggers)
            trigger.collector->Deactivate();
    }
    void Clear() override {
        for (auto& trigger : _triggers)
            trigger.collector->ClearCollectedEntities();
    }
    bool CountCollectorsHolding(int* holding) override {
        for (auto& trigger : _triggers)
            trigger.collector->CountWhileHolding(holding);
        return true;
    }

    void Execute() final {
        const detail::RunRelease guard(_buffer, _retained, this);
        for (auto& trigger : _triggers) {
            Collector& collector = *trigger.collector;
            if (collector.Count() == 0) continue;
            for (Entity* entity : collector.CollectedEntities()) {
                I* typed = trigger.cast(*entity);
                if (!Filter(*typed)) continue;
                entity->Retain(this);
                _retained.push_back(entity);
                _buffer.push_back(typed);
            }
            collector.ClearCollectedEntities();
        }
        if (!_buffer.empty()) Execute(_buffer);
    }

    [[nodiscard]] std::string ToString() const override {
        return "ReactiveSystem(" + std::string(TypeBaseName<Self>()) + ")";
    }

protected:
    template <class Contexts>
    explicit MultiReactiveSystem(Contexts& contexts) : _triggers(Self::GetTrigger(contexts)) {
        for (const auto& trigger : _triggers) {
            if (!trigger.collector || !trigger.cast)
                throw EcsError(ToString() + ": a trigger has no collector.");
            detail::CheckTriggerKind(*trigger.collector, trigger.entityKind, ToString());
        }
    }

    [[nodiscard]] virtual bool Filter(I& entity) = 0;
    virtual void Execute(const std::vector<I*>& entities) = 0;

private:
    std::vector<ContextTrigger<I>> _triggers;
    std::vector<I*> _buffer;
    std::vector<Entity*> _retained;
};

} // namespace eng::ecs
