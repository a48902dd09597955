/*
 * Checks the global touch lock by itself, with no locker component to act on it. Lock returns a
 * handle and raises the count; the count falls when that handle is disposed or when an UnlockAll
 * call matches its owner. Owners come in two kinds, engine objects and plain addresses, and a
 * handle is matched only within its own kind. The last test covers the handle class directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/gui/input/DisposeHandler.h"
#include "game/gui/input/TouchLocker.h"
#include "tests/support/SceneTestUtil.h"

using game::TouchLocker;
using Handle = std::shared_ptr<eng::rx::IDisposable>;

namespace {

int Count() { return TouchLocker::LockersCount().Value(); }

// The lock is global for the run: each test starts and must end with no live handle.
class TouchLockerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Count(), 0) << "an earlier test left a handle alive"; }
    // A leftover handle is reported first and then released, so that just the test that leaked it
    // fails and the next one starts from 0.
    void TearDown() override {
        EXPECT_EQ(Count(), 0) << "the test left a handle alive";
        TouchLocker::UnlockAll();
    }

    eng::test::SceneFixture f;
};

struct Holder {}; // an owner that is no engine object

} // namespace

TEST_F(TouchLockerTest, CountFollowsLiveHandlesAndNeedsALockerToSetTheFlag) {
    std::vector<int> counts;
    auto watch = TouchLocker::LockersCount().Subscribe([&](const int& n) { counts.push_back(n); });
    eng::GameObject& object = f.Root("Holder");
    Holder holder;

    const Handle first = TouchLocker::Lock(&object);
    const Handle second = TouchLocker::Lock(&holder);
    EXPECT_EQ(Count(), 2);
    EXPECT_FALSE(TouchLocker::IsLocked().Value()) << "without a persistent locker only the count moves";
    first->Dispose();
    EXPECT_EQ(Count(), 1);
    second->Dispose();
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 1, 0}));
}

TEST_F(TouchLockerTest, OnlyTheFirstDisposalOfAHandleCounts) {
    eng::GameObject& object = f.Root("Holder");
    const Handle kept = TouchLocker::Lock(&object);
    const Handle twice = TouchLocker::Lock(&object);
    twice->Dispose();
    // If this lowered the count again, it would reach 0 while the other handle is still held.
    twice->Dispose();
    EXPECT_EQ(Count(), 1) << "a second disposal must not release another holder's lock";
    kept->Dispose();
}

TEST_F(TouchLockerTest, AHandleLocksUntilDisposedEvenWhenItsHolderDropsIt) {
    Holder holder;
    Handle dropped = TouchLocker::Lock(&holder);
    // Drops the caller's reference without disposing. The locker keeps the handle itself, which is
    // why UnlockAll can still find it by owner.
    dropped.reset();
    EXPECT_EQ(Count(), 1) << "there is no timeout and no release by forgetting the handle";
    TouchLocker::UnlockAll(&holder);
}

TEST_F(TouchLockerTest, UnlockAllOfAnOwnerReleasesEachOfItsHandlesAndOnlyThoseOfItsKind) {
    eng::GameObject& object = f.Root("Holder");
    auto& component = object.AddComponent<eng::test::Probe>(f.journal, "probe");
    Holder holder;
    struct Case {
        const char* what;
        std::function<void()> unlock;
        int left; // of the six handles below
    };
    // Of the six handles the component owns two, and the scene object, the plain holder, the
    // object's address as a plain pointer and another object one each. Unlocking the component
    // leaves 6 - 2 = 4. Unlocking the scene object leaves 5, as neither its component's handles
    // nor its bare address match. The component's address as a plain owner matches nothing and
    // leaves 6.
    const Case cases[] = {
        {"the component", [&] { TouchLocker::UnlockAll(&component); }, 4},
        {"the scene object", [&] { TouchLocker::UnlockAll(&object); }, 5},
        {"the plain owner", [&] { TouchLocker::UnlockAll(&holder); }, 5},
        {"the component's address as a plain owner",
         [&] { TouchLocker::UnlockAll(static_cast<const void*>(&component)); }, 6},
        {"everything", [] { TouchLocker::UnlockAll(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Handle> handles{TouchLocker::Lock(&component), TouchLocker::Lock(&component),
                                          TouchLocker::Lock(&object), TouchLocker::Lock(&holder)};
        // The cast selects the plain-owner overload, so this handle has the same address as the
        // scene object's but belongs to the other kind.
        const Handle sameAddressOtherKind = TouchLocker::Lock(static_cast<const void*>(&object));
        const Handle other = TouchLocker::Lock(&f.Root("Other"));
        ASSERT_EQ(Count(), 6);
        c.unlock();
        EXPECT_EQ(Count(), c.left);
        // Disposing handles that the unlock already released changes nothing, so one clean-up
        // serves all the cases and brings the count to 0 for the next.
        for (const Handle& h : handles)
            h->Dispose();
        sameAddressOtherKind->Dispose();
        other->Dispose();
        ASSERT_EQ(Count(), 0);
    }
}

TEST_F(TouchLockerTest, UnlockAllReleasesPlainOwnersBeforeEngineOwners) {
    eng::GameObject& object = f.Root("Holder");
    Holder holder;
    // The cast to the concrete handle type gives access to IsDisposed; it yields null if Lock
    // makes another type for engine owners.
    const auto engineHandle =
        std::dynamic_pointer_cast<game::DisposeHandler<game::EngineObjectOwner>>(TouchLocker::Lock(&object));
    const Handle plain = TouchLocker::Lock(&holder);
    ASSERT_NE(engineHandle, nullptr);
    std::vector<bool> engineReleasedAt;
    // Three notifications are expected: on subscribing (count 2), after the plain handle (1) and
    // after the engine handle (0). Only at the third is the engine handle disposed, and it is
    // already marked so when the count changes.
    auto watch = TouchLocker::LockersCount().Subscribe(
        [&](const int&) { engineReleasedAt.push_back(engineHandle->IsDisposed()); });
    TouchLocker::UnlockAll();
    EXPECT_EQ(engineReleasedAt, (std::vector<bool>{false, false, true}));
}

TEST_F(TouchLockerTest, AHandleOfADestroyedEngineOwnerMatchesNoLiveObject) {
    eng::GameObject& doomed = f.Root("Doomed");
    const Handle handle = TouchLocker::Lock(&doomed);
    eng::Destroy(&doomed);
    f.Frame();
    // A live object must not match the handle of a dead one, so this call releases nothing.
    TouchLocker::UnlockAll(&f.Root("Newcomer"));
    EXPECT_EQ(Count(), 1) << "the lock outlives its owner";
    // As an ObjectRef, the destroyed owner now reads as null.
    TouchLocker::UnlockAll(static_cast<const eng::GameObject*>(nullptr));
    EXPECT_EQ(Count(), 0);
}

TEST(DisposeHandlerTest, RunsItsLatestCallbackOnceAndForgetsItsOwner) {
    int owner = 0;
    std::vector<int> runs;
    game::DisposeHandler<const void*> handler(&owner);
    handler.AddCallback([&] { runs.push_back(1); });
    // A second callback replaces the first, hence the single 2 in the list even after two
    // disposals.
    handler.AddCallback([&] { runs.push_back(2); });
    EXPECT_EQ(handler.Handler(), &owner);
    handler.Dispose();
    handler.Dispose();
    EXPECT_EQ(runs, (std::vector<int>{2}));
    EXPECT_TRUE(handler.IsDisposed());
    EXPECT_EQ(handler.Handler(), nullptr);
}
