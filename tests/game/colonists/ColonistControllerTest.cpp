// The colonist's behaviour controller on the behaviour harness: which state it runs for the bed, the
// work place, the day phase and the expedition roster, and when a change stops the running state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/states/SleepAndExpeditionStates.h"
#include "game/colonists/states/WorkStates.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/location/expeditions/IExpeditionService.h"
#include "game/location/schedule/IMainScheduleService.h"
#include "tests/support/BehaviourFakes.h"
#include "tests/support/BehaviourHarness.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using test::SceneBed;
using test::TestSchedule;

// Counts the Info lines that equal the text exactly, so a longer line that merely contains it adds
// nothing. Comparing the count before and after a change shows a restart even when the running
// state is the same object.
size_t Choices(eng::test::LogCapture& log, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : log.sink().Texts(eng::LogLevel::Info))
        n += line == text;
    return n;
}

// The roster is handed out by reference to a public collection, so a test adds or removes a key in
// it directly and the controller, which holds the same object through the context, reacts to the
// change.
class TestRoster final : public IExpeditionInfoProvider {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& ColonistsInExpedition() const override {
        return keys;
    }
    eng::rx::ReactiveCollection<std::string> keys;
};

// Prepares the colonist, its services and optionally its bed, but leaves the controller unmade
// until Start. Components that must influence the first choice have to be added between
// construction and Start.
struct Controlled {
    explicit Controlled(MainSchedulePhaseTypes phase = MainSchedulePhaseTypes::None, bool withBed = true) {
        schedule->phase.SetValue(phase);
        // The tests put this same string into the roster, and the controller recognises its own
        // colonist by that match.
        h.colonist.entity->Add<KeyComponent>("c-1[colonist]");
        h.context->Put(AIContextConstants::MainScheduleService,
                       std::static_pointer_cast<IMainScheduleService>(schedule));
        h.context->Put(AIContextConstants::ExpeditionService,
                       std::static_pointer_cast<IExpeditionInfoProvider>(roster));
        if (withBed) GiveBed();
    }
    // Disposes while the harness, schedule and roster are still alive, since members are destroyed
    // only after this body has run. The null check covers a fixture on which Start was not called.
    ~Controlled() {
        if (controller) controller->Dispose();
    }
    // Links bed and colonist by the key string rather than by pointer, so "bed-1" must be the same
    // on both entities. The bed is complete, view included, before the colonist refers to it.
    void GiveBed() {
        eng::GameObject& stand = h.world.scene.Root("Stand");
        stand.transform().SetPosition({2, 0, 1});
        eng::GameObject& sleep = h.world.scene.Root("Sleep");
        sleep.transform().SetPosition({2, 0.5f, 1});
        BedEntity& bed = *h.world.c.bed.CreateEntity();
        bed.Add<KeyComponent>("bed-1");
        bed.Add<BedViewComponent>(std::make_shared<SceneBed>(stand, sleep));
        h.colonist.entity->Replace<LinkedBedKeyComponent>("bed-1");
    }
    // The tests query the state right after this call without running a frame, so they rely on the
    // first choice being made during construction.
    void Start() {
        controller =
            std::make_shared<AISimpleColonistController>(h.context, h.Id(), h.world.scene.t.FrameTimePtr());
    }
    // With no current state the cast yields null and the answer is false for whichever S is asked.
    // The controller itself must exist, so call Start first.
    template <class S> [[nodiscard]] bool Runs() const {
        return dynamic_cast<S*>(controller->CurrentState()) != nullptr;
    }

    // Declared first and therefore destroyed last, so the services and the controller go before
    // the world they work on.
    test::BehaviourHarness h;
    std::shared_ptr<TestSchedule> schedule = std::make_shared<TestSchedule>();
    std::shared_ptr<TestRoster> roster = std::make_shared<TestRoster>();
    std::shared_ptr<AISimpleColonistController> controller;
};

} // namespace

// Each case builds a fresh fixture with the phase already set, so it checks the first choice and
// not a switch from one state to another.
TEST(ColonistController, ChoosesTheStateOfThePhaseForAColonistWithABed) {
    struct Case {
        MainSchedulePhaseTypes phase;
        bool workplace;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {MainSchedulePhaseTypes::None, false, "sleep"},
        {MainSchedulePhaseTypes::Sleep, false, "sleep"},
        {MainSchedulePhaseTypes::Work, false, "shelter"},
        {MainSchedulePhaseTypes::Work, true, "work"},
        {MainSchedulePhaseTypes::Expedition, false, "expedition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        Controlled t(c.phase);
        // Has to come before Start, because a work place added later is not considered until the
        // next choice.
        if (c.workplace) t.h.colonist.entity->Add<LinkedResourceManufacturerKey>("saws-1");
        t.Start();
        const std::string expected = c.expected;
        // The four checks compare against the one expected name, so they also prove that the other
        // three states are not running. For "work", only the third may be true and the rest must
        // be false.
        EXPECT_EQ(t.Runs<AISleepControllerState>(), expected == "sleep");
        EXPECT_EQ(t.Runs<AIWaitInShelterControllerState>(), expected == "shelter");
        EXPECT_EQ(t.Runs<AIWorkControllerState>(), expected == "work");
        EXPECT_EQ(t.Runs<AIExpeditionState>(), expected == "expedition");
    }
}

TEST(ColonistController, WithoutABedLooksForOneWhateverThePhaseUntilTheRosterStopsIt) {
    eng::test::LogCapture log;
    Controlled t(MainSchedulePhaseTypes::Work, false);
    t.Start();
    ASSERT_TRUE(t.Runs<AIFindBedState>());
    // Kept only to compare identity. A restarted search is the same object, so the pointer alone
    // cannot show a restart and the log count below has to.
    IAIState<bool>* findBed = t.controller->CurrentState();
    // Ends on Work, the phase the controller started with, so the value really changes three
    // times: Work to Eat, Eat to Sleep and Sleep to Work.
    for (auto phase :
         {MainSchedulePhaseTypes::Eat, MainSchedulePhaseTypes::Sleep, MainSchedulePhaseTypes::Work}) {
        t.schedule->phase.SetValue(phase);
        t.h.Frames(3);
        EXPECT_EQ(t.controller->CurrentState(), findBed) << "the schedule never stops the bed search";
        EXPECT_FALSE(findBed->IsStopped());
    }
    EXPECT_EQ(Choices(log, "Start state :AIFindBedState"), 1u);
    t.roster->keys.Add("c-1[colonist]");
    t.h.Frames(3);
    EXPECT_EQ(Choices(log, "Start state :AIFindBedState"), 2u) << "joining the roster stopped it";
    EXPECT_EQ(t.controller->CurrentState(), findBed)
        << "the bed test comes first, so the search starts again";
    // The roster change stopped the search once, so a cleared flag here means that the new start
    // has reset it.
    EXPECT_FALSE(findBed->IsStopped());
}

// The fixture has a bed but no work place, so leaving Sleep for Work must end in the shelter state
// and not in the work state.
TEST(ColonistController, APhaseChangeStopsTheStateThatDoesNotServeIt) {
    Controlled t(MainSchedulePhaseTypes::Sleep);
    t.Start();
    t.h.Frames(5);
    ASSERT_TRUE(t.Runs<AISleepControllerState>());
    t.schedule->phase.SetValue(MainSchedulePhaseTypes::Work);
    t.h.Frames(5);
    EXPECT_TRUE(t.Runs<AIWaitInShelterControllerState>()) << "no work place: it waits in the shelter";

    // A work place assigned meanwhile changes nothing until the next choice.
    t.h.colonist.entity->Add<LinkedResourceManufacturerKey>("saws-1");
    t.h.Frames(5);
    EXPECT_TRUE(t.Runs<AIWaitInShelterControllerState>());
}

// The phase stays on Sleep throughout, so both switches come from the roster alone. Removing the
// key ends the expedition, and the unchanged phase then decides the next state.
TEST(ColonistController, TheRosterSendsItOnTheExpeditionAndLeavingItBringsBackThePhase) {
    Controlled t(MainSchedulePhaseTypes::Sleep);
    t.Start();
    t.h.Frames(5);
    t.roster->keys.Add("someone-else");
    t.h.Frames(5);
    EXPECT_TRUE(t.Runs<AISleepControllerState>()) << "another colonist's departure changes nothing";
    t.roster->keys.Add("c-1[colonist]");
    t.h.Frames(5);
    EXPECT_TRUE(t.Runs<AIExpeditionState>());
    t.roster->keys.Remove("c-1[colonist]");
    t.h.Frames(5);
    EXPECT_TRUE(t.Runs<AISleepControllerState>());
}

TEST(ColonistController, TheFlowEndsWhenTheColonistIsGone) {
    Controlled t(MainSchedulePhaseTypes::Sleep);
    t.Start();
    t.h.Frames(3);
    // Destroyed before the phase changes. The change would otherwise lead to a new choice, as in
    // the tests above, but with no colonist left the controller ends up with no state at all.
    t.h.colonist.entity->Destroy();
    t.schedule->phase.SetValue(MainSchedulePhaseTypes::Work);
    t.h.Frames(5);
    EXPECT_EQ(t.controller->CurrentState(), nullptr);
}
