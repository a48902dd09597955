/*
 * Declares the components, entities and contexts that the ECS tests share. Component lists fix
 * which components an entity class may hold and in which order, and typed entities and contexts
 * are built on those lists. Both entity classes also implement IDestroyable, which lets
 * SweepSystem handle them in one vector without knowing the concrete class.
 */
#pragma once
// Two tiny contexts for the runtime's tests: "Test" (six components, two of them flags) and
// "Agent" (three), sharing DestroyComponent, IdComponent and an interface for multi-context systems,
// and a system over both that destroys their flagged entities.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/Ecs.h"

namespace ecstest {

// LinkedAgentComponent points to an agent, while AgentEntity can be defined only after the
// component lists.
class AgentEntity;

// A component without data is a flag: tests switch it with Set<T>(bool) and read it with Is<T>().
struct DestroyComponent {
    static constexpr std::string_view Name = "DestroyComponent";
};
struct IdComponent {
    static constexpr std::string_view Name = "IdComponent";
    int64_t Value = 0;
};
struct LinkedAgentComponent {
    static constexpr std::string_view Name = "LinkedAgentComponent";
    AgentEntity* Value = nullptr;
};
struct NameComponent {
    static constexpr std::string_view Name = "NameComponent";
    std::string Value;
};
struct PositionComponent {
    static constexpr std::string_view Name = "PositionComponent";
    float X = 0;
    float Y = 0;
};
// Its name has no Component suffix, so a matcher prints it unchanged.
struct Visible {
    static constexpr std::string_view Name = "Visible";
};

// What a multi-context system sees of entities of both contexts.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    [[nodiscard]] virtual bool IsDestroy() const = 0;
    [[nodiscard]] virtual eng::ecs::Entity& AsEntity() = 0;
};

using TestComponents = eng::ecs::ComponentList<DestroyComponent, IdComponent, LinkedAgentComponent,
                                               NameComponent, PositionComponent, Visible>;
using AgentComponents = eng::ecs::ComponentList<DestroyComponent, IdComponent, PositionComponent>;

// The position in TestComponents is the component's index: Destroy 0, Id 1, LinkedAgent 2, Name 3,
// Position 4, Visible 5. MatcherTest writes some of these numbers out, so reordering the list
// breaks it.
class TestEntity final : public eng::ecs::TypedEntity<TestEntity, TestComponents>, public IDestroyable {
public:
    [[nodiscard]] bool IsDestroy() const override { return Is<DestroyComponent>(); }
    // IDestroyable is not derived from Entity, so callers holding the interface need this way to
    // reach Destroy.
    [[nodiscard]] eng::ecs::Entity& AsEntity() override { return *this; }
};

class AgentEntity final : public eng::ecs::TypedEntity<AgentEntity, AgentComponents>, public IDestroyable {
public:
    [[nodiscard]] bool IsDestroy() const override { return Is<DestroyComponent>(); }
    [[nodiscard]] eng::ecs::Entity& AsEntity() override { return *this; }
};

class TestContext final : public eng::ecs::TypedContext<TestEntity> {
public:
    TestContext() : TypedContext("Test") {}
};

class AgentContext final : public eng::ecs::TypedContext<AgentEntity> {
public:
    AgentContext() : TypedContext("Agent") {}
};

struct TestContexts {
    TestContext test;
    AgentContext agents;
};

// Bound to TestEntity. The agents' list has a different order (PositionComponent is 2 there, 4
// here), so collectors on agents must use Matchers<AgentEntity> instead.
template <class T> const eng::ecs::Matcher& Match() { return eng::ecs::Matchers<TestEntity>::Of<T>(); }

// Destroys flagged entities of both contexts, as the game's destroy step does.
class SweepSystem final : public eng::ecs::MultiReactiveSystem<SweepSystem, IDestroyable> {
public:
    explicit SweepSystem(TestContexts& contexts) : MultiReactiveSystem(contexts) {}
    // The order of the triggers is the order in which entities reach Execute: test entities first,
    // then agents.
    static std::vector<eng::ecs::ContextTrigger<IDestroyable>> GetTrigger(TestContexts& contexts) {
        std::vector<eng::ecs::ContextTrigger<IDestroyable>> triggers;
        triggers.push_back(eng::ecs::ContextTrigger<IDestroyable>::Of<TestEntity>(
            contexts.test.CreateCollector(Match<DestroyComponent>())));
        triggers.push_back(eng::ecs::ContextTrigger<IDestroyable>::Of<AgentEntity>(
            contexts.agents.CreateCollector(eng::ecs::Matchers<AgentEntity>::Of<DestroyComponent>())));
        return triggers;
    }

    std::vector<std::vector<IDestroyable*>> runs;

protected:
    // Checked at run time, since the flag may have been taken back after the entity was collected.
    bool Filter(IDestroyable& entity) override { return entity.IsDestroy(); }
    void Execute(const std::vector<IDestroyable*>& entities) override {
        // Recorded before the loop destroys the entities; tests compare the pointers afterwards.
        runs.push_back(entities);
        for (IDestroyable* entity : entities)
            entity->AsEntity().Destroy();
    }
};

} // namespace ecstest
