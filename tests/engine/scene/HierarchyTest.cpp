/*
 * Checks the scene tree from two sides: the world poses a Transform works out through its parents,
 * and the lookup, activation and ordering of GameObjects and their components. Each test builds a
 * small tree in a SceneFixture and compares it with values worked out by hand. Several transform
 * tests run tables of steps that build on each other and mix reads with changes, because a world
 * pose that was read may be kept and must be dropped once something above it changes. Marker and
 * its derived types carry a number, so lookup tests can tell which component was found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace {

struct Marker : eng::Component {
    explicit Marker(int v = 0) : value(v) {}
    int value;
};
// Adds only a distinct type: a lookup for Marker must find it, while a lookup for Special must
// pass over a plain Marker.
struct Special : Marker {
    using Marker::Marker;
};
// An interface that sits after the component part in its implementers, so a found one must be
// the adjusted pointer, not the component's address.
struct Named {
    virtual ~Named() = default;
    [[nodiscard]] virtual std::string Label() const = 0;
};
struct Tagged : Marker, Named {
    using Marker::Marker;
    [[nodiscard]] std::string Label() const override { return "tag " + std::to_string(value); }
};

// Rotation by degrees about the vertical axis, written out so the test does not lean on the code.
eng::Quaternion AboutY(float degrees) {
    // A quaternion holds half the angle, hence 360 and not 180: 90 degrees gives pi/4 and so {0,
    // 0.7071, 0, 0.7071}, in the order x, y, z, w.
    const float half = degrees * 3.14159265f / 360.0f;
    return {0, std::sin(half), 0, std::cos(half)};
}

void ExpectNear(eng::Vector3 actual, eng::Vector3 expected) {
    // The tolerance is needed because sines and chained float products need not land exactly on
    // the round numbers the tests expect.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(TransformTest, WorldValuesComposeThroughTheParentChain) {
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("parent");
    eng::GameObject& child = parent.CreateChild("child");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(AboutY(90));
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({1, 0, 0});

    // +x rotated 90 degrees about y points to -z; scaled by 2.
    ExpectNear(child.transform().Position(), {10, 0, -2});
    // Both the position and the scale come from the parent here, as the child has kept its own
    // scale of 1.
    ExpectNear(child.transform().LossyScale(), {2, 2, 2});

    // The way back from world to local: (10, 5, 0) less the parent's position is (0, 5, 0), the
    // turn about y leaves that alone, and the scale of 2 halves it to 2.5.
    child.transform().SetPosition({10, 5, 0});
    ExpectNear(child.transform().LocalPosition(), {0, 2.5f, 0});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, 4, 5})),
               {3, 4, 5});
}

TEST(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("parent");
    parent.transform().SetLocalPosition({5, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});

    eng::GameObject& kept = f.Root("kept");
    kept.transform().SetLocalPosition({7, 0, 0});
    // The local x that keeps the world x at 7 is (7 - 5) / 2 = 1, and the local scale has to
    // become 0.5 for the world scale to stay 1.
    kept.transform().SetParent(&parent.transform(), true);
    ExpectNear(kept.transform().Position(), {7, 0, 0});
    ExpectNear(kept.transform().LocalPosition(), {1, 0, 0});
    ExpectNear(kept.transform().LossyScale(), {1, 1, 1});

    eng::GameObject& local = f.Root("local");
    local.transform().SetLocalPosition({7, 0, 0});
    // The local 7 is kept and now read through the parent's pose, which moves the object in the
    // world to 5 + 2 * 7 = 19.
    local.SetParent(&parent, false);
    ExpectNear(local.transform().LocalPosition(), {7, 0, 0});
    ExpectNear(local.transform().Position(), {19, 0, 0});

    // With no second argument the world pose is kept, so the 19 survives the detach and becomes
    // the local position of a root.
    local.SetParent(nullptr);
    ExpectNear(local.transform().Position(), {19, 0, 0});
    EXPECT_EQ(local.Parent(), nullptr);
    // The two roots are parent and local; kept is no longer one of them, since it stayed under
    // parent as its only child.
    EXPECT_EQ(f.scenes.ActiveScene().RootCount(), 2u);
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(&parent.transform().GetChild(0).gameObject(), &kept);
}

TEST(TransformTest, WorldPointsFollowEveryChangeAboveThemAfterBeingRead) {
    eng::test::SceneFixture f;
    eng::GameObject& grand = f.Root("grand");
    eng::GameObject& parent = grand.CreateChild("parent");
    eng::GameObject& child = parent.CreateChild("child");
    eng::GameObject& other = f.Root("other");
    eng::Transform& g = grand.transform();
    eng::Transform& p = parent.transform();
    eng::Transform& c = child.transform();
    eng::Transform& leaf = child.CreateChild("leaf").transform();
    other.transform().SetLocalPosition({0, 0, 5});
    p.SetLocalPosition({1, 0, 0});
    c.SetLocalPosition({1, 0, 0});
    leaf.SetLocalPosition({0, 1, 0});
    // The steps share one tree and are not reset, so each expected pair holds only after the steps
    // before it. Inserting or reordering a step means working out the later values again.
    struct Step {
        const char* what;
        // World positions of the child and the leaf after the change. With the parent turned by 90
        // degrees, the child's local (1, 0, 0) points to -z, so (11, 0, 0) for the parent gives
        // (11, 0, -1).
        eng::Vector3 child;
        eng::Vector3 leaf;
        std::function<void()> change;
    };
    const eng::Vector3 far{10, 0, 0};
    // Scaling the grandparent also stretches the offsets below it: the parent's local x of 1
    // becomes 2, putting it at 10 + 2 = 12, and the leaf's height goes from 1 to 2.
    const eng::Vector3 twice{2, 2, 2};
    // Against the parent's former (1, 0, 0) this is one unit more in z, which the grandparent's
    // scale doubles, so the child goes from z = 5 to z = 7.
    const eng::Vector3 ahead{1, 0, 1};
    // Each step reads the world points first, so the next change finds them worked out.
    const Step steps[] = {
        {"nothing yet", {2, 0, 0}, {2, 1, 0}, [] {}},
        {"the grandparent moves", {12, 0, 0}, {12, 1, 0}, [&] { g.SetLocalPosition(far); }},
        {"the parent turns", {11, 0, -1}, {11, 1, -1}, [&] { p.SetLocalRotation(AboutY(90)); }},
        {"the grandparent grows", {12, 0, -2}, {12, 2, -2}, [&] { g.SetLocalScale(twice); }},
        {"the same value set again", {12, 0, -2}, {12, 2, -2}, [&] { g.SetLocalScale(twice); }},
        // The local values stay: only the new parent moves the child.
        {"moved keeping its local values", {1, 0, 5}, {1, 1, 5}, [&] { child.SetParent(&other, false); }},
        {"moved back keeping its world pose", {1, 0, 5}, {1, 1, 5}, [&] { child.SetParent(&parent, true); }},
        {"the parent moves again", {1, 0, 7}, {1, 1, 7}, [&] { p.SetLocalPosition(ahead); }},
        {"the leaf is placed", {1, 0, 7}, {0, 0, 0}, [&] { leaf.SetPosition(eng::Vector3::Zero()); }},
    };
    for (const Step& step : steps) {
        step.change();
        SCOPED_TRACE(step.what);
        ExpectNear(c.Position(), step.child);
        ExpectNear(leaf.Position(), step.leaf);
        // The round trip also tests the inverse mapping, which would disagree with the forward one
        // if only one of them had followed the change.
        ExpectNear(leaf.InverseTransformPoint(leaf.TransformPoint({3, 4, 5})), {3, 4, 5});
    }
}

// A root and a child of a container left at the origin, unturned and unscaled (as the agents' root
// is), have their local pose as their world pose; the child follows the container once it moves,
// and again once it is back at the origin.
TEST(TransformTest, ARootAndAChildOfAnUnmovedContainerMapPointsThroughTheirLocalPose) {
    eng::test::SceneFixture f;
    eng::Transform& root = f.Root("root").transform();
    eng::Transform& container = f.Root("container").transform();
    eng::Transform& child = container.gameObject().CreateChild("child").transform();
    // Both get the same local pose, so while the container stays at the origin the child must map
    // points just as the root does.
    for (eng::Transform* t : {&root, &child}) {
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalRotation(AboutY(90));
        t->SetLocalScale({2, 1, 1});
    }
    struct Step {
        const char* what;
        std::function<void()> change;
        eng::Vector3 childAt;
    };
    const Step steps[] = {
        {"the container at the origin", [] {}, {1, 2, 3}},
        {"the container moves",
         [&] {
             // An unturned container only adds its position: (1, 2, 3) becomes (11, 2, 3).
             container.SetLocalPosition({10, 0, 0});
         },
         {11, 2, 3}},
        {"the container turns", [&] { container.SetLocalRotation(AboutY(90)); }, {13, 2, -1}},
        {"the container back at the origin",
         [&] {
             // Position and rotation both have to go back. With the quarter turn left in place the
             // child would be at (3, 2, -1) and not at its local (1, 2, 3).
             container.SetLocalPosition(eng::Vector3::Zero());
             container.SetLocalRotation(eng::Quaternion::Identity());
         },
         {1, 2, 3}},
        {"the child placed in the world",
         [&] {
             // This changes the child's own local position, so it has to be the last step: the
             // ones before it rely on (1, 2, 3). The local position checked after the loop is the
             // one set here.
             child.SetPosition({0, 0, 0});
         },
         {0, 0, 0}},
    };
    for (const Step& step : steps) {
        step.change();
        SCOPED_TRACE(step.what);
        // When the container is turned by 90 degrees, the child's (1, 2, 3) turns to (3, 2, -1),
        // and the container's x of 10 makes that (13, 2, -1).
        ExpectNear(child.Position(), step.childAt);
        // +x scaled by 2 and turned 90 degrees about y points to -z.
        ExpectNear(root.TransformPoint({1, 0, 0}), {1, 2, 1});
        // The root is not under the container, so these two checks expect the same numbers in each
        // step.
        ExpectNear(root.InverseTransformPoint({1, 2, 1}), {1, 0, 0});
        ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, 4, 5})), {3, 4, 5});
    }
    // The container is back at the origin and unturned by now, so the child's world position and
    // its local one are equal again.
    ExpectNear(child.LocalPosition(), {0, 0, 0});
    ExpectNear(child.LossyScale(), {2, 1, 1});
}

// Changes that come one after another with no read between, and reads of only some of the chain,
// leave no world point behind.
TEST(TransformTest, WorldPointsReadNowAndThenFollowEveryChangeAboveThem) {
    eng::test::SceneFixture f;
    eng::Transform& g = f.Root("grand").transform();
    eng::Transform& p = g.gameObject().CreateChild("parent").transform();
    eng::Transform& c = p.gameObject().CreateChild("child").transform();
    eng::Transform& leaf = c.gameObject().CreateChild("leaf").transform();
    eng::Transform& other = f.Root("other").transform();
    // A step with read set to false leaves its change pending, so the next step lays a second
    // change on top of it. Its expected positions are left empty and are not looked at.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool read; // the world points are read after the change
        eng::Vector3 child;
        eng::Vector3 leaf;
    };
    const Step steps[] = {
        {"the leaf read first", [] {}, true, {0, 0, 0}, {0, 0, 0}},
        {"the grandparent moves",
         [&] {
             // Nothing is read after this move, so the next step has to show both changes at once:
             // (1, 0, 0) and the parent's (0, 1, 0) make (1, 1, 0).
             g.SetLocalPosition({1, 0, 0});
         },
         false,
         {},
         {}},
        {"then the parent",
         [&] {
             p.SetLocalPosition({0, 1, 0});
         },
         true,
         {1, 1, 0},
         {1, 1, 0}},
        {"the child grows",
         [&] {
             // The child's position does not depend on its own scale, only what hangs below it
             // does. The leaf is still at its local zero, so the effect shows in the next step.
             c.SetLocalScale({2, 2, 2});
         },
         false,
         {},
         {}},
        {"the leaf is put below it",
         [&] {
             // The child's scale of 2, set but not yet read, doubles this offset and puts the leaf
             // at z = 2.
             leaf.SetLocalPosition({0, 0, 1});
         },
         true,
         {1, 1, 0},
         {1, 1, 2}},
        {"the grandparent moves again",
         [&] {
             g.SetLocalPosition({3, 0, 0});
         },
         true,
         {3, 1, 0},
         {3, 1, 2}},
        {"the child moves to another", [&] { c.SetParent(&other, false); }, false, {}, {}},
        {"which moves",
         [&] {
             // The child keeps its local zero and its scale of 2 under the new parent, so it sits
             // at z = 5 and the leaf at 5 + 2 = 7.
             other.SetLocalPosition({0, 0, 5});
         },
         true,
         {0, 0, 5},
         {0, 0, 7}},
        {"the old parent moves",
         [&] {
             // The child has left this parent, so the expected positions are those of the step
             // before. A link left over from the old parent would show here.
             p.SetLocalPosition({9, 9, 9});
         },
         true,
         {0, 0, 5},
         {0, 0, 7}},
    };
    for (const Step& step : steps) {
        step.change();
        if (!step.read) continue;
        SCOPED_TRACE(step.what);
        ExpectNear(leaf.Position(), step.leaf); // the leaf first: it works out the chain above it
        ExpectNear(c.Position(), step.child);
    }
}

// A parent whose move drops the kept pose of only the one child that read it, while just one did,
// still reaches every child once others read theirs, and forgets a child that leaves it.
TEST(TransformTest, SiblingsFollowTheirParentWhicheverOfThemWasRead) {
    eng::test::SceneFixture f;
    eng::Transform& p = f.Root("parent").transform();
    eng::Transform& a = p.gameObject().CreateChild("a").transform();
    eng::Transform& b = p.gameObject().CreateChild("b").transform();
    eng::Transform& leaf = a.gameObject().CreateChild("leaf").transform();
    eng::Transform& other = f.Root("other").transform();
    a.SetLocalPosition({1, 0, 0});
    b.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
    // Filled by the last step, which creates and destroys an extra child; it dangles once that
    // step's frame has run.
    eng::GameObject* gone = nullptr;
    struct Step {
        const char* what;
        // Which poses are read, and in what order, is the only thing that differs between the
        // first three steps, so it selects how the parent's next move has to reach its children.
        std::function<void()> read; // what is read before the parent moves
        eng::Vector3 parentAt;
        eng::Vector3 a; // where each child is afterwards
        eng::Vector3 b;
    };
    const Step steps[] = {
        {"only a was read", [&] { static_cast<void>(a.Position()); }, {10, 0, 0}, {11, 0, 0}, {10, 1, 0}},
        {"a, then b",
         [&] {
             // A second reader after the first: the parent can no longer get by with dropping the
             // pose of a single child.
             static_cast<void>(a.Position());
             static_cast<void>(b.Position());
         },
         {20, 0, 0},
         {21, 0, 0},
         {20, 1, 0}},
        {"only b, then a's leaf",
         [&] {
             // Reading the leaf also works out the pose of a above it, so here a counts as read
             // although it is not asked directly, and after b.
             static_cast<void>(b.Position());
             static_cast<void>(leaf.Position());
         },
         {30, 0, 0},
         {31, 0, 0},
         {30, 1, 0}},
        {"a read, then moved to another",
         [&] {
             static_cast<void>(a.Position());
             // From here on a hangs under other, which stays at the origin, so its expected
             // position is (1, 0, 0) in this step and the next, wherever the parent goes.
             a.SetParent(&other, false);
         },
         {40, 0, 0},
         {1, 0, 0},
         {40, 1, 0}},
        {"a child read, then destroyed",
         [&] {
             // The newest reader of the parent's pose is the one that goes away, so the parent's
             // next move must not try to reach it.
             gone = &p.gameObject().CreateChild("gone");
             static_cast<void>(gone->transform().Position());
             eng::Destroy(gone);
             // The frame has to run before the parent moves, as it carries out the Destroy asked
             // for above.
             f.Frame();
         },
         {50, 0, 0},
         {1, 0, 0},
         {50, 1, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A move first drops every pose kept below the parent: only the step's reads count.
        p.SetLocalPosition(step.parentAt + eng::Vector3{0, 0, 100});
        step.read();
        // The move under test. It comes after the reads, so it has to drop just the poses they
        // left behind; b, for one, must end one unit above the parent each time.
        p.SetLocalPosition(step.parentAt);
        ExpectNear(a.Position(), step.a);
        ExpectNear(b.Position(), step.b);
        // The leaf hangs one unit in z from a, and nothing is turned or scaled, so this one sum
        // holds in each step, also after a has changed parents.
        ExpectNear(leaf.Position(), step.a + eng::Vector3{0, 0, 1});
    }
    // Only b is left: a moved to other, and the extra child was destroyed.
    EXPECT_EQ(p.ChildCount(), 1u);
}

// The children go before the components: a component that moves its object as it goes must not
// reach a child that read its place (the sanitizer build sees such a reach).
TEST(TransformTest, AnObjectMovedAsItsComponentsGoReachesNoChild) {
    struct MovesAsItGoes : eng::Component {
        // Moving the object makes it drop the poses kept below it, and it does so in the middle of
        // its own destruction.
        ~MovesAsItGoes() override { transform().SetLocalPosition({1, 2, 3}); }
    };
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("parent");
    parent.AddComponent<MovesAsItGoes>();
    // Reading the position matters more than its value: it makes the child one whose pose the
    // parent would have to drop on a move.
    ExpectNear(parent.CreateChild("child").transform().Position(), {0, 0, 0});
    eng::Destroy(&parent);
    // Destroy alone does not finish the job within the call; the frame carries it out and runs the
    // destructor above.
    f.Frame();
    EXPECT_EQ(f.scenes.ActiveScene().RootCount(), 0u);
}

TEST(TransformTest, ParentingUnderADescendantIsRefused) {
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    eng::GameObject& a = f.Root("a");
    eng::GameObject& b = a.CreateChild("b");
    // This would close a loop, a under b under a, and the next line the shortest loop, a under
    // itself. Each attempt logs one error and leaves the tree as it was.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(HierarchyTest, ReparentingUnderAnInactiveParentDisablesTheSubtree) {
    eng::test::SceneFixture f;
    eng::GameObject& off = f.Root("off");
    off.SetActive(false);
    eng::GameObject& moving = f.Root("moving");
    moving.CreateChild("leaf").AddComponent<eng::test::Probe>(f.journal, "leaf");
    // Drops what the setup wrote, so the journal holds only what the two moves cause.
    f.journal.clear();
    // The moved object's own active flag is not touched. The leaf is disabled only because an
    // inactive object now stands above it, and so it is enabled again when moving becomes a root.
    moving.SetParent(&off);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"leaf:OnDisable"}));
    moving.SetParent(nullptr);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"leaf:OnDisable", "leaf:OnEnable"}));
}

TEST(HierarchyTest, ComponentLookupsOnSelfChildrenAndParents) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("root");
    eng::GameObject& mid = root.CreateChild("mid");
    eng::GameObject& hidden = mid.CreateChild("hidden");
    eng::GameObject& leaf = mid.CreateChild("leaf");
    root.AddComponent<Marker>(1);
    // The tree reads root(1), mid, then hidden(2) before leaf(3, 4). Since hidden comes first in
    // child order, a search that includes inactive objects meets its 2 before the 4.
    hidden.AddComponent<Special>(2);
    leaf.AddComponent<Marker>(3);
    leaf.AddComponent<Special>(4);
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<Marker>()->value, 1);
    // The lookup goes down the class tree only one way: the root's plain Marker does not answer
    // for Special.
    EXPECT_EQ(root.GetComponent<Special>(), nullptr);
    EXPECT_EQ(leaf.GetComponents<Marker>().size(), 2u) << "derived types count";
    EXPECT_EQ(mid.GetComponentInChildren<Special>()->value, 4) << "inactive skipped";
    EXPECT_EQ(mid.GetComponentInChildren<Special>(true)->value, 2) << "depth first, in child order";

    std::vector<int> values;
    for (const Marker* m : root.GetComponentsInChildren<Marker>())
        values.push_back(m->value);
    // The root itself is searched first, then mid's children in order. The hidden object's 2 is
    // missing here and takes its place between 1 and 3 once inactive objects are included.
    EXPECT_EQ(values, (std::vector<int>{1, 3, 4}));
    values.clear();
    for (const Marker* m : root.GetComponentsInChildren<Marker>(true))
        values.push_back(m->value);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));

    // The search upwards starts on the object itself, so leaf answers with its own Special; mid
    // has no component and passes on to the root's Marker.
    EXPECT_EQ(leaf.GetComponentInParent<Special>()->value, 4);
    EXPECT_EQ(mid.GetComponentInParent<Marker>()->value, 1);
    EXPECT_EQ(hidden.GetComponentInParent<Special>(), nullptr) << "inactive self skipped";
    EXPECT_EQ(hidden.GetComponentInParent<Special>(true)->value, 2);
    // Asked through a component, the search starts on that component's object and finds its first
    // Marker, the 3.
    EXPECT_EQ(leaf.GetComponent<Marker>()->GetComponentInParent<Marker>()->value, 3);
}

// Lookups are remembered per run-time class: asking again, on other objects and after other
// classes were asked about, gives the same answers a dynamic_cast would.
TEST(HierarchyTest, ComponentLookupsByClassStayRightAcrossObjectsAndInterfaces) {
    eng::test::SceneFixture f;
    eng::GameObject& first = f.Root("first");
    eng::GameObject& second = f.Root("second");
    first.AddComponent<Marker>(1);
    first.AddComponent<Tagged>(2);
    second.AddComponent<Special>(3);
    second.AddComponent<Tagged>(4);
    // The second round asks the same questions once the answers for these classes have been worked
    // out, and with the other object's lookups in between.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(first.GetComponent<Named>(), nullptr);
        EXPECT_EQ(first.GetComponent<Named>()->Label(), "tag 2");
        // Equality with the dynamic_cast shows that the pointer was moved to the Named part of the
        // Tagged object.
        EXPECT_EQ(first.GetComponent<Named>(), dynamic_cast<Named*>(first.GetComponent<Tagged>()));
        EXPECT_EQ(second.GetComponent<Named>()->Label(), "tag 4");
        // Two components of first are Markers, the plain one and the Tagged, and the one added
        // earlier wins.
        EXPECT_EQ(first.GetComponent<Marker>()->value, 1);
        EXPECT_EQ(second.GetComponent<Marker>()->value, 3);
        EXPECT_EQ(first.GetComponent<Special>(), nullptr);
        // Special and Tagged both derive from Marker, but only Tagged is also a Named, hence 2
        // here and 1 below.
        EXPECT_EQ(second.GetComponents<Marker>().size(), 2u);
        EXPECT_EQ(second.GetComponents<Named>().size(), 1u);
    }
}

TEST(HierarchyTest, GetOrAddComponentAddsOnlyWhenMissing) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("a");
    Marker& added = object.GetOrAddComponent<Marker>();
    added.value = 7;
    EXPECT_EQ(&object.GetOrAddComponent<Marker>(), &added);
    // A count of 1 shows that the second call added nothing, and also that the object's transform
    // is not counted as a component.
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(HierarchyTest, GameObjectCreateUsesTheActiveSceneOrTheParent) {
    eng::test::SceneFixture f;
    eng::Scene& other = f.scenes.CreateScene("Other");
    // Must come before the Create call without a parent, which has only the active scene to go by.
    f.scenes.SetActiveScene(&other);
    eng::GameObject& root = eng::GameObject::Create("root");
    eng::GameObject& child = eng::GameObject::Create("child", &root);
    EXPECT_EQ(&root.GetScene(), &other);
    EXPECT_EQ(child.Parent(), &root);
    // The child was given a parent, so it must not also be listed among the scene's roots.
    EXPECT_EQ(other.RootObjects(), (std::vector<eng::GameObject*>{&root}));
    EXPECT_EQ(child.SiblingIndex(), 0u);
}

TEST(HierarchyTest, SetSiblingIndexMovesAChildAmongItsSiblings) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("root");
    eng::GameObject& a = root.CreateChild("a");
    eng::GameObject& b = root.CreateChild("b");
    eng::GameObject& c = root.CreateChild("c");
    // Each case starts from the order the one before left. The index is the place the child has
    // afterwards: moving c from 0 to 2 in c, a, b gives a, b, c.
    struct Case {
        eng::GameObject* moved;
        size_t index;
        std::vector<eng::GameObject*> order;
    };
    for (const Case& step : {Case{&c, 0, {&c, &a, &b}}, Case{&c, 2, {&a, &b, &c}}, Case{&a, 99, {&b, &c, &a}},
                             Case{&c, 1, {&b, &c, &a}}}) {
        // An index past the end, such as 99, puts the child last, and an index it already has, as
        // in the last case, changes nothing.
        step.moved->SetSiblingIndex(step.index);
        EXPECT_EQ(root.Children(), step.order) << step.moved->Name() << " to " << step.index;
    }
    root.SetSiblingIndex(3); // a root stays
    EXPECT_EQ(root.SiblingIndex(), 0u);
}

TEST(HierarchyTest, OrderChildrenPutsTheListedChildrenFirstByObjectOrIndexAndKeepsTheOthersInTheirOrder) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("root");
    eng::GameObject& a = root.CreateChild("a");
    eng::GameObject& b = root.CreateChild("b");
    eng::GameObject& c = root.CreateChild("c");
    eng::GameObject& d = root.CreateChild("d");
    eng::GameObject& stranger = f.Root("stranger");
    eng::GameObject& grandchild = a.CreateChild("grandchild");
    // The cases run on from each other. From d, b, a, c the list c, stranger, grandchild, c, a
    // gives c, a, d, b: the repeated c counts once, the two that are not direct children are
    // passed over, and d and b follow in their old order.
    struct Case {
        std::vector<eng::GameObject*> first;
        std::vector<eng::GameObject*> order;
    };
    for (const Case& step : {Case{{&d, &b}, {&d, &b, &a, &c}}, Case{{}, {&d, &b, &a, &c}},
                             Case{{&c, &stranger, &grandchild, &c, &a}, {&c, &a, &d, &b}},
                             Case{{&a, &b, &c, &d}, {&a, &b, &c, &d}}}) {
        // An empty list is valid and leaves the order alone.
        root.OrderChildren(step.first);
        EXPECT_EQ(root.Children(), step.order);
        for (eng::GameObject* child : step.order)
            EXPECT_EQ(child->Parent(), &root);
    }
    // The same by index, each step from the order the step before left.
    struct IndexCase {
        // Positions in the order before the call, not in the one being built: from d, b, a, c the
        // list 2, 99, 2, 0 picks a and d, skips the 99 and the second 2, and gives a, d, b, c.
        std::vector<size_t> first;
        std::vector<eng::GameObject*> order;
    };
    for (const IndexCase& step :
         {IndexCase{{3, 1}, {&d, &b, &a, &c}}, IndexCase{{}, {&d, &b, &a, &c}},
          IndexCase{{2, 99, 2, 0}, {&a, &d, &b, &c}}, IndexCase{{3, 2, 1, 0}, {&c, &b, &d, &a}}}) {
        root.OrderChildrenByIndex(step.first);
        EXPECT_EQ(root.Children(), step.order);
        for (eng::GameObject* child : step.order)
            EXPECT_EQ(child->Parent(), &root);
    }
    // Being named in a list does not adopt an object: the grandchild is still under a, and
    // stranger is still a root.
    EXPECT_EQ(a.Children(), std::vector<eng::GameObject*>{&grandchild});
    EXPECT_EQ(stranger.Parent(), nullptr);
}
