/*
 * Pins down when components receive their callbacks and in what order. Each test builds a
 * SceneFixture, adds components to its objects, steps frames by hand and usually compares
 * f.journal, where Probe writes "tag:Callback" entries, with an exact list. The journal is cleared
 * between setup and the step under test, so that creation entries do not mix in. Within a frame
 * the expected order is the Starts, then the Updates, then the LateUpdates, then the pending
 * destroys. Work in the middle of a frame is injected through OnUpdate, which is bound to a frame
 * number, so adding or removing a Frame() call moves the moment it acts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using eng::test::Probe;
using Journal = std::vector<std::string>;

namespace {

// Runs a function at its Update (once, on the given frame).
class OnUpdate : public eng::Component {
public:
    // Holds the fixture by pointer, and the tests' actions capture by reference, so both the
    // fixture and the captured variables must still exist when the chosen frame runs.
    OnUpdate(std::function<void()> action, int64_t frame, const eng::test::SceneFixture& fixture)
        : _action(std::move(action)), _frame(frame), _fixture(&fixture) {}

protected:
    void Update() override {
        // The match is exact: a component that gets no Update on that very frame never runs its
        // action. The first Frame() call makes the count 1, so an action given 2 runs inside the
        // second call.
        if (_fixture->FrameCount() == _frame) _action();
    }

private:
    std::function<void()> _action;
    int64_t _frame;
    const eng::test::SceneFixture* _fixture;
};

// Fails on each Update it gets, to show that one component's exception does not stop the others.
class Thrower : public eng::Component {
protected:
    void Update() override { throw std::runtime_error("broken update"); }
};

// The flag is set after the wait, so it stays false when the token cancels the flow first. It is a
// pointer into the test's stack and must outlive the task.
eng::async::Task<> WaitLong(eng::async::CancellationToken token, bool* finished) {
    co_await eng::async::Frames(100, token);
    *finished = true;
}

} // namespace

TEST(LifecycleTest, AwakeAndOnEnableAtCreationStartBeforeTheFirstUpdate) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("a");
    // The object is active, so Awake and OnEnable run inside AddComponent, before any frame.
    object.AddComponent<Probe>(f.journal, "a");
    EXPECT_EQ(f.journal, (Journal{"a:Awake", "a:OnEnable"}));

    f.journal.clear();
    f.Frames(2);
    // Start appears once, in the first frame; the second frame adds just Update and LateUpdate.
    EXPECT_EQ(f.journal, (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(LifecycleTest, ComponentsUpdateInCreationOrder) {
    eng::test::SceneFixture f;
    eng::GameObject& second = f.Root("second");
    eng::GameObject& first = f.Root("first");
    second.AddComponent<Probe>(f.journal, "1");
    first.AddComponent<Probe>(f.journal, "2");
    // Goes back to the object that already holds "1". Walking object by object would give 1, 3, 2;
    // the expected 1, 2, 3 follows the AddComponent calls.
    second.AddComponent<Probe>(f.journal, "3");
    f.journal.clear();
    f.Frame();
    // Each phase finishes for all components before the next begins, so "3:Start" comes ahead of
    // "1:Update".
    EXPECT_EQ(f.journal, (Journal{"1:Start", "2:Start", "3:Start", "1:Update", "2:Update", "3:Update",
                                  "1:LateUpdate", "2:LateUpdate", "3:LateUpdate"}));
}

namespace {

// Classes with each mix of per-frame callbacks: the frame calls what a class has, in creation order.
class Writes : public eng::Component {
public:
    // The subclasses inherit this constructor and write through the pointer, so the journal must
    // outlive them.
    Writes(Journal& out, std::string label) : journal(&out), name(std::move(label)) {}
    Journal* journal;
    std::string name;
};
class UpdateOnly : public Writes {
public:
    using Writes::Writes;

protected:
    void Update() override { journal->push_back(name + ":Update"); }
};
class LateOnly : public Writes {
public:
    using Writes::Writes;

private:
    // Private here, while UpdateOnly's override is protected: the frame has to find a callback
    // whatever access the class gives it.
    void LateUpdate() override { journal->push_back(name + ":LateUpdate"); }
};
class Neither : public Writes {
public:
    using Writes::Writes;
};
// Declares no Update of its own. The expected "d:Update" shows that a callback inherited from a
// base class counts as one the class has.
class InheritsUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
};

} // namespace

TEST(LifecycleTest, EachClassGetsTheFrameCallbacksItHasInCreationOrder) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("object");
    object.AddComponent<UpdateOnly>(f.journal, "a");
    object.AddComponent<Neither>(f.journal, "b");
    auto& gone = object.AddComponent<UpdateOnly>(f.journal, "gone");
    object.AddComponent<LateOnly>(f.journal, "c");
    object.AddComponent<InheritsUpdate>(f.journal, "d");
    auto& later = object.AddComponent<Neither>(f.journal, "e");
    f.Frame();
    // "c" was created before "d" but comes after it, because it has just a LateUpdate and that
    // phase follows all the Updates. "b" and "e" have neither callback and write nothing.
    EXPECT_EQ(f.journal, (Journal{"a:Update", "gone:Update", "d:Update", "c:LateUpdate"}));

    // A destroyed one leaves a gap that is closed before the next walk.
    eng::Destroy(&gone);
    // This one has no per-frame callback, so its removal must leave both walks as they were.
    eng::Destroy(&later);
    f.Frame();
    // Added after the frame that carried out the destroys, so it joins the LateUpdate walk behind
    // "c" once "gone" has left the Update walk.
    object.AddComponent<LateOnly>(f.journal, "f");
    f.journal.clear();
    f.Frames(2);
    EXPECT_EQ(f.journal, (Journal{"a:Update", "d:Update", "c:LateUpdate", "f:LateUpdate", "a:Update",
                                  "d:Update", "c:LateUpdate", "f:LateUpdate"}));
}

TEST(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    eng::test::SceneFixture f;
    f.Root("spawner").AddComponent<OnUpdate>([&] { f.Root("late").AddComponent<Probe>(f.journal, "late"); },
                                             2, f);
    f.Frames(2);
    // The action runs in frame 2, when that frame's Starts are already done. The new object wakes
    // at once, but without a Start it is also passed over by the Update and LateUpdate of that
    // frame.
    EXPECT_EQ(f.journal, (Journal{"late:Awake", "late:OnEnable"}));
    f.journal.clear();
    f.Frame();
    EXPECT_EQ(f.journal, (Journal{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(LifecycleTest, ObjectActivatedDuringUpdateGetsNoUpdateBeforeItsStart) {
    eng::test::SceneFixture f;
    eng::GameObject& later = f.Root("later");
    f.Root("activator").AddComponent<OnUpdate>([&] { later.SetActive(true); }, 2, f);
    // Has to come before AddComponent: on an inactive object the Probe does not wake, so its Awake
    // falls inside the activator's Update.
    later.SetActive(false);
    later.AddComponent<Probe>(f.journal, "later"); // updates after the activator
    f.Frames(2);
    // The walk reaches "later" after the activator in this same frame, yet it gets no Update,
    // since its Start has to come first.
    EXPECT_EQ(f.journal, (Journal{"later:Awake", "later:OnEnable"}));
    f.journal.clear();
    f.Frame();
    EXPECT_EQ(f.journal, (Journal{"later:Start", "later:Update", "later:LateUpdate"}));
}

// What an Update does to the components after it (and before it) takes effect in the same frame's
// walk, also once an earlier gap in the walk has been closed.
TEST(LifecycleTest, ComponentsStoppedOrResumedDuringTheWalkRunAsTheyAreThen) {
    // "early" is created before the driver and "target" after it, so when act runs the first has
    // had its Update and the second has not. The field "frame" is the journal of the frame in
    // which act runs, "next" that of the following one.
    struct Case {
        const char* what;
        bool targetStartsDisabled;
        std::function<void(Probe& early, Probe& target)> act;
        Journal frame;
        Journal next;
    };
    // In the last case "e" has already updated when the driver disables it, so "e:OnDisable"
    // follows "e:Update" and what it loses in that frame is its LateUpdate. In the second case "t"
    // is enabled before the walk gets to it, so it still updates in the same frame.
    const Case cases[] = {
        {"a later one disabled",
         false,
         [](Probe&, Probe& t) { t.SetEnabled(false); },
         {"e:Update", "t:OnDisable", "e:LateUpdate"},
         {"e:Update", "e:LateUpdate"}},
        {"a later one enabled again",
         true,
         [](Probe&, Probe& t) { t.SetEnabled(true); },
         {"e:Update", "t:OnEnable", "t:Update", "e:LateUpdate", "t:LateUpdate"},
         {"e:Update", "t:Update", "e:LateUpdate", "t:LateUpdate"}},
        {"a later one's object deactivated",
         false,
         [](Probe&, Probe& t) { t.gameObject().SetActive(false); },
         {"e:Update", "t:OnDisable", "e:LateUpdate"},
         {"e:Update", "e:LateUpdate"}},
        {"a later one disabled and enabled",
         false,
         [](Probe&, Probe& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         {"e:Update", "t:OnDisable", "t:OnEnable", "t:Update", "e:LateUpdate", "t:LateUpdate"},
         {"e:Update", "t:Update", "e:LateUpdate", "t:LateUpdate"}},
        {"an earlier one disabled",
         false,
         [](Probe& e, Probe&) { e.SetEnabled(false); },
         {"e:Update", "e:OnDisable", "t:Update", "t:LateUpdate"},
         {"t:Update", "t:LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::SceneFixture f;
        auto& early = f.Root("early").AddComponent<Probe>(f.journal, "e");
        Probe* target = nullptr;
        // Captures the target pointer by reference while it is still null. That works because the
        // action waits for frame 3, long after the assignment below.
        f.Root("driver").AddComponent<OnUpdate>([&] { c.act(early, *target); }, 3, f);
        auto& gone = f.Root("gone").AddComponent<Probe>(f.journal, "gone");
        target = &f.Root("target").AddComponent<Probe>(f.journal, "t");
        f.Frame();
        // Comes after the first frame so that Start is already behind it. Disabled any earlier,
        // the target would still owe its Start when enabled in frame 3 and could not update in
        // that frame.
        if (c.targetStartsDisabled) target->SetEnabled(false);
        eng::Destroy(&gone); // its place in the walk closes before the next frame's
        // Carries out the destroy of "gone"; the clear below then drops the entries this leaves in
        // the journal.
        f.Frame();
        f.journal.clear();
        f.Frame();
        EXPECT_EQ(f.journal, c.frame);
        f.journal.clear();
        f.Frame();
        EXPECT_EQ(f.journal, c.next);
    }
}

// A paused Update is passed over whatever else happens to the component, until it is resumed.
TEST(LifecycleTest, APausedUpdateStaysPassedOverUntilResumed) {
    // The using-declaration makes PauseUpdates callable from the lambdas in the table below.
    struct Pausable : Probe {
        using Component::PauseUpdates;
        using Probe::Probe;
    };
    struct Case {
        const char* what;
        bool beforeStart; // acts before the first frame
        std::function<void(Pausable& p, Probe& gone)> act;
        Journal frame;
    };
    // A pause holds back Update alone: "p" stays enabled and keeps its LateUpdate.
    const Journal passedOver{"o:Update", "p:LateUpdate", "o:LateUpdate"};
    const Journal updated{"p:Update", "o:Update", "p:LateUpdate", "o:LateUpdate"};
    const Case cases[] = {
        {"paused", false, [](Pausable& p, Probe&) { p.PauseUpdates(true); }, passedOver},
        {"paused before it started", true, [](Pausable& p, Probe&) { p.PauseUpdates(true); }, passedOver},
        {"paused, then disabled and enabled", false,
         [](Pausable& p, Probe&) {
             p.PauseUpdates(true);
             // Disabling and enabling again must not lift the pause, which is kept apart from the
             // enabled state.
             p.SetEnabled(false);
             p.SetEnabled(true);
         },
         passedOver},
        {"paused, then an earlier one destroyed", false,
         [](Pausable& p, Probe& gone) {
             p.PauseUpdates(true);
             // "gone" was created before "p", so closing its gap moves "p" forward in the walk.
             // The pause has to move with the component and not stay with the old position.
             eng::Destroy(&gone);
         },
         passedOver},
        {"paused and resumed", false,
         [](Pausable& p, Probe&) {
             p.PauseUpdates(true);
             p.PauseUpdates(false);
         },
         updated},
        {"paused while disabled, then enabled and resumed", false,
         [](Pausable& p, Probe&) {
             p.SetEnabled(false);
             p.PauseUpdates(true);
             // Enabling while paused must not bring Update back by itself; the resume on the next
             // line does.
             p.SetEnabled(true);
             p.PauseUpdates(false);
         },
         updated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal ignored; // outlives the scene, whose end the probe writes down too
        eng::test::SceneFixture f;
        auto& gone = f.Root("gone").AddComponent<Probe>(ignored, "gone");
        auto& p = f.Root("p").AddComponent<Pausable>(f.journal, "p");
        f.Root("o").AddComponent<Probe>(f.journal, "o");
        // At this point the probe is awake but has not started, so the pause has to survive its
        // Start.
        if (c.beforeStart) c.act(p, gone);
        f.Frame();
        if (!c.beforeStart) c.act(p, gone);
        // Lets a requested destroy take place and its gap close, so that the frame measured below
        // shows the settled state.
        f.Frame();
        f.journal.clear();
        f.Frame();
        EXPECT_EQ(f.journal, c.frame);
    }
}

TEST(LifecycleTest, InactiveObjectsGetNoAwakeStartOrUpdateUntilActivated) {
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("parent");
    eng::GameObject& child = parent.CreateChild("child");
    // The child keeps its own active flag; the inactive parent alone is enough to hold back its
    // Awake.
    parent.SetActive(false);
    child.AddComponent<Probe>(f.journal, "child");
    f.Frames(3);
    EXPECT_TRUE(f.journal.empty());

    parent.SetActive(true);
    // Both callbacks run inside SetActive. Start still waits for the next frame, although three
    // frames have already passed.
    EXPECT_EQ(f.journal, (Journal{"child:Awake", "child:OnEnable"}));
    f.journal.clear();
    f.Frame();
    EXPECT_EQ(f.journal, (Journal{"child:Start", "child:Update", "child:LateUpdate"}));
}

TEST(LifecycleTest, EnableAndDisableFollowEffectiveActivity) {
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("parent");
    eng::GameObject& child = parent.CreateChild("child");
    eng::GameObject& hidden = parent.CreateChild("hidden");
    // Inactive before its Probe is added, so "h" has not woken when the parent goes off and
    // therefore gets no OnDisable.
    hidden.SetActive(false);
    parent.AddComponent<Probe>(f.journal, "p");
    child.AddComponent<Probe>(f.journal, "c");
    auto& disabled = hidden.AddComponent<Probe>(f.journal, "h");
    f.journal.clear();

    parent.SetActive(false);
    EXPECT_EQ(f.journal, (Journal{"p:OnDisable", "c:OnDisable"})) << "the hidden child was not active";
    f.journal.clear();

    // Sets the object's own flag, but effective activity also needs the parent, so no callback
    // runs yet.
    hidden.SetActive(true); // still under an inactive parent
    EXPECT_TRUE(f.journal.empty());
    EXPECT_FALSE(hidden.ActiveInHierarchy());

    // Awake depends on the object being active and OnEnable also on the component being enabled.
    // Clearing the second before the parent returns separates the two: "h:Awake" comes alone.
    disabled.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(f.journal, (Journal{"p:OnEnable", "c:OnEnable", "h:Awake"}))
        << "a disabled component wakes, no OnEnable";
    f.journal.clear();

    disabled.SetEnabled(true);
    child.SetActive(true); // no change
    EXPECT_EQ(f.journal, (Journal{"h:OnEnable"}));
}

TEST(LifecycleTest, DisabledComponentGetsNoStartOrUpdate) {
    eng::test::SceneFixture f;
    auto& probe = f.Root("a").AddComponent<Probe>(f.journal, "a");
    probe.SetEnabled(false);
    f.journal.clear();
    f.Frames(2);
    EXPECT_TRUE(f.journal.empty());
    probe.SetEnabled(true);
    f.Frame();
    // OnEnable was written by SetEnabled itself; the Start owed since creation comes with the next
    // frame, ahead of the first Update.
    EXPECT_EQ(f.journal, (Journal{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

// Components waiting to start (inactive, disabled, toggled, or gone before their first frame) start
// exactly when they first are enabled and active at a frame's start, however many wait beside them.
TEST(LifecycleTest, EachComponentStartsOnceAtItsFirstFrameEnabledAndActive) {
    eng::test::SceneFixture f;
    eng::GameObject& hidden = f.Root("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(f.journal, "gone"); // never enabled, destroyed
    auto& left = f.Root("left").AddComponent<Probe>(f.journal, "left");
    left.SetEnabled(false); // enabled, then disabled and destroyed before it starts
    auto& toggled = f.Root("toggled").AddComponent<Probe>(f.journal, "toggled");
    toggled.SetEnabled(false);
    // Ends up enabled again before any frame, and the round trip must not earn it a second Start.
    toggled.SetEnabled(true);
    eng::GameObject& later = f.Root("later");
    later.SetActive(false);
    later.AddComponent<Probe>(f.journal, "waiting");
    auto& reenabled = f.Root("reenabled").AddComponent<Probe>(f.journal, "reenabled");
    reenabled.SetEnabled(false);
    eng::Destroy(&hidden);
    eng::Destroy(&left);

    // Returns the Start entries and empties the journal, so each check covers just the frames
    // since the previous call.
    const auto starts = [&] {
        Journal found;
        for (const std::string& entry : f.journal)
            if (entry.ends_with(":Start")) found.push_back(entry);
        f.journal.clear();
        return found;
    };
    f.Frame();
    // Of the five, "toggled" alone is enabled and active when frame 1 begins. The destroys of
    // "hidden" and "left" are still pending then, but neither is eligible to start.
    EXPECT_EQ(starts(), (Journal{"toggled:Start"}));
    f.Frames(2);
    EXPECT_TRUE(starts().empty());
    later.SetActive(true);
    reenabled.SetEnabled(true);
    f.Frame();
    EXPECT_EQ(starts(), (Journal{"waiting:Start", "reenabled:Start"})) << "in creation order";
    later.SetActive(false);
    // Deactivating and activating brings OnDisable and OnEnable again, but never a second Start.
    later.SetActive(true);
    f.Frames(2);
    EXPECT_TRUE(starts().empty());
}

TEST(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("root");
    eng::GameObject& child = root.CreateChild("child");
    root.AddComponent<Probe>(f.journal, "r");
    child.AddComponent<Probe>(f.journal, "c");
    eng::ObjectRef<eng::GameObject> rootRef = &root;
    eng::ObjectRef<Probe> childProbe = child.GetComponent<Probe>();
    f.Root("killer").AddComponent<OnUpdate>([&] { eng::Destroy(&root); }, 2, f);
    // Gets the Starts out of the way before the frame under test; the killer acts in the next one.
    f.Frame();
    f.journal.clear();

    f.Frame();
    // The destroyed tree still finishes its frame, LateUpdate included. Then the whole tree gets
    // OnDisable before any of it gets OnDestroy, parent ahead of child both times.
    EXPECT_EQ(f.journal, (Journal{"r:Update", "c:Update", "r:LateUpdate", "c:LateUpdate", "r:OnDisable",
                                  "c:OnDisable", "r:OnDestroy", "c:OnDestroy"}));
    EXPECT_TRUE(rootRef == nullptr);
    EXPECT_TRUE(childProbe == nullptr);
    // The killer's object is the one root left.
    EXPECT_EQ(f.scenes.ActiveScene().RootCount(), 1u);

    f.journal.clear();
    f.Frame();
    EXPECT_TRUE(f.journal.empty());
}

TEST(LifecycleTest, ObjectRefStaysSetUntilTheDestroyHappens) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("a");
    eng::ObjectRef<eng::GameObject> ref = object;
    eng::Destroy(&object);
    eng::Destroy(&object); // twice is once
    // A request alone does not clear references; until the frame ends they still give the object,
    // and DestroyRequested tells that it is about to go.
    EXPECT_EQ(ref.Get(), &object);
    EXPECT_TRUE(object.DestroyRequested());
    f.Frame();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(eng::ObjectRef<eng::GameObject>() == nullptr);
}

TEST(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("a");
    auto& first = object.AddComponent<Probe>(f.journal, "1");
    object.AddComponent<Probe>(f.journal, "2");
    eng::ObjectRef<Probe> ref = first;
    f.Frame();
    f.journal.clear();
    eng::Destroy(&first);
    f.Frame();
    // The component runs through the whole frame and is then removed, while "2" gets no OnDisable
    // because the object itself stays active.
    EXPECT_EQ(f.journal, (Journal{"1:Update", "2:Update", "1:LateUpdate", "2:LateUpdate", "1:OnDisable",
                                  "1:OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
    ASSERT_EQ(object.GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(object.GetComponent<Probe>()->Tag(), "2");
}

TEST(LifecycleTest, DestroyTokenCancelsAPendingFlowAndDisposablesAreDisposed) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("a");
    auto& probeOwner = object.CreateChild("child");
    bool finished = false;
    auto flow = WaitLong(probeOwner.DestroyToken(), &finished);
    bool disposed = false;
    // Hands the disposable over to the child object, so it is disposed when that object is
    // destroyed.
    eng::rx::Disposable::Create([&] { disposed = true; }).AddTo(probeOwner.Disposables());
    f.Frames(3);
    EXPECT_FALSE(flow.IsCompleted());

    eng::Destroy(&object); // the parent: the child goes with it
    EXPECT_FALSE(flow.IsCompleted()) << "not before the end of the frame";
    f.Frame();
    // The parent's destroy reaches the child and cancels its token. The wait had seen only a few
    // of its 100 frames, so the flow ends as canceled and the line after the await never runs.
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_FALSE(finished);
    EXPECT_TRUE(disposed);
}

TEST(LifecycleTest, DestroyRequestedDuringOnDestroyRunsInTheSameFrame) {
    eng::test::SceneFixture f;
    eng::GameObject& other = f.Root("other");
    other.AddComponent<Probe>(f.journal, "other");

    class Chain : public eng::Component {
    public:
        explicit Chain(eng::GameObject& next) : _next(&next) {}

    protected:
        // Asks for another destroy while the end-of-frame destroys are under way. The same pass
        // has to pick it up, or "other" would live one frame longer.
        void OnDestroy() override { eng::Destroy(_next); }

    private:
        eng::GameObject* _next;
    };
    eng::GameObject& first = f.Root("first");
    first.AddComponent<Chain>(other);
    eng::Destroy(&first);
    f.journal.clear();
    f.Frame();
    // "other" had no request when the frame began, so it starts and updates normally, then goes in
    // the same frame because of the chain.
    EXPECT_EQ(f.journal, (Journal{"other:Start", "other:Update", "other:LateUpdate", "other:OnDisable",
                                  "other:OnDestroy"}));
    EXPECT_EQ(f.scenes.ActiveScene().RootCount(), 0u);
}

TEST(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    // Declared before the fixture, so it is destroyed after it and still captures while the scene
    // is torn down.
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    f.Root("bad").AddComponent<Thrower>();
    f.Root("good").AddComponent<Probe>(f.journal, "good");
    f.journal.clear();
    f.Frame();
    EXPECT_EQ(f.journal, (Journal{"good:Start", "good:Update", "good:LateUpdate"}));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "broken update"));
    // The log has to name the object as well as the exception text, so that the failing component
    // can be found.
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "'bad'"));
}

TEST(LifecycleTest, BuildScopeHoldsAwakeBackUntilItEndsThenRunsByExecutionOrder) {
    eng::test::SceneFixture f;

    class Early : public Probe {
    public:
        using Probe::Probe;
        // Lower values wake earlier: this puts "early" ahead of "plain", though it is added later
        // and on a child object.
        [[nodiscard]] int ExecutionOrder() const override { return -100; }
    };
    {
        eng::SceneManager::BuildScope scope(f.scenes);
        eng::GameObject& root = f.Root("root");
        root.AddComponent<Probe>(f.journal, "plain");
        root.CreateChild("ctx").AddComponent<Early>(f.journal, "early");
        eng::GameObject& off = root.CreateChild("off");
        off.AddComponent<Probe>(f.journal, "off");
        // Deactivated while Awake is still held back, so "off" does not wake when the scope ends,
        // although it was active when its component was added.
        off.SetActive(false);
        EXPECT_TRUE(f.journal.empty());
    }
    // Order is applied per component: each gets its Awake and OnEnable together before the next
    // one wakes.
    EXPECT_EQ(f.journal, (Journal{"early:Awake", "early:OnEnable", "plain:Awake", "plain:OnEnable"}));
}
