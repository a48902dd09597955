/*
 * Fades a dark cover and the holes in it, and checks where each fade starts, stops and ends. The
 * whole vignette is followed through the alpha of its canvas group, and a hole through the dark
 * factor of its material, 1 when closed and 0 when open. All holes are built from one shared
 * material, and the view must give each its own so that opening one leaves the others alone. Fades
 * move only as the tests run frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using game::VignetteView;

// A vignette of one second each way with two holes, built the way a template builds it.
class VignetteViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Make, because the holes take their starting darkness from this material.
        shared->SetFloat(VignetteView::DarkFactorName, 1);
        vignette = &Make("Vignette", 2);
    }

    VignetteView& Make(const std::string& name, int holes) {
        // Stays open until Make returns, so the images, targets and durations are all in place
        // before the build ends.
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root(name);
        eng::test::MakeOverlayCanvas(root);
        auto& group = root.AddComponent<eng::CanvasGroup>();
        auto& back = eng::test::MakeImageAt(root.CreateChild("Back"), {0, 0, 1080, 1920});
        back.SetColor({0, 0, 0, 0.7f});
        auto& view = root.AddComponent<VignetteView>();
        view.backImage = &back;
        view.visibleCanvas = &group;
        view.showDuration = 1;
        view.hideDuration = 1;
        for (int i = 0; i < holes; ++i) {
            auto& hole =
                eng::test::MakeImageAt(root.CreateChild("Hole" + std::to_string(i)), {0, 0, 100, 100});
            hole.SetMaterial(shared);
            view.holeImages.push_back(&hole);
            // Images and targets are paired by index: target i is the transform of hole image i,
            // and the view finds a hole's material through its target.
            view.targets.push_back(&hole.transform());
        }
        return view;
    }

    [[nodiscard]] float Alpha() const { return vignette->visibleCanvas->Alpha(); }
    // Reads the material the view holds for the target, not the shared one, which must keep its 1.
    [[nodiscard]] float Dark(VignetteView& view, size_t hole) {
        return view.HoleMaterial(view.targets[hole])->GetFloat(VignetteView::DarkFactor());
    }
    // Ten frames per second of 0.1 s each, rounded to the nearest frame: 0.5 s makes 5 frames.
    void Seconds(double seconds) { f.t.Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    eng::test::SceneFixture f;
    std::shared_ptr<eng::Material> shared = std::make_shared<eng::Material>("Hole");
    VignetteView* vignette = nullptr;
};

TEST_F(VignetteViewTest, StartsHiddenAndGivesEveryHoleItsOwnMaterialInTheBackColour) {
    EXPECT_EQ(Alpha(), 0);
    // Checked before any show, so the separate materials and the colour must already be there once
    // the view is built.
    for (eng::Image* hole : vignette->holeImages) {
        EXPECT_NE(hole->GetMaterial(), shared);
        EXPECT_EQ(hole->GetMaterial()->GetFloat(VignetteView::DarkFactor()), 1);
        EXPECT_EQ(hole->GetColor(), vignette->backImage->GetColor());
    }
}

TEST_F(VignetteViewTest, ImmediateShowIsDoneInTheCall) {
    auto shown = vignette->Show(true);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(VignetteViewTest, ShowDuringAHideRisesFromWhereTheHideStood) {
    f.t.app().SetTimeScale(0); // the fades run on real time
    (void)vignette->Show(true);
    auto hide = vignette->Hide(false);
    Seconds(0.5);
    const float stood = Alpha();
    EXPECT_GT(stood, 0);
    EXPECT_LT(stood, 1);

    auto show = vignette->Show(false);
    // The hide that was cut short completes without a fault, so code awaiting it simply goes on.
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(hide.IsFaulted());
    f.Frame();
    EXPECT_GE(Alpha(), stood);
    // The hide stood about halfway, so a show at constant speed would need only some 0.5 s more.
    // After 0.7 s it must still be running, and 0.4 s later it is done.
    Seconds(0.7);
    EXPECT_FALSE(show.IsCompleted()) << "the show takes the full duration from where it starts";
    Seconds(0.4);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(VignetteViewTest, CancelledFadeKeepsItsAlphaAndCompletesQuietly) {
    eng::async::CancellationTokenSource cts;
    auto show = vignette->Show(false, cts.Token());
    Seconds(0.4);
    cts.Cancel();
    const float stood = Alpha();
    // Cancelling ends the task as an ordinary completion, neither faulted nor cancelled. The
    // further second would have finished the fade, so an unchanged alpha proves that it stopped.
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.IsFaulted());
    EXPECT_FALSE(show.IsCanceled());
    Seconds(1);
    EXPECT_EQ(Alpha(), stood);
    EXPECT_GT(stood, 0);
}

TEST_F(VignetteViewTest, HoleIndexRules) {
    struct Case {
        int index;
        int opened; // the hole that opens, -1 for none
    };
    // An index below zero falls back to the first hole, so -3 opens hole 0. With two holes, 2 and
    // 7 lie past the end and open nothing, without an error.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{2, -1}, Case{7, -1}}) {
        // A new view for each case, so that a hole opened by one case cannot be mistaken for the
        // next one's result.
        VignetteView& view = Make("Holes", 2);
        eng::test::LogCapture log;
        auto open = view.ShowHole(c.index, true);
        EXPECT_TRUE(open.IsCompleted());
        for (size_t hole = 0; hole < 2; ++hole)
            EXPECT_EQ(Dark(view, hole), static_cast<int>(hole) == c.opened ? 0 : 1) << "index " << c.index;
        EXPECT_EQ(log.Errors(), 0u);
    }
}

TEST_F(VignetteViewTest, HoleFadesOnRealTimeAndTwoVignettesStayApart) {
    VignetteView& other = Make("Other", 1);
    f.t.app().SetTimeScale(0);
    auto open = vignette->ShowHole(0, false);
    Seconds(0.5);
    EXPECT_GT(Dark(*vignette, 0), 0);
    EXPECT_LT(Dark(*vignette, 0), 1);
    Seconds(0.6);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_EQ(Dark(*vignette, 0), 0);
    // Neither the second hole, nor the other vignette made from the same material, nor that
    // material itself may follow the hole that opened.
    EXPECT_EQ(Dark(*vignette, 1), 1);
    EXPECT_EQ(Dark(other, 0), 1);
    EXPECT_EQ(shared->GetFloat(VignetteView::DarkFactor()), 1);

    auto all = vignette->HideHoles(false);
    Seconds(1.1);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(Dark(*vignette, 0), 1);
}

TEST_F(VignetteViewTest, HoleWithoutItsImageLogsOnEveryShowAndHide) {
    eng::GameObject& stray = f.Root("Stray");
    // This target now belongs to an object with no hole image, so no material can be found for
    // index 1.
    vignette->targets[1] = &stray.transform();
    eng::test::LogCapture log;
    (void)vignette->ShowHole(1, true);
    (void)vignette->HideHole(1, false);
    // One error for the immediate show and one for the animated hide. The intact hole and the
    // cover stay as they were.
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Material error 2"));
    EXPECT_EQ(Dark(*vignette, 0), 1);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(VignetteViewTest, NoHolesAndTargetPositions) {
    VignetteView& bare = Make("Bare", 0);
    EXPECT_TRUE(bare.ShowHoles(false).IsCompleted());

    vignette->targets[1]->SetPosition({0, 0, 4});
    // Only x and y are taken: the 99 is dropped and the target keeps its own z of 4.
    vignette->SetTargetPosition(1, {30, 40, 99});
    EXPECT_EQ(vignette->targets[1]->Position(), (eng::Vector3{30, 40, 4}));
    // Without an index the first target moves. The last check in this test shows that the second
    // one stayed at (30, 40, 4).
    vignette->SetTargetPosition({5, 6, 7});
    EXPECT_EQ(vignette->TargetPosition().x, 5);
    EXPECT_EQ(vignette->TargetPosition().y, 6);
    vignette->SetTargetPosition(2, {1, 1, 1}); // past the holes: nothing moves
    EXPECT_EQ(vignette->targets[1]->Position(), (eng::Vector3{30, 40, 4}));
}

TEST_F(VignetteViewTest, AutoShowShowsOnItsFirstFrame) {
    vignette->gameObject().AddComponent<game::VignetteViewAutoShow>();
    // Adding the component changes nothing yet. A single frame then brings full alpha, so the show
    // does not fade.
    EXPECT_EQ(Alpha(), 0);
    f.Frame();
    EXPECT_EQ(Alpha(), 1);
}

} // namespace
