// The location's interface stack on recording states: what is entered, exited and disposed by
// Enter, Back and Close, with the map state at the bottom from the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/location/interface/InterfaceStates.h"
#include "game/location/interface/LocationInterfaceContextHandler.h"
#include "tests/game/location/interface/CountingCameraSwitch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

using Journal = std::vector<std::string>;

// States of one test write to the same journal, so it shows the order of calls across states as
// well as within one.
class RecordingState final : public BaseInterfaceState {
public:
    RecordingState(std::string name, Journal& journal, bool failExit = false)
        : _name(std::move(name)), _journal(&journal), _failExit(failExit) {}
    eng::async::Task<> OnEnter() override {
        _journal->push_back(_name + " enter");
        return eng::async::Task<>::Completed();
    }
    eng::async::Task<> OnExit() override {
        _journal->push_back(_name + " exit");
        // The exit is journalled before it fails, and the failure travels inside the returned
        // task; nothing is thrown from the call itself.
        if (_failExit)
            return eng::async::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error("stuck panel")));
        return eng::async::Task<>::Completed();
    }
    void Dispose() override { _journal->push_back(_name + " dispose"); }

private:
    std::string _name;
    Journal* _journal;
    bool _failExit;
};

class LocationInterfaceContextHandlerTest : public ::testing::Test {
protected:
    // The cameras are handed over before the first frame. After two frames the map state has been
    // entered once, so the camera count is 1 at the start of each test, and later counts build on
    // that.
    void SetUp() override {
        handler.Construct(cameras);
        f.Frames(2);
    }
    std::shared_ptr<RecordingState> State(const std::string& name, bool failExit = false) {
        return std::make_shared<RecordingState>(name, journal, failExit);
    }
    // The task is dropped without waiting. The recording states finish at once, so the journal is
    // complete when this returns.
    void Enter(const std::shared_ptr<BaseInterfaceState>& state, bool hide) {
        eng::async::Forget(handler.Enter(state, hide));
    }
    // The result is read straight away, so Back has to finish within the call. It gives the state
    // now on top as a plain pointer, for comparison by identity.
    BaseInterfaceState* Back() {
        auto back = handler.Back();
        EXPECT_TRUE(back.IsCompleted());
        return back.Result();
    }

    eng::test::SceneFixture f;
    std::shared_ptr<test::CountingCameraSwitch> cameras = std::make_shared<test::CountingCameraSwitch>();
    LocationInterfaceContextHandler& handler =
        f.Root("Interface").AddComponent<LocationInterfaceContextHandler>();
    Journal journal;
};

TEST_F(LocationInterfaceContextHandlerTest, AFreshStackHoldsTheMapWhichBackAndCloseLeave) {
    ASSERT_EQ(handler.States().size(), 1u);
    BaseInterfaceState* map = handler.LastState();
    EXPECT_NE(dynamic_cast<DragMapInterfaceState*>(map), nullptr);
    EXPECT_EQ(cameras->worlds, 1);
    // The map is the bottom of the stack: Back returns it without removing it, and Close finds
    // nothing above it. Neither enters it again, so the camera count stays at 1.
    EXPECT_EQ(Back(), map);
    eng::async::Forget(handler.Close());
    EXPECT_EQ(handler.States().size(), 1u);
    EXPECT_EQ(cameras->worlds, 1);
}

TEST_F(LocationInterfaceContextHandlerTest, CloseAfterAHidingStateExitsItAndEntersTheMapAgain) {
    // Entering with hide set makes the map exit first. That is why Close has to enter it again,
    // which raises the camera count from 1 to 2.
    Enter(State("A"), true);
    EXPECT_EQ(journal, (Journal{"A enter"}));
    eng::async::Forget(handler.Close());
    EXPECT_EQ(journal, (Journal{"A enter", "A exit", "A dispose"}));
    EXPECT_EQ(cameras->worlds, 2);
    EXPECT_EQ(handler.States().size(), 1u);
}

TEST_F(LocationInterfaceContextHandlerTest, BackOverAStateThatDidNotHideEntersNothingAgain) {
    const auto a = State("A");
    Enter(a, true);
    // B is put over A without hiding it, so A gets no exit here.
    Enter(State("B"), false);
    journal.clear();
    EXPECT_EQ(Back(), a.get());
    // A was never left, so it is not entered again.
    EXPECT_EQ(journal, (Journal{"B exit", "B dispose"}));
}

TEST_F(LocationInterfaceContextHandlerTest, TwoHidingStatesComeBackOneAtATimeAndCloseDropsTheLowerOne) {
    const auto a = State("A");
    Enter(a, true);
    // A is exited but not disposed, because it stays on the stack under B and is entered again
    // when B leaves.
    Enter(State("B"), true);
    EXPECT_EQ(journal, (Journal{"A enter", "A exit", "B enter"}));
    journal.clear();
    EXPECT_EQ(Back(), a.get());
    EXPECT_EQ(journal, (Journal{"B exit", "B dispose", "A enter"}));
    EXPECT_EQ(cameras->worlds, 1); // the map below A stays left

    // C hides A in turn, so A's exit is already in the journal before it is cleared.
    Enter(State("C"), true);
    journal.clear();
    eng::async::Forget(handler.Close());
    // Only C, the state on top, is exited here. A was left when C came, and it goes from the stack
    // without being entered again on the way down to the map.
    EXPECT_EQ(journal, (Journal{"C exit", "C dispose"}));
    EXPECT_EQ(cameras->worlds, 2);
    EXPECT_EQ(handler.States().size(), 1u);
}

TEST_F(LocationInterfaceContextHandlerTest, CloseOverAStateThatDidNotHideLeavesTheMapAsItIs) {
    // The map was never hidden, so closing A must not enter it a second time, and the count stays
    // at 1.
    Enter(State("A"), false);
    eng::async::Forget(handler.Close());
    EXPECT_EQ(journal, (Journal{"A enter", "A exit", "A dispose"}));
    EXPECT_EQ(cameras->worlds, 1);
}

TEST_F(LocationInterfaceContextHandlerTest, AnExitThatFailsIsReportedAndTheStackGoesOn) {
    eng::test::LogCapture log;
    // A hides the map and then fails to exit. Close must still dispose A and enter the map again,
    // or a single faulty panel would leave the player with no working state.
    Enter(State("A", true), true);
    eng::async::Forget(handler.Close());
    EXPECT_EQ(log.Errors(), 1u);
    // The message joins the state's class name with the text of the exception, so the log tells
    // which state failed and why.
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "RecordingState failed to exit: stuck panel"));
    EXPECT_EQ(journal, (Journal{"A enter", "A exit", "A dispose"}));
    EXPECT_EQ(cameras->worlds, 2);
}

} // namespace
