// Opening buildings through their open handlers on the real interface stack: the toggle, the
// forced switch, and a handler that has no building to open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/contracts/IPlanesController.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/input/TouchLocker.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/interface/InterfaceStates.h"
#include "game/location/interface/LocationInterfaceContextHandler.h"
#include "tests/game/location/interface/CountingCameraSwitch.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Shows and closes go into one list in call order, so a test can check a close against the shows
// around it. Both return completed tasks, so code awaiting them has no later frame to wait for.
class RecordingPlanes final : public IPlanesController {
public:
    void Register(std::shared_ptr<IPanelController>, const std::string&) override {}
    eng::async::Task<> Show(const std::string& key, bool) override {
        journal.push_back("show " + key);
        return eng::async::Task<>::Completed();
    }
    eng::async::Task<> Close(bool) override {
        journal.push_back("close");
        return eng::async::Task<>::Completed();
    }
    [[nodiscard]] std::vector<std::shared_ptr<IPanelController>> ActualControllers() const override {
        return {};
    }
    std::vector<std::string> journal;
};

class BuildingOpenHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // After these frames the stack already holds one state with no building open. The size
        // checks below build on that: 1 means nothing is open, 2 means one building is.
        stack.Construct(cameras);
        f.Frames(2);
    }
    // Passing identified as false leaves out the InstanceKeyProvider, so the handler finds no key
    // above it.
    LocationBuildingOpenHandler& Building(const std::string& key, bool identified = true) {
        eng::GameObject& object = f.Root("Building " + key);
        if (identified) object.AddComponent<InstanceKeyProvider>().key = key;
        // The open handler sits below the identified object, as on a building's view.
        auto& handler = object.CreateChild("Open").AddComponent<LocationBuildingOpenHandler>();
        // An aliasing pointer with an empty owner: it points at the stack but never deletes it.
        // The scene owns that component, so the handler must not be used after the scene is gone.
        handler.Construct(std::shared_ptr<ILocationInterfaceContextHandler>(std::shared_ptr<void>(), &stack),
                          cameras, planes);
        return handler;
    }
    // The cast gives null when the top state is not a building context, so an empty string stands
    // for no open building.
    [[nodiscard]] std::string Open() const {
        const auto* top = dynamic_cast<const BuildingInterfaceContext*>(stack.LastState());
        return top ? top->ContextKey : "";
    }

    // Must stay the first member: the initializer of stack below calls f.Root, and members are
    // initialized in declaration order.
    eng::test::SceneFixture f;
    std::shared_ptr<test::CountingCameraSwitch> cameras = std::make_shared<test::CountingCameraSwitch>();
    std::shared_ptr<RecordingPlanes> planes = std::make_shared<RecordingPlanes>();
    LocationInterfaceContextHandler& stack =
        f.Root("Interface").AddComponent<LocationInterfaceContextHandler>();
};

TEST_F(BuildingOpenHandlersTest, OpenTogglesItsBuildingAndLeavesAnotherBuildingOpen) {
    LocationBuildingOpenHandler& a = Building("A");
    LocationBuildingOpenHandler& b = Building("B");
    a.Open();
    EXPECT_EQ(Open(), "A");
    EXPECT_EQ(cameras->builds, (std::vector<std::string>{"A"}));
    EXPECT_EQ(planes->journal, (std::vector<std::string>{"show A"}));
    // A plain open does not replace another building. B leaves no entry in the journal checked at
    // the end.
    b.Open();
    EXPECT_EQ(Open(), "A");
    a.Open();
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(stack.States().size(), 1u);
    EXPECT_EQ(cameras->worlds, 2);
    EXPECT_EQ(planes->journal, (std::vector<std::string>{"show A", "close"}));
    // Three calls, including the refused one for B, leave no touch lock behind.
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}

TEST_F(BuildingOpenHandlersTest, ForceOpenSwitchesBuildingsAndKeepsTheOpenOne) {
    LocationBuildingOpenHandler& a = Building("A");
    LocationBuildingOpenHandler& b = Building("B");
    a.ForceOpen();
    b.ForceOpen();
    EXPECT_EQ(Open(), "B");
    // The base state plus B: A was taken off the stack, not left beneath B.
    EXPECT_EQ(stack.States().size(), 2u);
    // Forcing the building that is already open does not toggle it shut, and it adds no second
    // build or show.
    b.ForceOpen();
    EXPECT_EQ(Open(), "B");
    EXPECT_EQ(cameras->builds, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(planes->journal, (std::vector<std::string>{"show A", "close", "show B"}));
}

TEST_F(BuildingOpenHandlersTest, AHandlerWithoutAnIdentifierDoesNothingAndTakesNoLock) {
    LocationBuildingOpenHandler& lost = Building("lost", false);
    // Declared before the subscription so that it outlives it, as the callback writes to it by
    // reference.
    std::vector<int> counts;
    auto watch = TouchLocker::LockersCount().Subscribe([&counts](int n) { counts.push_back(n); });
    lost.Open();
    lost.ForceOpen();
    // Subscribing delivers the current count at once, which is the single 0. A lock taken and
    // released by either call would have added 1 and 0.
    EXPECT_EQ(counts, (std::vector<int>{0}));
    EXPECT_EQ(stack.States().size(), 1u);
    // With an identifier the lock is taken while the context is entered and given back after.
    Building("A").Open();
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
}

} // namespace
