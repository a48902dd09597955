#pragma once
// The colonist features: colonists that follow their agent (FollowByAgent set, so not while they lie
// in bed) take its position and rotation every frame and hand its walking speed to their animation;
// their views show position and rotation (see BeingMovementSystems.h).
//
// AgentVelocityApplyByNavigationSystem: every frame, for each colonist with LinkedAgent whose agent
// has the SimpleAgent flag, while the colonist has FollowByAgent: the agent's state controller gets
// AffectMove(length of the navigation agent's velocity). The system is the one that tells the
// controllers their walking speed: a speed it told the same controller last time (a colonist
// standing, or walking on at its pace) is not told again. A speed changes only while the agent is
// stirred (see AgentMotion.h), so the colonists looked at are those whose agent's speed the agent
// follow system found changed in this frame, those that joined since the last frame, and those whose
// agent got another state controller, SimpleAgent flag or navigation agent.
#include <memory>
#include <vector>

#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "game/ecs/contexts/BearContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/systems/movement/BeingMovementSystems.h"

namespace game {

class ColonistFollowAgentSystem final : public FollowAgentSystem<ColonistsEntity> {
public:
    explicit ColonistFollowAgentSystem(Contexts& contexts);

protected:
    [[nodiscard]] ColonistsEntity* WalkerOf(AgentEntity* agent) const override;

private:
    ColonistsContext& _colonists;
};

class AgentVelocityApplyByNavigationSystem final : public eng::ecs::IExecuteSystem {
public:
    explicit AgentVelocityApplyByNavigationSystem(Contexts& contexts);

    void Execute() override;

private:
    // What the state controller of each agent (by the agent's place in its context's store) was
    // told last. An entry is dropped when the agent's controller is removed or replaced; the
    // controller told is held, so that while its entry stands no other can take its address.
    struct Told {
        const IAgentStateController* controller = nullptr;
        float speed = 0.0f;
    };
    void Forget(const eng::ecs::Entity& agent);
    void Apply(const LinkedAgent& linked);
    void ApplyAgentOf(AgentEntity* agent);

    ColonistsContext& _context;
    eng::ecs::TypedGroup<ColonistsEntity>& _colonists;
    AgentMotion& _motion;
    // Looked at in the next frame besides the agents read: colonists that joined, and agents whose
    // controller, flag or navigation agent changed.
    std::vector<ColonistsEntity*> _joined;
    std::vector<AgentEntity*> _changed;
    std::vector<Told> _told;
    std::vector<std::shared_ptr<IAgentStateController>> _toldControllers;
    std::vector<eng::Connection> _heard;
};

class PositionApplySystem final : public PositionApply<ColonistsEntity> {
public:
    explicit PositionApplySystem(Contexts& contexts);
};

class RotationApplySystem final : public RotationApply<ColonistsEntity> {
public:
    explicit RotationApplySystem(Contexts& contexts);
};

// The bear features: the bear always follows its agent; its view shows position and rotation.
class BearFollowAgentSystem final : public FollowAgentSystem<BearEntity> {
public:
    explicit BearFollowAgentSystem(Contexts& contexts);

protected:
    [[nodiscard]] BearEntity* WalkerOf(AgentEntity* agent) const override;

private:
    BearContext& _bears;
};

class BearPositionApplySystem final : public PositionApply<BearEntity> {
public:
    explicit BearPositionApplySystem(Contexts& contexts);
};

class BearRotationApplySystem final : public RotationApply<BearEntity> {
public:
    explicit BearRotationApplySystem(Contexts& contexts);
};

} // namespace game
