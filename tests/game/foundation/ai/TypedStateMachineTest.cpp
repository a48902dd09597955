/*
 * Drives a state machine that stores one state per class and enters states by class, with or
 * without a payload. The fixture registers a loading and a playing state that write to one
 * journal, while PausedState is left out so that its lookup fails. The tests compare the journal,
 * the observable ActualState value and the captured log, which together show the order of exit,
 * configuration, publication and enter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/ai/fsm/StateMachine.h"
#include "tests/support/LogCapture.h"

using namespace game::fsm;

namespace {

using Journal = std::vector<std::string>;

struct Level final : IStatePayload {
    explicit Level(int n) : number(n) {}
    int number;
};

class IGameState : public IState {};

// Keeps a name apart from the class, so that two instances of the same class can be told apart in
// the journal.
class Recorder : public IGameState {
public:
    Recorder(std::string stateName, Journal& log) : name(std::move(stateName)), journal(log) {}
    void Enter() override { journal.push_back(name + ".Enter"); }
    void Exit() override { journal.push_back(name + ".Exit"); }
    std::string name;
    Journal& journal;
};

class LoadingState final : public Recorder {
public:
    using Recorder::Recorder;
};

// The only state here that takes a payload; the level number in its journal line shows which
// payload arrived.
class PlayingState final : public Recorder, public IPayloadableState<Level> {
public:
    using Recorder::Recorder;
    void Configure(const Level& level) override {
        journal.push_back(name + ".Configure(" + std::to_string(level.number) + ")");
    }
};

class PausedState final : public Recorder {
public:
    using Recorder::Recorder;
};

struct Fixture {
    // Must stay the first member: the states below are built with a reference to it, and members
    // are initialised in the order they are declared.
    Journal journal;
    StateMachine<IGameState> machine;
    std::shared_ptr<LoadingState> loading = std::make_shared<LoadingState>("Loading", journal);
    std::shared_ptr<PlayingState> playing = std::make_shared<PlayingState>("Playing", journal);

    Fixture() {
        machine.Put<LoadingState>(loading);
        machine.Put<PlayingState>(playing);
    }
};

} // namespace

TEST(TypedStateMachineTest, EnteringTheCurrentClassAgainDoesNothing) {
    Fixture f;
    f.machine.Enter<LoadingState>();
    // Skipped, because the current state already has this class: neither Exit nor a second Enter
    // is written.
    f.machine.Enter<LoadingState>();
    f.machine.Enter<PlayingState>();
    EXPECT_EQ(f.journal, (Journal{"Loading.Enter", "Loading.Exit", "Playing.Enter"}));
    EXPECT_EQ(f.machine.ActualState().Value(), f.playing);
}

TEST(TypedStateMachineTest, EnteringWithAPayloadReentersAndConfiguresEachTime) {
    Fixture f;
    f.machine.Enter<PlayingState, Level>(Level(1));
    // A payload lifts the rule that the current class is not entered again. Playing exits first,
    // is then configured with 2, and only then enters.
    f.machine.Enter<PlayingState, Level>(Level(2));
    EXPECT_EQ(f.journal, (Journal{"Playing.Configure(1)", "Playing.Enter", "Playing.Exit",
                                  "Playing.Configure(2)", "Playing.Enter"}));
}

TEST(TypedStateMachineTest, AnUnregisteredClassIsLoggedByItsNameAndLeavesTheCurrentStateRunning) {
    Fixture f;
    f.machine.Enter<LoadingState>();
    f.journal.clear();
    eng::test::LogCapture log;
    std::vector<std::shared_ptr<IGameState>> seen;
    // Subscribing calls the watcher at once with the current state, so seen already holds one
    // entry. A size still at 1 later means that nothing was published.
    auto watch =
        f.machine.ActualState().Subscribe([&](const std::shared_ptr<IGameState>& s) { seen.push_back(s); });

    f.machine.Enter<PausedState>();
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "No state"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "PausedState"));
    // The line has to name the class that was asked for, not the interface the machine is built
    // on.
    EXPECT_FALSE(log.Has(eng::LogLevel::Error, "IGameState"));
    EXPECT_TRUE(f.journal.empty()) << "the current state is not exited";
    EXPECT_EQ(f.machine.ActualState().Value(), f.loading);
    EXPECT_EQ(seen.size(), 1u) << "watchers hear nothing";

    // TryGetHandler writes the same line.
    std::shared_ptr<PausedState> paused;
    EXPECT_FALSE(f.machine.TryGetHandler(paused));
    EXPECT_EQ(paused, nullptr);
    // One line from Enter and one from TryGetHandler.
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(TypedStateMachineTest, AnUnregisteredClassWithAPayloadChangesNothingEither) {
    Fixture f;
    f.machine.Enter<LoadingState>();
    // PausedState takes no payload, so the failing lookup is made by removing Playing from the
    // registered states.
    f.machine.States.erase(typeid(PlayingState));
    f.journal.clear();
    eng::test::LogCapture log;
    f.machine.Enter<PlayingState, Level>(Level(3));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "PlayingState"));
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.machine.ActualState().Value(), f.loading);
}

TEST(TypedStateMachineTest, WatchersSeeTheNewStateBeforeItsEnterRuns) {
    Fixture f;
    auto watch = f.machine.ActualState().Subscribe([&](const std::shared_ptr<IGameState>& s) {
        // The first call comes at subscription, before a state was entered, so the pointer is
        // null. The cast holds because every state in the fixture derives from Recorder.
        f.journal.push_back(s ? "watch:" + static_cast<Recorder&>(*s).name : "watch:none");
    });
    f.machine.Enter<PlayingState, Level>(Level(1));
    EXPECT_EQ(f.journal, (Journal{"watch:none", "Playing.Configure(1)", "watch:Playing", "Playing.Enter"}));
}

TEST(TypedStateMachineTest, AReplacedCurrentStateStaysCurrentUntilTheNextEnter) {
    Fixture f;
    f.machine.Enter<LoadingState>();
    const auto fresh = std::make_shared<LoadingState>("Fresh", f.journal);
    // Replaces the instance registered for the class but leaves the current one alone: lookups now
    // give Fresh while Loading keeps running.
    f.machine.Put<LoadingState>(fresh);
    std::shared_ptr<LoadingState> handler;
    ASSERT_TRUE(f.machine.TryGetHandler(handler));
    EXPECT_EQ(handler, fresh);

    // Does nothing, since the current state is still a LoadingState. Fresh gets its turn only
    // after a detour through Playing.
    f.machine.Enter<LoadingState>();
    EXPECT_EQ(f.machine.ActualState().Value(), f.loading);
    f.machine.Enter<PlayingState>();
    f.machine.Enter<LoadingState>();
    EXPECT_EQ(f.journal,
              (Journal{"Loading.Enter", "Loading.Exit", "Playing.Enter", "Playing.Exit", "Fresh.Enter"}));
}

TEST(TypedStateMachineTest, ExitAndClearExitTheStateButKeepItAsTheValue) {
    Fixture f;
    f.machine.Enter<PlayingState>();
    f.machine.ExitActualState();
    EXPECT_EQ(f.machine.ActualState().Value(), f.playing);
    // ExitActualState left Playing as the value, so Clear exits it once more. One Enter is thus
    // followed by two Exits.
    f.machine.Clear();
    EXPECT_TRUE(f.machine.States.empty());
    EXPECT_EQ(f.machine.ActualState().Value(), f.playing);
    EXPECT_EQ(f.journal, (Journal{"Playing.Enter", "Playing.Exit", "Playing.Exit"}));
}
