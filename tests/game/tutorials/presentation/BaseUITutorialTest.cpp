/*
 * Checks a tutorial view through a three-level class hierarchy: what Show() hides, how fades and
 * vignettes run, when skip taps count and how the pointer follows a target. The fixture builds one
 * object for each kind of declared field, and a second fixture adds an interface and a world
 * camera. Time moves only when a test advances frames, so a fade can be looked at halfway.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using game::FieldAccess;
using game::TutorialViewFields;
using game::VignetteView;

// An intermediate view base with one group of each access and a private vignette.
class MiddleView : public game::BaseUITutorial {
public:
    eng::CanvasGroup* publicGroup = nullptr;
    [[nodiscard]] eng::CanvasGroup* Protected() const { return protectedGroup; }
    void SetProtected(eng::CanvasGroup* group) { protectedGroup = group; }
    // Fills the two private fields, which a derived view can't reach by itself.
    void SetHidden(eng::CanvasGroup* group, VignetteView* vignette) {
        _privateGroup = group;
        _privateVignette = vignette;
    }

protected:
    // The access is stated by hand for each field, since a member pointer doesn't carry it. It has
    // to match the section the field is declared in, because Show() decides by it.
    void DeclareFields(TutorialViewFields& fields) const override {
        BaseUITutorial::DeclareFields(fields);
        fields.Add(&MiddleView::publicGroup, FieldAccess::Public);
        fields.Add(&MiddleView::protectedGroup, FieldAccess::Protected);
        // Counts when the view is a MiddleView itself. In a ConcreteView it belongs to a base and
        // is passed over.
        fields.Add(&MiddleView::_privateGroup, FieldAccess::Private);
        fields.Add(&MiddleView::_privateVignette, FieldAccess::Private);
    }

    eng::CanvasGroup* protectedGroup = nullptr;

private:
    eng::CanvasGroup* _privateGroup = nullptr;
    VignetteView* _privateVignette = nullptr;
};

// The concrete view: its own private group and vignette count.
class ConcreteView final : public MiddleView {
public:
    void SetOwn(eng::CanvasGroup* group, VignetteView* vignette, VignetteView* other) {
        _ownGroup = group;
        _ownVignette = vignette;
        _otherVignette = other;
    }
    using BaseUITutorial::AffectCanvas;
    using BaseUITutorial::AllCanvases;
    using BaseUITutorial::HandleUI;
    using BaseUITutorial::HandleWorld;
    using BaseUITutorial::HideVignette;
    using BaseUITutorial::ShowVignette;
    using BaseUITutorial::World2UI;

protected:
    void DeclareFields(TutorialViewFields& fields) const override {
        // Goes through MiddleView, which in turn calls the base, so each level adds its own fields
        // to the same list.
        MiddleView::DeclareFields(fields);
        fields.Add(&ConcreteView::_ownGroup, FieldAccess::Private);
        fields.Add(&ConcreteView::_ownVignette, FieldAccess::Private);
        fields.Add(&ConcreteView::_otherVignette, FieldAccess::Private); // left empty
    }

private:
    eng::CanvasGroup* _ownGroup = nullptr;
    VignetteView* _ownVignette = nullptr;
    VignetteView* _otherVignette = nullptr;
};

class BaseUITutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last click time is static and outlives a test, so it is reset here and again in
        // TearDown.
        game::Button::SetLastClickTime(game::Button::NeverClicked);
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root("View");
        eng::test::MakeOverlayCanvas(root);
        view = &root.AddComponent<ConcreteView>();
        view->publicGroup = &Visible(root, "Public");
        view->SetProtected(&Visible(root, "Protected"));
        privateOfMiddle = &Visible(root, "MiddlePrivate");
        own = &Visible(root, "Own");
        middleVignette = &MakeVignette(root, "MiddleVignette");
        ownVignette = &MakeVignette(root, "OwnVignette");
        view->SetHidden(privateOfMiddle, middleVignette);
        // The null third argument leaves one declared field empty, so Show() has to cope with that
        // too.
        view->SetOwn(own, ownVignette, nullptr);
        eng::test::MakeImageAt(root.CreateChild("Skip"), {0, 0, 100, 100});
        // Picks the last child, which is "Skip" as long as nothing else is created in between.
        // Creating "Hand" before this line would put the button on the wrong object.
        view->skipButtons.push_back(&root.Child(root.ChildCount() - 1).AddComponent<game::Button>());
        pointer = &root.CreateChild("Hand");
        view->indicatorElementRoots.push_back(pointer);
    }
    void TearDown() override { game::Button::SetLastClickTime(game::Button::NeverClicked); }

    static eng::CanvasGroup& Visible(eng::GameObject& root, const std::string& name) {
        auto& group = root.CreateChild(name).AddComponent<eng::CanvasGroup>();
        // Starts at full alpha, so a later 0 can only come from the view.
        group.SetAlpha(1);
        return group;
    }
    VignetteView& MakeVignette(eng::GameObject& root, const std::string& name) {
        eng::GameObject& object = root.CreateChild(name);
        auto& vignette = object.AddComponent<VignetteView>();
        vignette.visibleCanvas = &object.AddComponent<eng::CanvasGroup>();
        // Half a second is covered by the 12 frames of 0.05 s that the tests run, 0.6 s in all.
        vignette.showDuration = 0.5f;
        vignette.hideDuration = 0.5f;
        return vignette;
    }
    void TapSkip() {
        // Cleared before each tap, so that two taps with no time between them both count as
        // clicks.
        game::Button::SetLastClickTime(game::Button::NeverClicked);
        view->skipButtons.front()->ProcessClick();
    }

    eng::test::SceneFixture f;
    ConcreteView* view = nullptr;
    eng::CanvasGroup* privateOfMiddle = nullptr;
    eng::CanvasGroup* own = nullptr;
    VignetteView* middleVignette = nullptr;
    VignetteView* ownVignette = nullptr;
    eng::GameObject* pointer = nullptr;
};

TEST_F(BaseUITutorialTest, ShowHidesWhatTheViewAndItsBasesOfferButNotAMiddlePrivateField) {
    (void)ownVignette->Show(true);
    (void)middleVignette->Show(true);
    // Both vignettes are shown before this call, so the one that drops to 0 and the one that stays
    // at 1 tell apart what Show() reaches.
    view->Show();
    for (eng::CanvasGroup* group : {view->publicGroup, view->Protected(), own}) {
        EXPECT_EQ(group->Alpha(), 0) << group->gameObject().Name();
        EXPECT_FALSE(group->gameObject().ActiveSelf()) << group->gameObject().Name();
    }
    EXPECT_EQ(ownVignette->visibleCanvas->Alpha(), 0);
    EXPECT_EQ(privateOfMiddle->Alpha(), 1);
    EXPECT_TRUE(privateOfMiddle->gameObject().ActiveSelf());
    EXPECT_EQ(middleVignette->visibleCanvas->Alpha(), 1);
    // The public, the protected and the view's own group. The middle class's private group is
    // missing, and the declared vignettes aren't counted as canvases.
    EXPECT_EQ(view->AllCanvases().size(), 3u);
}

// The counterpart of the test above: with MiddleView as the concrete class, its private group is
// hidden like the others.
TEST(BaseUITutorialFieldsTest, PrivateFieldsCountForTheirOwnClass) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("Middle");
    auto& middle = root.AddComponent<MiddleView>();
    auto& hidden = root.CreateChild("Hidden").AddComponent<eng::CanvasGroup>();
    middle.SetHidden(&hidden, nullptr);
    middle.Show();
    EXPECT_EQ(hidden.Alpha(), 0);
    EXPECT_FALSE(hidden.gameObject().ActiveSelf());
}

TEST_F(BaseUITutorialTest, AffectCanvasActivatesAndDeactivatesOnlyAtNoAlpha) {
    view->Show();
    struct Case {
        float alpha;
        bool active;
    };
    // The cases run in turn on one group, each starting from the alpha the last one left: 1 has to
    // wake the object that 0 switched off. The smallest positive float counts as no alpha, so it
    // ends inactive as well.
    for (const Case c : {Case{0.5f, true}, Case{0, false}, Case{1, true},
                         Case{std::numeric_limits<float>::denorm_min(), false}}) {
        // With the time scale at 0 the fade still has to finish, so it must not depend on scaled
        // time.
        f.t.app().SetTimeScale(0);
        auto fade = view->AffectCanvas(own, c.alpha);
        // Active from the start even when the target is 0, or the fade out could not be seen.
        EXPECT_TRUE(own->gameObject().ActiveSelf());
        f.t.Frames(5, 0.05);
        EXPECT_TRUE(fade.IsCompleted());
        EXPECT_FLOAT_EQ(own->Alpha(), c.alpha);
        EXPECT_EQ(own->gameObject().ActiveSelf(), c.active) << "alpha " << c.alpha;
    }
}

TEST_F(BaseUITutorialTest, HideCutsAFadeShortWhereItStands) {
    view->Show();
    auto fade = view->AffectCanvas(own, 1);
    // Two frames make 0.1 s, which leaves the fade on its way.
    f.t.Frames(2, 0.05);
    const float stood = own->Alpha();
    EXPECT_GT(stood, 0);
    // Hide() is complete at once and also completes the fade it cuts short.
    EXPECT_TRUE(view->Hide().IsCompleted());
    EXPECT_TRUE(fade.IsCompleted());
    f.t.Frames(5, 0.05);
    // Compared exactly: after the cut nothing may move the alpha, not even over five more frames.
    EXPECT_EQ(own->Alpha(), stood);
    EXPECT_TRUE(own->gameObject().ActiveSelf());
}

TEST_F(BaseUITutorialTest, SkipTapsPublishZeroOnlyWhileEnabled) {
    std::vector<uint32_t> zones;
    eng::rx::CompositeDisposable subs;
    view->OnZoneClicked().Subscribe([&zones](const uint32_t& zone) { zones.push_back(zone); }).AddTo(subs);
    TapSkip();
    TapSkip();
    // Each tap on a skip button is published as zone 0.
    EXPECT_EQ(zones, (std::vector<uint32_t>{0, 0}));
    view->SetEnabled(false);
    TapSkip();
    // The tap on the disabled view left the count at two; the next one, after enabling, makes
    // three.
    EXPECT_EQ(zones.size(), 2u);
    view->SetEnabled(true);
    TapSkip();
    EXPECT_EQ(zones.size(), 3u);
}

TEST_F(BaseUITutorialTest, VignettesBlockTapsOnlyWhileShown) {
    view->Show();
    auto show = view->ShowVignette(ownVignette);
    // Blocking begins with the call, before the fade has got anywhere.
    EXPECT_TRUE(ownVignette->BlocksRaycasts());
    f.t.Frames(12, 0.05);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(ownVignette->visibleCanvas->Alpha(), 1);
    // Set by hand, so that the false at the end must come from the hide.
    ownVignette->SetBlocksRaycasts(true);
    auto hide = view->HideVignette(ownVignette);
    // Taps stay blocked while the vignette fades out and pass again only when it is gone.
    EXPECT_TRUE(ownVignette->BlocksRaycasts());
    f.t.Frames(12, 0.05);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(ownVignette->BlocksRaycasts());
    // A null vignette gives a task that is already complete, so a flow can await it without a
    // check.
    EXPECT_TRUE(view->ShowVignette(nullptr).IsCompleted());
    EXPECT_TRUE(view->HideVignette(nullptr).IsCompleted());
}

// The world camera looks at (40, -10) from 50 units away; the interface camera covers 1080 x 1920.
class BaseUITutorialCamerasTest : public BaseUITutorialTest {
protected:
    void SetUp() override {
        // Has to run first, since the view it makes is injected and moved below.
        BaseUITutorialTest::SetUp();
        eng::GameObject& gameRoot = f.Root("GameCamera");
        gameRoot.transform().SetPosition({40, -10, -50});
        gameCamera = &gameRoot.AddComponent<eng::Camera>();
        eng::GameObject& uiRoot = f.Root("UICamera");
        uiRoot.transform().SetPosition({540, 960, -100});
        uiCamera = &uiRoot.AddComponent<eng::Camera>();
        uiCamera->SetOrthographic(true);
        // This is half the visible height: 960 either side of y = 960 covers 0 to 1920.
        uiCamera->SetOrthographicSize(960);
        eng::di::Container container;
        // Both cameras have the same type, so the id is what tells them apart.
        container.BindInstance(*uiCamera).WithId(game::LocationCameraType::UI);
        container.BindInstance(*gameCamera).WithId(game::LocationCameraType::World);
        container.Inject(*view);
        // The depth of 3 is what the tests look for in points mapped from the world.
        view->transform().SetPosition({0, 0, 3});
    }

    eng::Camera* gameCamera = nullptr;
    eng::Camera* uiCamera = nullptr;
};

TEST_F(BaseUITutorialCamerasTest, CamerasComeByTheirIdsAndWorld2UIMapsTheCentre) {
    EXPECT_EQ(view->UICamera(), uiCamera);
    EXPECT_EQ(view->GameCamera(), gameCamera);
    // The view also hands the interface camera to its own canvas.
    EXPECT_EQ(view->GetComponent<eng::Canvas>()->WorldCamera(), uiCamera);
    // The point lies straight ahead of the world camera, so it maps to the middle of the
    // interface, (540, 960), with the view's depth of 3 in place of its own 0.
    const eng::Vector3 centre = view->World2UI({40, -10, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_EQ(centre.z, 3);
}

TEST_F(BaseUITutorialCamerasTest, PointersFollowUntilTheHandleOrTheTargetGoes) {
    eng::GameObject& target = f.Root("Target");
    target.transform().SetPosition({200, 300, 0});
    auto follow = view->HandleUI(&target);
    f.Frame();
    // An interface target is followed as it stands, depth included: z stays 0 here and is not
    // replaced by the view's 3.
    EXPECT_EQ(pointer->transform().Position(), (eng::Vector3{200, 300, 0}));
    target.transform().SetPosition({250, 350, 0});
    f.Frame();
    EXPECT_EQ(pointer->transform().Position(), (eng::Vector3{250, 350, 0}));
    // Once the target is destroyed the pointer rests at its last place and does not jump to the
    // origin.
    eng::Destroy(&target);
    f.Frames(2);
    EXPECT_EQ(pointer->transform().Position(), (eng::Vector3{250, 350, 0}));
    follow->Dispose();

    auto world = view->HandleWorld([] { return eng::Vector3{40, -10, 0}; });
    f.Frame();
    EXPECT_NEAR(pointer->transform().Position().x, 540, 1e-3);
    EXPECT_EQ(pointer->transform().Position().z, 3);
    // Ended before the next call, or the old source would go on moving the same pointer.
    world->Dispose();
    view->HandleUI(eng::Vector3{1, 2, 3});
    f.Frame();
    EXPECT_EQ(pointer->transform().Position(), (eng::Vector3{1, 2, 3}));
    // An empty function gives nothing to follow, so the pointer stays at (1, 2, 3).
    auto none = view->HandleUI(std::function<eng::Vector3()>{});
    f.Frame();
    EXPECT_EQ(pointer->transform().Position(), (eng::Vector3{1, 2, 3}));
}

} // namespace
