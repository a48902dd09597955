#pragma once
// A colonist for the behaviour-state tests, frame by frame: the location's entity world (the real
// simulation, so destinations move agents and places come back to the colonist), one colonist as its
// creation makes it, with its state controller, and its context store filled as the creation fills
// it (the entity world, the bed and work place request services over the test app's manual clock,
// the workstation transforms). The agent is the game's Agent walking straight lines by default, or
// the scripted stand-in that stands wherever the test puts it.
//
//     test::BehaviourHarness h;                         // a colonist at the origin, speed 2
//     AIMoveState move(h.context, h.Id(), true);
//     move.SetTargetPosition({3, 0, 0});
//     move.Reset({});
//     auto result = move.GetResult();
//     h.Frames(120);
//     EXPECT_TRUE(result.IsCompleted() && result.Result());
#include <memory>

#include "engine/nav/INavigator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/colonists/navigation/Agent.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/colonists/view/StateControllers.h"
#include "game/foundation/ai/BehaviourContext.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "tests/support/FakeWalkers.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

class BehaviourHarness {
public:
    enum class AgentKind { StraightLine, Scripted };

    explicit BehaviourHarness(eng::Vector3 at = {}, AgentKind kind = AgentKind::StraightLine,
                              float speed = 2.0f) {
        world.CreateLocation();
        std::shared_ptr<IAgent> navigation;
        if (kind == AgentKind::StraightLine) {
            auto& component = world.scene.Root("Agent-For-Colonist").AddComponent<Agent>();
            component.Construct(world.ecs);
            agent = &component;
            navigation = std::shared_ptr<IAgent>(std::shared_ptr<IAgent>(), &component);
        }
        colonist = SpawnColonist(world.c, at, speed, navigation);
        if (agent)
            agent->NavigationAgent()->SetNavigator(std::make_shared<eng::nav::StraightLineNavigator>());
        state = std::make_shared<ColonistStateController>();
        colonist.entity->Add<ColonistStateControllerComponent>(state);
        colonist.agentEntity->Replace<AgentStateControllerComponent>(state);
        context->Put(AIContextConstants::EcsContext, std::static_pointer_cast<IEcsContext>(world.ecs));
        context->Put(AIContextConstants::FindBedService,
                     std::static_pointer_cast<IFindBedToColonistService>(beds));
        context->Put(AIContextConstants::FindManufactureService,
                     std::static_pointer_cast<IFindManufactureToColonistService>(workplaces));
        context->Put(AIContextConstants::WorkstationTransformProvider,
                     std::static_pointer_cast<IManufactureWorkstationTransformProvider>(workstations));
    }
    ~BehaviourHarness() { workplaces->Dispose(); }
    BehaviourHarness(const BehaviourHarness&) = delete;
    BehaviourHarness& operator=(const BehaviourHarness&) = delete;

    [[nodiscard]] int64_t Id() const { return colonist.entity->Get<IdComponent>().Value; }
    [[nodiscard]] eng::Vector3 Position() const { return colonist.entity->Get<PositionComponent>().Value; }
    [[nodiscard]] bool HasDestination() const {
        return colonist.agentEntity->Has<NavMeshDestinationComponent>();
    }

    void Frames(int n, float dt = 1.0f / 60) { world.Frames(n, dt); }
    // The device's clock moves on by seconds, without a frame (the requests do not follow it).
    void MoveDeviceClock(double seconds) {
        world.scene.t.clock().Advance(eng::TimeSpan::FromSeconds(seconds));
    }

    LocationWorld world;
    Agent* agent = nullptr; // null with the scripted agent
    Walker colonist;
    std::shared_ptr<ColonistStateController> state;
    std::shared_ptr<BehaviourContext> context = std::make_shared<BehaviourContext>();
    std::shared_ptr<const eng::FrameTime> frameTime{std::shared_ptr<const eng::FrameTime>(),
                                                    &world.scene.t.app().Time()};
    std::shared_ptr<FindBedToColonistService> beds =
        std::make_shared<FindBedToColonistService>(world.ecs, frameTime);
    std::shared_ptr<FindManufactureToColonistService> workplaces =
        std::make_shared<FindManufactureToColonistService>(world.ecs, frameTime);
    std::shared_ptr<ManufactureWorkstationTransformProvider> workstations =
        std::make_shared<ManufactureWorkstationTransformProvider>();
};

} // namespace game::test
