/*
 * Checks the component that switches the event system off while touch locks are held. TouchLocker
 * counts the live handles; the locker watches that count, sets the locked flag and deactivates its
 * event system object, and undoes both when the count is back at 0. One locker serves the whole
 * run: the first to be created moves to the persistent scene, and later ones destroy themselves.
 * Count, flag and the memory of that first locker are global, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/gui/input/InputEventSystemLocker.h"
#include "game/gui/input/TouchLocker.h"
#include "tests/support/InputLockTestUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using game::InputEventSystemLocker;
using game::TouchLocker;
using Handle = std::shared_ptr<eng::rx::IDisposable>;

namespace {

int Count() { return TouchLocker::LockersCount().Value(); }
bool Locked() { return TouchLocker::IsLocked().Value(); }

class InputEventSystemLockerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Count(), 0) << "an earlier test left a handle alive";
        // That a locker has existed is remembered even after its destruction. Without this reset,
        // the locker of the next test would take itself for a late one and go away.
        game::InputEventSystemLockerTestAccess::ForgetRun();
    }
    void TearDown() override {
        EXPECT_EQ(Count(), 0) << "the test left a handle alive";
        // Runs after the check above, so a leaked handle fails this test but does not carry over
        // into the next.
        TouchLocker::UnlockAll();
        game::InputEventSystemLockerTestAccess::ForgetRun();
    }

    // An event system object and, as the scene data does, a locker pointing at it.
    InputEventSystemLocker& MakeLocker(eng::Scene& scene, eng::GameObject*& eventSystem) {
        // The locker needs its event system object at creation, so the field is set before the
        // scope closes. The event system is a child of the locker's root and shares its fate: it
        // persists or is destroyed with it.
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = scene.CreateRoot("InputLocker");
        eventSystem = &root.CreateChild("EventSystem");
        eventSystem->AddComponent<eng::EventSystem>();
        auto& locker = root.AddComponent<InputEventSystemLocker>();
        locker.eventSystemGameObject = eventSystem;
        return locker;
    }

    eng::test::SceneFixture f;
};

} // namespace

TEST_F(InputEventSystemLockerTest, InputComesBackOnlyWhenTheLastHolderReleases) {
    eng::GameObject* eventSystem = nullptr;
    MakeLocker(f.scenes.ActiveScene(), eventSystem);
    eng::GameObject& a = f.Root("A");
    eng::GameObject& b = f.Root("B");
    ASSERT_NE(eng::EventSystem::Current(), nullptr);

    const Handle first = TouchLocker::Lock(&a);
    EXPECT_TRUE(Locked()) << "the lock takes effect inside Lock";
    EXPECT_FALSE(eventSystem->ActiveSelf());
    EXPECT_EQ(eng::EventSystem::Current(), nullptr) << "no tap reaches a button";
    // The count goes 1, 2, 1, 0 through this test; the second holder keeps input off after the
    // first has released.
    const Handle second = TouchLocker::Lock(&b);
    first->Dispose();
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(eventSystem->ActiveSelf());
    second->Dispose();
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(eventSystem->ActiveSelf());
    EXPECT_NE(eng::EventSystem::Current(), nullptr);
}

TEST_F(InputEventSystemLockerTest, TheFlagNotifiesOnlyWhenItChanges) {
    eng::GameObject* eventSystem = nullptr;
    MakeLocker(f.scenes.ActiveScene(), eventSystem);
    std::vector<int> counts;
    std::vector<bool> flags;
    // Subscribing delivers the current value at once, which accounts for the leading 0 and false
    // in the expected lists. The steps from 1 to 2 and back leave the flag true, so it sends
    // nothing for them.
    auto watchCount = TouchLocker::LockersCount().Subscribe([&](const int& n) { counts.push_back(n); });
    auto watchFlag = TouchLocker::IsLocked().Subscribe([&](const bool& v) { flags.push_back(v); });
    int holder = 0;
    const Handle first = TouchLocker::Lock(&holder);
    const Handle second = TouchLocker::Lock(&holder);
    first->Dispose();
    second->Dispose();
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
}

TEST_F(InputEventSystemLockerTest, ALockTakenBeforeTheLockerExistsTakesEffectWhenItIsCreated) {
    eng::GameObject& holder = f.Root("Holder");
    // With no locker to watch the count, the lock is counted but the flag stays false; the locker
    // has to read the count when it is created.
    const Handle early = TouchLocker::Lock(&holder);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Locked());

    eng::GameObject* eventSystem = nullptr;
    MakeLocker(f.scenes.ActiveScene(), eventSystem);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(eventSystem->ActiveSelf());
    early->Dispose();
    EXPECT_TRUE(eventSystem->ActiveSelf());
}

TEST_F(InputEventSystemLockerTest, TheFirstLockerPersistsAndALaterOneDestroysItself) {
    eng::GameObject* firstSystem = nullptr;
    eng::GameObject* laterSystem = nullptr;
    eng::test::ScopedScene first("LockerFirst", [&](eng::Scene& scene) { MakeLocker(scene, firstSystem); });
    eng::ObjectRef<eng::GameObject> laterRef;
    eng::test::ScopedScene later("LockerLater", [&](eng::Scene& scene) {
        MakeLocker(scene, laterSystem);
        // Kept as an ObjectRef, which reads as null once the object is destroyed. The raw pointer
        // would dangle, because this locker removes itself.
        laterRef = laterSystem;
    });

    auto loadFirst = f.scenes.LoadSceneAsync("LockerFirst");
    f.Frame();
    eng::Scene* firstScene = loadFirst.Result();
    ASSERT_NE(firstScene, nullptr);
    const eng::ObjectRef<eng::GameObject> firstRef = firstSystem;
    auto loadLater = f.scenes.LoadSceneAsync("LockerLater");
    f.Frame();
    // The first scene goes last, so the first locker has to survive both the arrival of a rival
    // and the loss of the scene it came from.
    auto unloadFirst = f.scenes.UnloadSceneAsync(firstScene);
    f.Frames(2);
    ASSERT_TRUE(unloadFirst.IsCompleted());

    ASSERT_NE(firstRef, nullptr) << "the first locker's object outlives its scene";
    EXPECT_EQ(&firstSystem->GetScene(), &f.scenes.PersistentScene());
    EXPECT_EQ(laterRef, nullptr) << "the later locker's object is gone";

    int holder = 0;
    const Handle lock = TouchLocker::Lock(&holder);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(firstSystem->ActiveSelf());
    lock->Dispose();
    EXPECT_TRUE(firstSystem->ActiveSelf());
}

TEST_F(InputEventSystemLockerTest, NoLockerReplacesADestroyedOne) {
    eng::GameObject* eventSystem = nullptr;
    InputEventSystemLocker& locker = MakeLocker(f.scenes.ActiveScene(), eventSystem);
    eng::GameObject& otherSystem = f.Root("OtherEventSystem");
    eng::Destroy(&locker.gameObject());
    f.Frame();

    eng::GameObject* replacementSystem = nullptr;
    InputEventSystemLocker& replacement = MakeLocker(f.scenes.ActiveScene(), replacementSystem);
    // The replacement is still there until the next frame. It is pointed at an object outside its
    // own root, which outlives it and can be checked for having been left alone.
    replacement.eventSystemGameObject = &otherSystem;
    int holder = 0;
    const Handle lock = TouchLocker::Lock(&holder);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Locked()) << "the watches ended with the first locker";
    EXPECT_TRUE(otherSystem.ActiveSelf());
    lock->Dispose();
    // Taken before the frame, while the object still exists; the frame then carries out the
    // destruction.
    const eng::ObjectRef<eng::GameObject> replacementRef = replacementSystem;
    f.Frame();
    EXPECT_EQ(replacementRef, nullptr);
}

TEST_F(InputEventSystemLockerTest, ALockerWithoutEventSystemSaysSoAndStillSetsTheFlag) {
    // The capture starts before the locker is built, because the error is logged during creation.
    eng::test::LogCapture log;
    {
        eng::SceneManager::BuildScope build(f.scenes);
        f.Root("InputLocker").AddComponent<InputEventSystemLocker>();
    }
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no event system object"));
    int holder = 0;
    const Handle lock = TouchLocker::Lock(&holder);
    EXPECT_TRUE(Locked());
    lock->Dispose();
}
