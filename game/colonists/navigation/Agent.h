#pragma once
// The navigation agent of a colonist or the bear: a component on an object of its own that walks
// the scene's navigation mesh for one agent entity. The agent systems push the entity's top speed
// and destination into it and read its place back every frame; behaviours also place it directly.
//
// - Initialize(agent entity id): puts the object where the entity stands, then adds the engine's
//   navigation agent (no obstacle avoidance, radius 0.2) and follows Speed with it (speed = v,
//   acceleration = v x v, the current value at once).
// - Position / Rotation are refreshed from the object's transform when read (so observers hear of
//   a move only when somebody reads them); SetRotation notifies at once. Pose answers from one look
//   at the transform; once somebody has read Position or Rotation (and so may observe them), it
//   refreshes both as those reads would. Before that nobody can hear of a move, and the reactive
//   values are left to the first read, which brings them up to date.
// - SetDestination(none) drops the path (also while the navigation agent is disabled); a position is
//   stored, and sent only while the navigation agent is enabled. Destination is the stored one, or
//   where the agent stands when none is stored.
// - SetPosition jumps the navigation agent there (no path) and moves the object.
// - AtRest while the navigation agent walks no path (or there is none). Whatever may move the agent
//   or change its speed (Initialize, SetDestination, SetPosition, SetRotation) stirs its entity in
//   the agent context's motion, so that the follow system reads it again.
// - Every AvoidancePeriod seconds (drawn once, 2 to 6) the navigation agent gets a new avoidance
//   priority: drawn from -500 to 499 and mapped onto the range the navigation agent accepts
//   (AcceptedPriority), so the draws spread over the whole range instead of piling up at its ends.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "engine/di/DepsWithOptional.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/foundation/random/IRandomService.h"

namespace eng {
class Transform;
}
namespace eng::nav {
class NavMeshAgent;
}

namespace game {

class AgentEntity;

class Agent final : public eng::Component, public IAgent {
public:
    static constexpr float NavigationRadius = 0.2f;

    using InjectMethod = eng::di::DepsWithOptional<eng::di::Deps<IEcsContext>, IRandomService>;
    // Without a random service the avoidance priority keeps the navigation agent's default.
    void Construct(std::shared_ptr<IEcsContext> context, std::shared_ptr<IRandomService> random = nullptr);

    // A drawn priority (-500 to 499) on the navigation agent's range (0 to 99), in order.
    [[nodiscard]] static int AcceptedPriority(int drawn);
    // Seconds between two priorities; 0 before Initialize or without a random service.
    [[nodiscard]] int AvoidancePeriod() const { return _avoidancePeriod; }

    [[nodiscard]] eng::rx::ReactiveProperty<float>& Speed() override { return _speed; }
    [[nodiscard]] eng::Vector3 Velocity() const override;
    [[nodiscard]] eng::Vector3 Destination() const override;
    [[nodiscard]] bool AvoidObstacles() const override;
    void SetAvoidObstacles(bool value) override;
    void Initialize(int64_t agentId) override;
    void SetAgentLayerMask(int areaMask) override;
    void SetDestination(std::optional<eng::Vector3> destination) override;
    [[nodiscard]] bool AtRest() const override;

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Vector3>& Position() const override;
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Rotation() const override;
    [[nodiscard]] AgentPose Pose() const override;
    void SetPosition(eng::Vector3 position) override;
    void SetRotation(eng::Quaternion rotation) override;
    void Dispose() override;

    [[nodiscard]] eng::nav::NavMeshAgent* NavigationAgent() const { return _navigationAgent; }
    [[nodiscard]] AgentEntity* Entity() const { return _agentEntity; }

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    void AddNavigationAgent();
    void Stir() const;
    // The object's transform, kept from the first look.
    [[nodiscard]] const eng::Transform& Place() const {
        if (!_place) [[unlikely]]
            _place = &transform();
        return *_place;
    }

    // What the frame reads of every agent, first in the agent's own part, right after the table
    // the systems call it through: where its transform is, the navigation agent (for the walking
    // speed) and whether the reactive values have observers to keep up to date.
    mutable const eng::Transform* _place = nullptr;
    eng::nav::NavMeshAgent* _navigationAgent = nullptr;
    mutable bool _observed = false;
    std::shared_ptr<IEcsContext> _context;
    std::shared_ptr<IRandomService> _random;
    int _avoidancePeriod = 0;
    AgentEntity* _agentEntity = nullptr;
    eng::rx::CompositeDisposable _disposable;
    std::optional<eng::Vector3> _destination;
    mutable eng::rx::ReactiveProperty<eng::Vector3> _position{eng::Vector3{}};
    mutable eng::rx::ReactiveProperty<eng::Quaternion> _rotation{eng::Quaternion{0, 0, 0, 0}};
    eng::rx::ReactiveProperty<float> _speed{1.0f};
    bool _disposed = false;
};

// Makes the agents of a location, each under the location's "==AgentsRoot===" object.
class IAgentFactory {
public:
    virtual ~IAgentFactory() = default;
    // A new object named name under the root, with an injected Agent, not initialized yet.
    virtual std::shared_ptr<IAgent> CreateSimple(const std::string& name) = 0;
};

} // namespace game
