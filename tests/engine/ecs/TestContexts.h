#pragma once
// Two tiny contexts for the runtime's tests: "Test" (six components, two of them flags) and
// "Agent" (three), sharing DestroyComponent, IdComponent and an interface for multi-context systems.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ecs/Ecs.h"

namespace ecstest {

class AgentEntity;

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

class TestEntity final : public eng::ecs::TypedEntity<TestEntity, TestComponents>, public IDestroyable {
public:
    [[nodiscard]] bool IsDestroy() const override { return Is<DestroyComponent>(); }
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

template <class T> const eng::ecs::Matcher& Match() { return eng::ecs::Matchers<TestEntity>::Of<T>(); }

} // namespace ecstest
