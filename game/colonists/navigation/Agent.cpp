/*
 * Moves one scene object over the navigation mesh and keeps its agent entity informed. Writes go
 * to the engine's navigation agent or the transform and then stir the entity; reads go from the
 * transform into the reactive values. Construct has to come before Initialize, which finds the
 * entity through the context and draws the priority period from the random service. Before
 * Initialize there is no navigation agent, and the steps that need one are skipped or answer with
 * a default.
 */
#include "game/colonists/navigation/Agent.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

void Agent::Construct(std::shared_ptr<IEcsContext> context, std::shared_ptr<IRandomService> random) {
    _context = std::move(context);
    _random = std::move(random);
}

// Shifts the draw to 0..999 and scales it down: -500 gives 0, 0 gives 500 * 100 / 1000 = 50, and
// 499 gives 999 * 100 / 1000 = 99. The multiplication comes first, since offset / DrawnCount would
// be 0 in integers. Draws outside the range are clamped to its ends.
int Agent::AcceptedPriority(int drawn) {
    constexpr int DrawnMin = -500;
    constexpr int DrawnCount = 1000;
    constexpr int AcceptedCount =
        eng::nav::NavMeshAgent::MaxAvoidancePriority - eng::nav::NavMeshAgent::MinAvoidancePriority + 1;
    const int offset = std::clamp(drawn - DrawnMin, 0, DrawnCount - 1);
    return eng::nav::NavMeshAgent::MinAvoidancePriority + offset * AcceptedCount / DrawnCount;
}

eng::Vector3 Agent::Velocity() const {
    return _navigationAgent ? _navigationAgent->Velocity() : eng::Vector3{};
}

eng::Vector3 Agent::Destination() const { return _destination.value_or(transform().Position()); }

bool Agent::AvoidObstacles() const {
    return _navigationAgent &&
           _navigationAgent->ObstacleAvoidance() != eng::nav::ObstacleAvoidanceType::NoObstacleAvoidance;
}

void Agent::SetAvoidObstacles(bool value) {
    if (!_navigationAgent) return;
    _navigationAgent->SetObstacleAvoidance(value ? eng::nav::ObstacleAvoidanceType::LowQuality
                                                 : eng::nav::ObstacleAvoidanceType::NoObstacleAvoidance);
}

void Agent::Initialize(int64_t agentId) {
    // Null without a context or when no entity has this id. The object then stays where it is, but
    // still gets its navigation agent.
    _agentEntity = _context ? GetEntityWithId(_context->Contexts().agent, agentId) : nullptr;
    // Placed before the navigation agent exists, so that it starts on the mesh where its entity is.
    if (_agentEntity && _agentEntity->Has<PositionComponent>())
        transform().SetPosition(_agentEntity->Get<PositionComponent>().Value);
    if (_agentEntity && _agentEntity->Has<RotationComponent>())
        transform().SetRotation(_agentEntity->Get<RotationComponent>().Value);
    AddNavigationAgent();
    Stir();
}

bool Agent::AtRest() const { return !_navigationAgent || !_navigationAgent->HasPath(); }

void Agent::Stir() const {
    // A disabled entity is not put into the motion again, even though the pointer to it is still
    // held.
    if (_context && _agentEntity && _agentEntity->IsEnabled())
        _context->Contexts().agent.Motion().Stir(*_agentEntity);
}

void Agent::AddNavigationAgent() {
    // Keeps a repeated Initialize from adding a second component, priority timer and speed
    // subscription.
    if (_navigationAgent) return;
    _navigationAgent = &gameObject().AddComponent<eng::nav::NavMeshAgent>();
    _navigationAgent->SetObstacleAvoidance(eng::nav::ObstacleAvoidanceType::NoObstacleAvoidance);
    _navigationAgent->radius = NavigationRadius;
    // The callbacks below capture this pointer and not the Agent. They live no longer than their
    // subscriptions in _disposable, which both Dispose and OnDestroy end.
    eng::nav::NavMeshAgent* navigation = _navigationAgent;
    if (_random) {
        _avoidancePeriod = _random->Random(2, 7);
        std::shared_ptr<IRandomService> random = _random;
        eng::rx::Interval(_avoidancePeriod)
            .Subscribe([navigation, random](int64_t) {
                navigation->SetAvoidancePriority(AcceptedPriority(random->Random(-500, 500)));
            })
            .AddTo(_disposable);
    }
    // With acceleration v * v the top speed is reached after 1 / v seconds and half a unit of way,
    // whatever v is: at 2 in 0.5 s, at 4 in 0.25 s.
    _speed
        .Subscribe([navigation](float value) {
            navigation->speed = value;
            navigation->acceleration = value * value;
        })
        .AddTo(_disposable);
}

void Agent::SetAgentLayerMask(int areaMask) {
    if (_navigationAgent) _navigationAgent->areaMask = areaMask;
}

void Agent::SetDestination(std::optional<eng::Vector3> destination) {
    _destination = destination;
    Stir();
    if (!_navigationAgent) return;
    if (!destination) _navigationAgent->ResetPath();
    if (_navigationAgent->IsActiveAndEnabled() && _destination)
        _navigationAgent->SetDestination(*_destination);
}

const eng::rx::IReadOnlyReactiveProperty<eng::Vector3>& Agent::Position() const {
    _observed = true;
    _position.SetValue(Place().Position());
    return _position;
}

const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Agent::Rotation() const {
    _observed = true;
    _rotation.SetValue(Place().Rotation());
    return _rotation;
}

AgentPose Agent::Pose() const {
    const eng::Transform& place = Place();
    const AgentPose now{place.Position(), place.Rotation()};
    if (_observed) {
        _position.SetValue(now.position);
        _rotation.SetValue(now.rotation);
    }
    return now;
}

void Agent::SetPosition(eng::Vector3 position) {
    // Tells the navigation agent of the jump too; moving the transform alone would leave the two
    // in different places.
    if (_navigationAgent) _navigationAgent->Warp(position);
    transform().SetPosition(position);
    Stir();
}

void Agent::SetRotation(eng::Quaternion rotation) {
    // Observers hear of the turn before the transform makes it, so they have to use the value they
    // are handed.
    _rotation.SetValue(rotation);
    transform().SetRotation(rotation);
    Stir();
}

void Agent::Dispose() {
    if (_disposed) return;
    // Set before the teardown, so a Dispose that is reached again from a callback returns at once.
    _disposed = true;
    _disposable.Dispose();
    _position.Dispose();
    _rotation.Dispose();
    // Comes last because this component goes with its object.
    eng::Destroy(&gameObject());
}

} // namespace game
