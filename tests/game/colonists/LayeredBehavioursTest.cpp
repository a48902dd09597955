// The colonists' behaviours for the layered machine: their entry triggers and states.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/colonists/behaviours/LayeredBehaviours.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/location/schedule/IMainScheduleService.h"
#include "tests/support/BehaviourFakes.h"
#include "tests/support/BehaviourHarness.h"

using namespace game;

namespace {

using test::SceneBed;
using test::TestSchedule;

// Makes the four behaviours for the harness's colonist over one store, so a target that one of
// them writes there is the target the others read. The harness has to outlive them only as far as
// a test uses it, so tests declare it first.
struct Behaviours {
    explicit Behaviours(test::BehaviourHarness& h) {
        // The schedule goes into the store before the behaviours are created from it, so it is
        // there whenever they look for it.
        h.context->Put(AIContextConstants::MainScheduleService,
                       std::static_pointer_cast<IMainScheduleService>(schedule));
        find = behaviours::FindMoveTargetBehaviourSO().Create(h.Id(), h.context);
        move = behaviours::MoveToTargetBehaviourSO().Create(h.Id(), h.context);
        work = behaviours::WorkBehaviourSO().Create(h.Id(), h.context);
        wait = behaviours::WaitBehaviourSO().Create(h.Id(), h.context);
    }
    std::shared_ptr<TestSchedule> schedule = std::make_shared<TestSchedule>();
    // In each pair first is the trigger that decides whether to enter, and second is the state to
    // enter.
    TriggeredState find, move, work, wait;
};

} // namespace

TEST(LayeredBehavioursTest, ATargetIsFoundOnlyInTheSleepAndWorkPhasesAndOnlyWhenItIsNew) {
    test::BehaviourHarness h({0, 0, 0}, test::BehaviourHarness::AgentKind::Scripted);
    Behaviours b(h);
    // Everything is refused as well: it does not count as Sleep or Work.
    for (const MainSchedulePhaseTypes phase :
         {MainSchedulePhaseTypes::None, MainSchedulePhaseTypes::Eat, MainSchedulePhaseTypes::Expedition,
          MainSchedulePhaseTypes::Everything}) {
        b.schedule->phase.SetValue(phase);
        EXPECT_FALSE(b.find.first->ShouldProcessState()) << static_cast<int>(phase);
    }
    b.schedule->phase.SetValue(MainSchedulePhaseTypes::Sleep);
    // The trigger does more than answer: when it returns true it has also written the target and
    // its flag to the store.
    EXPECT_TRUE(b.find.first->ShouldProcessState());
    EXPECT_TRUE(h.context->GetBool(StateConstants::HasTargetPosition)->Value());
    EXPECT_EQ(h.context->GetVector(StateConstants::TargetPosition)->Value(), (eng::Vector3{-5.5f, 0, 16.5f}));

    eng::GameObject& workstation = h.world.scene.Root("Workstation");
    workstation.transform().SetPosition({4, 0, 1});
    // The place is registered under a key, and the colonist finds it only through a link with the
    // same key. Until the link is added the Work phase gives no target.
    h.workstations->AddWorkstationTransform("saw-1", &workstation.transform());
    b.schedule->phase.SetValue(MainSchedulePhaseTypes::Work);
    EXPECT_FALSE(b.find.first->ShouldProcessState()) << "no work place yet";
    h.colonist.entity->Add<LinkedResourceManufacturerKey>("saw-1");
    EXPECT_TRUE(b.find.first->ShouldProcessState());
    // The second call finds the target it has just stored and returns false. Asking twice in a row
    // therefore gives different answers, so the trigger should be called once per decision.
    EXPECT_FALSE(b.find.first->ShouldProcessState()) << "the same work place again";
    EXPECT_EQ(b.find.second->Name(), "FindMoveTargetBehaviour");
}

TEST(LayeredBehavioursTest, TheMoveFollowsTheTargetAndDropsItWithinTheAgentsRadius) {
    test::BehaviourHarness h({0, 0, 0}, test::BehaviourHarness::AgentKind::Scripted);
    Behaviours b(h);
    EXPECT_FALSE(b.move.first->ShouldProcessState()) << "no target";
    h.context->GetVector(StateConstants::TargetPosition)->SetValue({3, 0, 0});
    // The flag is what tells the move that the position is a real target.
    h.context->GetBool(StateConstants::HasTargetPosition)->SetValue(true);
    EXPECT_TRUE(b.move.first->ShouldProcessState());
    // The pair holds the state by a more general type, so Enter and Exit are reached by a cast;
    // the ASSERT stops the test before a null pointer is used.
    auto* moving = dynamic_cast<IEnterState*>(b.move.second.get());
    ASSERT_NE(moving, nullptr);
    moving->Enter();
    EXPECT_EQ(h.colonist.agentEntity->Get<NavMeshDestinationComponent>().Destination,
              (eng::Vector3{3, 0, 0}));
    // While the state is entered, a new target in the store reaches the agent at once, without
    // another Enter or a frame.
    h.context->GetVector(StateConstants::TargetPosition)->SetValue({3, 0, 2});
    EXPECT_EQ(h.colonist.agentEntity->Get<NavMeshDestinationComponent>().Destination,
              (eng::Vector3{3, 0, 2}));
    moving->Exit();
    EXPECT_FALSE(h.HasDestination());

    // The target is at z = 2 and the agent at z = 2.15, so 0.15 is left.
    h.colonist.agentEntity->Replace<PositionComponent>(eng::Vector3{3, 0, 2.15f}); // within its radius 0.2
    // Here too the trigger changes the store: on finding the agent at its target it clears the
    // flag. The wait trigger is asked after that and holds once there is no target left.
    EXPECT_FALSE(b.move.first->ShouldProcessState());
    EXPECT_FALSE(h.context->GetBool(StateConstants::HasTargetPosition)->Value()) << "the target is dropped";
    EXPECT_TRUE(b.wait.first->ShouldProcessState());
}

TEST(LayeredBehavioursTest, WorkStartsAtTheTargetInTheWorkPhaseAndSwitchesTheWorkFlag) {
    test::BehaviourHarness h({4, 0, 1}, test::BehaviourHarness::AgentKind::Scripted);
    Behaviours b(h);
    ResourceManufacturerEntity& saw = *h.world.c.resourceManufacturer.CreateEntity();
    // The key equals the colonist's link below; that is how the work state finds the manufacturer
    // to switch.
    saw.Add<KeyComponent>("saw-1");
    h.colonist.entity->Add<LinkedResourceManufacturerKey>("saw-1");
    // Only the position is set, not HasTargetPosition. Work compares the colonist's place, here
    // the same point, with the stored position, so it can also start after the move has dropped
    // its flag.
    h.context->GetVector(StateConstants::TargetPosition)->SetValue({4, 0, 1});
    EXPECT_FALSE(b.work.first->ShouldProcessState()) << "not the work phase";
    b.schedule->phase.SetValue(MainSchedulePhaseTypes::Work);
    EXPECT_TRUE(b.work.first->ShouldProcessState());
    auto* working = dynamic_cast<IEnterState*>(b.work.second.get());
    ASSERT_NE(working, nullptr);
    working->Enter();
    // The flag sits on the manufacturer, not on the colonist, and Exit has to take it off again.
    EXPECT_TRUE(saw.Is<WorkComponent>());
    working->Exit();
    EXPECT_FALSE(saw.Is<WorkComponent>());
}
