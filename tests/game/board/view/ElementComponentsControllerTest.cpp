/*
 * Checks how the component list of an element view changes, both through RequestComponent and
 * through the work that blockers and hiders do on each frame. A request acts at once: it merges
 * order marks, or undoes a blocker or hider and gives back what that took away. The effect of a
 * blocker or hider is applied again frame by frame, so the tests run frames before they look for
 * it. The view's list is separate from the one in the element's config, which stays as it was
 * given.
 */
#include <gtest/gtest.h>

#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/view/ElementBehaviour.h"
#include "tests/game/board/view/BoardViewFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;
using namespace game::test;

namespace {

class ElementComponentsControllerTest : public ::testing::Test {
protected:
    // Counts by dynamic_cast, so a class derived from T counts too and a null entry does not.
    template <typename T> [[nodiscard]] static int Count(const ElementBehaviour& view) {
        int n = 0;
        for (const auto& c : view.Components())
            if (dynamic_cast<const T*>(c.get())) ++n;
        return n;
    }
    // True only with both components present. A false result therefore doesn't say which one is
    // missing, so the first test also checks the two one by one.
    [[nodiscard]] static bool Interactive(const ElementBehaviour& view) {
        return view.HasComponent<IsClickableComponent>() && view.HasComponent<IsDraggableComponent>();
    }
    [[nodiscard]] static bool Hidden(const ElementBehaviour& view) {
        return !view.SpriteRenderer()->Enabled();
    }

    eng::test::SceneFixture scene;
    ViewTemplates templates;
};

TEST_F(ElementComponentsControllerTest,
       BlockerTakesClickAndDragFromTheFirstFrameAndGivesThemBackWhenRemoved) {
    auto blocker = Blocker();
    auto components = Movable();
    components.push_back(blocker);
    ElementBehaviour& view = MakeView(Element("a", components));
    ModificatorBehaviour* overlay = view.OverlayOf(*blocker);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject().Parent(), &view.gameObject());
    // One above the element's own order, so the overlay draws over the element it blocks.
    EXPECT_EQ(overlay->GetComponent<eng::SpriteRenderer>()->SortingOrder(), ElementOrder + 1);

    scene.Frame();
    EXPECT_FALSE(view.HasComponent<IsClickableComponent>());
    EXPECT_FALSE(view.HasComponent<IsDraggableComponent>());
    EXPECT_TRUE(view.HasComponent<BlockerElementComponent>());
    scene.Frames(3);
    EXPECT_FALSE(Interactive(view)) << "the blocker keeps them away every frame";

    // An ObjectRef compares equal to null once its object is destroyed. That makes the check at
    // the end possible, where a plain pointer would dangle.
    const eng::ObjectRef<eng::GameObject> overlayObject = &overlay->gameObject();
    // The checks right after this run without a frame in between: the request itself removes the
    // blocker and restores click and drag.
    view.RequestComponent(std::make_shared<RemoveBlockerElementComponent>());
    EXPECT_TRUE(Interactive(view));
    EXPECT_FALSE(view.HasComponent<BlockerElementComponent>());
    EXPECT_NE(GetComponent<IsClickableComponent>(view.Components()), components[1])
        << "new components come back";
    scene.Frames(2);
    EXPECT_TRUE(Interactive(view)) << "nothing takes them away any more";
    EXPECT_EQ(overlayObject, nullptr) << "the overlay is destroyed";
}

TEST_F(ElementComponentsControllerTest, HiderHidesElementAndBlockerOverlayUntilItGoes) {
    auto blocker = Blocker();
    auto components = Movable();
    components.push_back(blocker);
    components.push_back(Hider());
    ElementBehaviour& view = MakeView(Element("a", components));
    ModificatorBehaviour* lock = view.OverlayOf(*blocker);
    ASSERT_NE(lock, nullptr);

    scene.Frames(2);
    EXPECT_TRUE(Hidden(view));
    EXPECT_FALSE(lock->GetComponent<eng::SpriteRenderer>()->Enabled());
    // Show takes effect, but the hider is still in the list and hides the view again on the next
    // frame. An element stays visible only after its hider is removed.
    view.Show();
    scene.Frame();
    EXPECT_TRUE(Hidden(view)) << "hidden again every frame";

    // Removing the hider restores everything it held back, including click and drag, without
    // regard to the blocker. The blocker is still in the list and takes both away again when the
    // next frame runs, so for the rest of this frame the view is interactive.
    view.RequestComponent(std::make_shared<RemoveHiderElementComponent>());
    EXPECT_FALSE(Hidden(view));
    EXPECT_TRUE(lock->GetComponent<eng::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Interactive(view)) << "given back until the blocker's next frame";
    scene.Frame();
    EXPECT_FALSE(Interactive(view));
    EXPECT_FALSE(Hidden(view));
}

TEST_F(ElementComponentsControllerTest, OverlayFaultsAndMissingKeys) {
    eng::test::LogCapture log;
    struct Case {
        const char* name;
        std::optional<std::string> guid;
        // Whether the blocker component stays in the view's list. Where it doesn't, click and drag
        // are left with the view, hence the negation in the check on Interactive.
        bool keepsBlocker;
    };
    // With a missing, empty or unknown key the blocker still blocks, just without an overlay. A
    // template that loads but lacks the overlay behaviour costs the view the blocker itself.
    for (const Case& c : {Case{"no overlay key", std::nullopt, true}, Case{"empty overlay key", "", true},
                          Case{"overlay without behaviour", BareOverlayTemplate, false},
                          Case{"unknown template", "test/none", true}}) {
        auto components = Movable();
        auto blocker = Blocker(c.guid);
        components.push_back(blocker);
        ElementBehaviour& view = MakeView(Element("a", components));
        scene.Frame();
        EXPECT_EQ(view.HasComponent<BlockerElementComponent>(), c.keepsBlocker) << c.name;
        EXPECT_EQ(Interactive(view), !c.keepsBlocker) << c.name;
        EXPECT_EQ(view.OverlayOf(*blocker), nullptr) << c.name;
        // Also sent in the case where the blocker is already gone: the request must then do no
        // harm and leave the view interactive.
        view.RequestComponent(std::make_shared<RemoveBlockerElementComponent>());
        EXPECT_TRUE(Interactive(view)) << c.name;
        EXPECT_EQ(view.gameObject().ChildCount(), 0u) << c.name << ": no overlay or effect is left";
    }
}

TEST_F(ElementComponentsControllerTest, RemovingABlockerPlaysItsOverlaysDestroyAnimationUnderTheGrandparent) {
    eng::GameObject& board = scene.Root("Board");
    auto components = Movable();
    components.push_back(Blocker());
    ElementBehaviour& view = MakeView(Element("a", components));
    // Puts the view under a board, which makes the board the grandparent of the overlay. The
    // destroy effect is hung there and so does not depend on the view, which may be moved or
    // destroyed while the effect plays.
    view.transform().SetParent(&board.transform());
    view.transform().SetPosition({2, 3, 0});
    view.RequestComponent(std::make_shared<RemoveBlockerElementComponent>());
    // Child 0 is the view and child 1 the effect. No frame has run, so the effect is made during
    // the request, at the view's position.
    ASSERT_EQ(board.ChildCount(), 2u);
    EXPECT_EQ(board.Child(1).Name(), "destroy-effect");
    EXPECT_FLOAT_EQ(board.Child(1).transform().Position().x, 2);
}

TEST_F(ElementComponentsControllerTest, OrderMarksMergeIntoOneComponent) {
    ElementBehaviour& view = MakeView(Element("a"));
    const auto ab = Orders({"a", "b"});
    view.RequestComponent(ab);
    // The second request adds to the marks already there: b is a duplicate and is dropped, the
    // empty id is skipped, and c goes to the end, which gives a, b, c.
    view.RequestComponent(Orders({"b", "", "c"}));
    ASSERT_EQ(Count<ReadyForOrderComponent>(view), 1);
    const auto marks = GetComponent<ReadyForOrderComponent>(view.Components());
    // The view must hold a copy. Merging into the requester's own object would change a list that
    // the view does not own.
    EXPECT_NE(marks, ab) << "the list holds its own component";
    EXPECT_EQ(marks->Orders, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ab->Orders, (std::vector<std::string>{"a", "b"})) << "the request is left as it was";

    // Of b and x, b is taken out and the unknown x is ignored. The pointer fetched earlier shows
    // the change, so the marks are edited in place. The removal is an instruction and does not
    // enter the list.
    auto removal = std::make_shared<RemoveOrdersComponent>();
    removal->Orders = {"b", "x"};
    view.RequestComponent(removal);
    EXPECT_EQ(marks->Orders, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(view.HasComponent<RemoveOrdersComponent>());
}

TEST_F(ElementComponentsControllerTest, OnlyRequestedKindsEnterTheList) {
    // The empty ids are dropped, yet the component itself enters the list, with no orders in it.
    ElementBehaviour& empty = MakeView(Element("a", {Orders({"", ""})}));
    ASSERT_EQ(Count<ReadyForOrderComponent>(empty), 1);
    EXPECT_TRUE(GetComponent<ReadyForOrderComponent>(empty.Components())->Orders.empty());

    // Of the five entries, the default component, the null and the removal request leave nothing
    // behind. The two draggables both stay: unlike order marks, equal components of this kind are
    // not merged.
    ElementBehaviour& view = MakeView(
        Element("a", {std::make_shared<DefaultElementComponent>(), nullptr,
                      std::make_shared<RemoveHiderElementComponent>(),
                      std::make_shared<IsDraggableComponent>(), std::make_shared<IsDraggableComponent>()}));
    EXPECT_EQ(view.Components().size(), 2u) << "two draggables, nothing else";
    EXPECT_FALSE(view.HasComponent<DefaultElementComponent>());
    EXPECT_TRUE(HasComponent<DefaultElementComponent>(*view.Config())) << "the element itself keeps it";
}

} // namespace
