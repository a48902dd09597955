#pragma once
// Stand-ins for the scene side of walkers (navigation agents, view transforms, animation state) and
// helpers that build a colonist or the bear in the entity world as their creation does (with the
// scripted agent, or with a real one from the location's agent factory), for the simulation,
// navigation and behaviour tests.
//
//     test::LocationWorld world;
//     world.CreateLocation();
//     test::Walker colonist = test::SpawnColonist(world, {1, 0, 2});
//     colonist.agent->Walk({3, 0, 2});             // the fake moves only when told to
//     world.Frame(0.1f);
//     EXPECT_EQ(colonist.entity->Get<PositionComponent>().Value, (eng::Vector3{3, 0, 2}));
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

// A transform that records where it was put.
class RecordingTransform : public virtual ITransformProviderWritable {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Vector3>& Position() const override {
        return position;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Rotation() const override {
        return rotation;
    }
    void SetPosition(eng::Vector3 value) override {
        position.SetValue(value);
        ++positionsSet;
    }
    void SetRotation(eng::Quaternion value) override {
        rotation.SetValue(value);
        ++rotationsSet;
    }
    void Dispose() override {}

    eng::rx::ReactiveProperty<eng::Vector3> position;
    eng::rx::ReactiveProperty<eng::Quaternion> rotation;
    int positionsSet = 0;
    int rotationsSet = 0;
};

// A navigation agent that records what it is told and stands wherever the test puts it.
class ScriptedAgent final : public IAgent, public RecordingTransform {
public:
    [[nodiscard]] eng::rx::ReactiveProperty<float>& Speed() override { return speed; }
    [[nodiscard]] eng::Vector3 Velocity() const override { return velocity; }
    [[nodiscard]] eng::Vector3 Destination() const override { return destination.value_or(position.Value()); }
    [[nodiscard]] bool AvoidObstacles() const override { return false; }
    void SetAvoidObstacles(bool) override {}
    void Initialize(int64_t) override {}
    void SetAgentLayerMask(int) override {}
    void SetDestination(std::optional<eng::Vector3> value) override {
        destinations.push_back(value);
        destination = value;
    }
    [[nodiscard]] bool AtRest() const override { return atRest; }

    // Jumps there, as if it had walked.
    void Walk(eng::Vector3 to, eng::Vector3 withVelocity = {}) {
        position.SetValue(to);
        velocity = withVelocity;
    }

    eng::rx::ReactiveProperty<float> speed{1.0f};
    eng::Vector3 velocity;
    bool atRest = false; // once read at rest, the systems read it again only when it is stirred
    std::optional<eng::Vector3> destination;
    std::vector<std::optional<eng::Vector3>> destinations; // every SetDestination, in order
};

class RecordingAgentStateController final : public IAgentStateController {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& MoveSpeed() const override {
        return moveSpeed;
    }
    void AffectMove(float value) override {
        moveSpeed.SetValue(value);
        moves.push_back(value);
    }
    void Dispose() override {}

    eng::rx::ReactiveProperty<float> moveSpeed;
    std::vector<float> moves;
};

struct Walker {
    ColonistsEntity* entity = nullptr; // null for the bear
    BearEntity* bear = nullptr;
    AgentEntity* agentEntity = nullptr;
    ColonistsStatsEntity* stats = nullptr;
    ColonistsStatusEntity* status = nullptr;
    ColonistsAffectorsEntity* affectors = nullptr;
    std::shared_ptr<ScriptedAgent> agent; // the scripted stand-in, null with a real agent
    std::shared_ptr<RecordingAgentStateController> animation;
};

// The walker's agent entity as the factories make it: SimpleAgent, position, rotation, radius,
// close distance, speed and the state controller. A real navigation agent (navigation given) is
// initialized from the entity; otherwise a scripted one stands at the position.
inline AgentEntity& CreateAgentEntity(Contexts& c, Walker& walker, eng::Vector3 at, float speed,
                                      std::shared_ptr<IAgent> navigation) {
    AgentEntity& agent = *c.agent.CreateEntity();
    walker.animation = std::make_shared<RecordingAgentStateController>();
    agent.Set<SimpleAgentComponent>(true);
    agent.Add<PositionComponent>(at);
    agent.Add<RotationComponent>(eng::Quaternion::Identity());
    agent.Add<RadiusComponent>(0.2f);
    agent.Add<CloseDistanceComponent>(0.05f);
    agent.Add<MaxSpeedComponent>(speed);
    agent.Add<AgentStateControllerComponent>(walker.animation);
    if (!navigation) {
        walker.agent = std::make_shared<ScriptedAgent>();
        walker.agent->Walk(at);
        navigation = walker.agent;
    } else {
        navigation->Initialize(agent.Get<IdComponent>().Value);
    }
    agent.Add<AgentRefComponent>(std::move(navigation));
    walker.agentEntity = &agent;
    return agent;
}

// A colonist with its agent, stats (satiety 1, temperature 36), status and affector entities.
inline Walker SpawnColonist(Contexts& c, eng::Vector3 at = {}, float speed = 2.0f,
                            std::shared_ptr<IAgent> navigation = nullptr) {
    Walker walker;
    AgentEntity& agent = CreateAgentEntity(c, walker, at, speed, std::move(navigation));
    agent.Add<DefaultMaxSpeedComponent>(speed);
    ColonistsEntity& colonist = *c.colonists.CreateEntity();
    colonist.Set<FollowByAgentComponent>(true);
    colonist.Add<PositionComponent>(at);
    colonist.Add<RotationComponent>(eng::Quaternion::Identity());
    colonist.Add<LinkedAgent>(&agent);
    const int64_t id = colonist.Get<IdComponent>().Value;
    ColonistsStatsEntity& stats = *c.colonistsStats.CreateEntity();
    stats.Add<LinkedColonistIdComponent>(id);
    stats.Add<SatietyComponent>(1.0f);
    stats.Add<TemperatureComponent>(36.0f);
    colonist.Add<LinkedColonistStatsId>(stats.Get<IdComponent>().Value);
    ColonistsAffectorsEntity& affectors = *c.colonistsAffectors.CreateEntity();
    affectors.Add<LinkedColonistIdComponent>(id);
    affectors.Add<ColonistMovementSpeedAffectorComponent>(std::map<std::string, float>{});
    affectors.Add<ColonistManufactureAffectorComponent>(std::map<std::string, float>{});
    ColonistsStatusEntity& status = *c.colonistsStatus.CreateEntity();
    status.Add<LinkedColonistIdComponent>(id);
    walker.entity = &colonist;
    walker.stats = &stats;
    walker.status = &status;
    walker.affectors = &affectors;
    return walker;
}

inline Walker SpawnColonist(LocationWorld& world, eng::Vector3 at = {}, float speed = 2.0f) {
    return SpawnColonist(world.c, at, speed);
}

// The bear with its agent.
inline Walker SpawnBear(Contexts& c, eng::Vector3 at = {}, float speed = 1.5f,
                        std::shared_ptr<IAgent> navigation = nullptr) {
    Walker walker;
    AgentEntity& agent = CreateAgentEntity(c, walker, at, speed, std::move(navigation));
    BearEntity& bear = *c.bear.CreateEntity();
    bear.Add<PositionComponent>(at);
    bear.Add<RotationComponent>(eng::Quaternion::Identity());
    bear.Add<LinkedAgent>(&agent);
    walker.bear = &bear;
    return walker;
}

inline Walker SpawnBear(LocationWorld& world, eng::Vector3 at = {}, float speed = 1.5f) {
    return SpawnBear(world.c, at, speed);
}

} // namespace game::test
