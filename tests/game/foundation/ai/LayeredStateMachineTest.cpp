/*
 * Drives a layered state machine with fake states that append each call they receive to one shared
 * journal, and compares that journal with the exact sequence expected. Put registers a trigger and
 * a state under a layer and two priorities, and returns both so that a test can flip the trigger
 * or the work result between ticks. OnTick then picks, enters, processes and exits states, while
 * ActualStateName tells which state runs in each layer. The states hold the journal by reference,
 * so each test declares it before the machine and it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/ai/StateMachine.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using Journal = std::vector<std::string>;

// Gives the answer set by the test and counts the questions, so a test can also prove that the
// machine did not ask.
class Trigger final : public IBehaviourCheckTrigger {
public:
    explicit Trigger(bool initial) : value(initial) {}
    bool ShouldProcessState() override {
        ++asked;
        return value;
    }
    bool value;
    int asked = 0;
};

// A state in every role, writing what happens to it into the journal.
class State final : public IBehaviourState,
                    public IEnterState,
                    public IExecutableState,
                    public IGizmosableState {
public:
    State(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    [[nodiscard]] std::string Name() const override { return _name; }
    void Enter() override { _journal.push_back(_name + ".Enter"); }
    void Exit() override { _journal.push_back(_name + ".Exit"); }
    // The result tells the machine whether to keep the state: false makes it exit the state in the
    // same tick.
    bool Process(float) override {
        _journal.push_back(_name + ".Process");
        return workGoesOn;
    }
    void OnDrawGizmos() override { _journal.push_back(_name + ".Gizmos"); }
    void Dispose() override { _journal.push_back(_name + ".Dispose"); }
    bool workGoesOn = true;

private:
    std::string _name;
    Journal& _journal;
};

// A state with a name and nothing else.
class NameOnly final : public IBehaviourState {
public:
    explicit NameOnly(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::string Name() const override { return _name; }
    void Dispose() override {}

private:
    std::string _name;
};

struct Behaviour {
    std::shared_ptr<Trigger> trigger;
    std::shared_ptr<State> state;
};

// The selection priority ranks behaviours when a layer is free; the executable priority decides
// whether one may interrupt a running one. The returned pointers are shared with the machine, so a
// changed trigger value counts from the next tick.
Behaviour Put(StateMachine& machine, Journal& journal, const std::string& name, int selection, int executable,
              bool trigger, int16_t layer = 0) {
    Behaviour b{std::make_shared<Trigger>(trigger), std::make_shared<State>(name, journal)};
    machine.PutAction(layer, selection, executable, {b.trigger, b.state});
    return b;
}

} // namespace

TEST(LayeredStateMachineTest, ARunningBehaviourBlocksLowerOnesUntilItsTriggerTurnsFalse) {
    Journal journal;
    StateMachine machine;
    const Behaviour b = Put(machine, journal, "B", 5, 5, true);
    const Behaviour a = Put(machine, journal, "A", 10, 10, true);

    // A wins the free layer with selection 10 against 5. The second tick only processes it,
    // without another Enter.
    machine.OnTick(0.1f);
    machine.OnTick(0.1f);
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Process", "A.Process"}));
    EXPECT_EQ(b.trigger->asked, 0) << "a lower behaviour's trigger is not even asked while A runs";

    journal.clear();
    a.trigger->value = false;
    machine.OnTick(0.1f);
    EXPECT_EQ(journal, (Journal{"A.Exit", "B.Enter", "B.Process"})) << "B starts in the step that stops A";
    EXPECT_EQ(machine.ActualStateName(), "0 : B\n");
}

TEST(LayeredStateMachineTest, OnlyAStrictlyHigherExecutablePriorityPreempts) {
    Journal journal;
    StateMachine machine;
    const Behaviour running = Put(machine, journal, "Running", 5, 5, true);
    const Behaviour equal = Put(machine, journal, "Equal", 20, 5, false);
    const Behaviour higher = Put(machine, journal, "Higher", 1, 6, false);

    // Equal is asked in this tick and answers false, so Running starts. In the next tick Equal
    // would answer true, but its executable priority 5 is not above Running's 5, so it is not
    // asked and its count stays 1.
    machine.OnTick(0);
    equal.trigger->value = true;
    machine.OnTick(0);
    EXPECT_EQ(machine.ActualStateName(), "0 : Running\n");
    EXPECT_EQ(equal.trigger->asked, 1) << "asked only while nothing ran";

    // Lowest selection priority, but a higher executable priority than the running behaviour.
    higher.trigger->value = true;
    machine.OnTick(0);
    EXPECT_EQ(machine.ActualStateName(), "0 : Higher\n");
    EXPECT_EQ(journal, (Journal{"Running.Enter", "Running.Process", "Running.Process", "Running.Exit",
                                "Higher.Enter", "Higher.Process"}));
}

TEST(LayeredStateMachineTest, WorkThatIsDoneStopsTheBehaviourAndTheNextStepPicksAgain) {
    Journal journal;
    StateMachine machine;
    const Behaviour a = Put(machine, journal, "A", 10, 10, true);
    Put(machine, journal, "B", 5, 5, true);
    a.state->workGoesOn = false;

    // Process returns false, so A exits within the tick that entered it. B has to wait although
    // its trigger is true: the layer stays empty until the next tick.
    machine.OnTick(0);
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Process", "A.Exit"}));
    EXPECT_EQ(machine.ActualStateName(), "0 : \n");

    journal.clear();
    // Without this, A would be picked again, since its selection priority 10 beats B's 5.
    a.trigger->value = false;
    machine.OnTick(0);
    EXPECT_EQ(journal, (Journal{"B.Enter", "B.Process"}));
}

TEST(LayeredStateMachineTest, AStateWithoutRolesCanStillRunAndBeNamed) {
    StateMachine machine;
    machine.PutAction(0, 1, {std::make_shared<Trigger>(true), std::make_shared<NameOnly>("Idle")});
    // NameOnly has no enter, process or gizmo role, so the machine has to skip those calls and
    // still keep the state running over both ticks.
    machine.OnTick(0);
    machine.OnTick(0);
    machine.DrawGizmos();
    EXPECT_EQ(machine.ActualStateName(), "0 : Idle\n");
}

TEST(LayeredStateMachineTest, ActualStateNameListsLayersInTheOrderTheyWereFirstGivenABehaviour) {
    struct Case {
        std::vector<int16_t> layerOrder;
        std::string expected;
    };
    // Layer numbers do not sort the list: with the order 1, 0 the line for layer 1 comes first.
    // Sit's trigger is false, so its layer shows a blank name.
    for (const Case& c : {Case{{0, 1}, "0 : Walk\n1 : \n"}, Case{{1, 0}, "1 : \n0 : Walk\n"}}) {
        Journal journal;
        StateMachine machine;
        for (const int16_t layer : c.layerOrder)
            Put(machine, journal, layer == 0 ? "Walk" : "Sit", 1, 1, layer == 0, layer);
        machine.OnTick(0);
        EXPECT_EQ(machine.ActualStateName(), c.expected);
    }
}

TEST(LayeredStateMachineTest, GizmosAreDrawnByTheRunningStateOfEachLayer) {
    Journal journal;
    StateMachine machine;
    Put(machine, journal, "Walk", 1, 1, true, 0);
    Put(machine, journal, "Look", 1, 1, true, 2);
    // Shares layer 2 with Look but loses the selection, 0 against 1, so it never runs and draws
    // nothing.
    Put(machine, journal, "Idle", 0, 0, true, 2);
    machine.OnTick(0);
    journal.clear();
    machine.DrawGizmos();
    EXPECT_EQ(journal, (Journal{"Walk.Gizmos", "Look.Gizmos"}));
}

TEST(LayeredStateMachineTest, DisposeDisposesEveryStateWithoutExitingAndForgetsTheLayers) {
    Journal journal;
    StateMachine machine;
    Put(machine, journal, "A", 10, 10, true, 0);
    Put(machine, journal, "B", 5, 5, true, 0);
    Put(machine, journal, "C", 1, 1, true, 3);
    machine.OnTick(0);
    journal.clear();

    machine.Dispose();
    // A and C were running, yet no Exit is written; B never ran and is disposed all the same.
    EXPECT_EQ(journal, (Journal{"A.Dispose", "B.Dispose", "C.Dispose"}));
    EXPECT_EQ(machine.ActualStateName(), "");
    machine.OnTick(0);
    EXPECT_EQ(journal.size(), 3u);
}

TEST(LayeredStateMachineTest, ABehaviourWithoutTriggerOrStateIsRefused) {
    eng::test::LogCapture log;
    StateMachine machine;
    machine.PutAction(0, 1, {nullptr, std::make_shared<NameOnly>("Idle")});
    machine.PutAction(0, 1, {std::make_shared<Trigger>(true), nullptr});
    machine.OnTick(0);
    EXPECT_EQ(log.Errors(), 2u);
    // A refused behaviour still leaves its layer in the list, with no state running in it.
    EXPECT_EQ(machine.ActualStateName(), "0 : \n");
}
