// The live particles of a system in the frame's draw list: where they sort, where they are, and
// what leaves them out.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/frontend/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::GameObject;
using eng::frontend::DrawCommand;
using eng::frontend::DrawKind;
using eng::frontend::DrawList;

// The tests fill the scene in f, let time run, build an 800 by 600 frame and look at its commands
// without painting them.
class ParticleDrawTest : public ::testing::Test {
protected:
    // 20 particles a second that stand still, 0.2 units across, living 1 s.
    eng::ParticleSystem& System(GameObject& object, int order) {
        // Lasts until the return, so the settings and the renderer's sorting order are made within
        // the same scope.
        eng::SceneManager::BuildScope build(f.scenes);
        auto& ps = object.AddComponent<eng::ParticleSystem>();
        ps.Main().startLifetime = 1;
        ps.Main().startSize = 0.2f;
        ps.Emission().rateOverTime = 20;
        object.AddComponent<eng::ParticleSystemRenderer>().SetSortingOrder(order);
        return ps;
    }
    void Sprite(std::string name, int order) {
        auto& s = f.Root(name).AddComponent<eng::SpriteRenderer>();
        // The name serves for the object first and is moved from only here, at its last use.
        s.SetSprite(std::move(name));
        s.SetSortingOrder(order);
    }
    // Time runs in frames of 0.1 s. Adding 0.5 rounds to the nearest count, so a product such as
    // 5.9999 gives 6 frames and not 5.
    void Seconds(double s) { f.t.Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
    // Keeps the order of the commands but drops other kinds, such as the clearing of the target,
    // so tests can compare the sorting alone.
    [[nodiscard]] static std::vector<DrawKind> Kinds(const std::vector<DrawCommand>& commands) {
        std::vector<DrawKind> out;
        for (const auto& c : commands)
            if (c.kind == DrawKind::Box || c.kind == DrawKind::Particles) out.push_back(c.kind);
        return out;
    }
    // Returns a copy of the first match, so the result stays valid when the list passed in was a
    // temporary.
    [[nodiscard]] static std::optional<DrawCommand> Particles(const std::vector<DrawCommand>& commands) {
        for (const auto& c : commands)
            if (c.kind == DrawKind::Particles) return c;
        return std::nullopt;
    }

    eng::test::ScopedScreen screen{800, 600};
    eng::test::SceneFixture f;
};

TEST_F(ParticleDrawTest, APlayingSystemDrawsEachLiveParticleInItsSortingPlaceUntilItHasFinished) {
    GameObject& cameraObject = f.Root("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetOrthographic(true);
    // The size is half the height of the view: 600 pixels over 6 units.
    camera.SetOrthographicSize(3); // 100 pixels a unit
    Sprite("below", 0);
    GameObject& effect = f.Root("Effect");
    // One unit right of the middle, so the particles are expected at x 400 + 100 = 500 and y 300.
    effect.transform().SetPosition({1, 0, 0});
    eng::ParticleSystem& ps = System(effect, 5);
    Sprite("above", 10);
    Seconds(0.5);

    const std::vector<DrawCommand> frame = DrawList::Build(800, 600);
    EXPECT_EQ(Kinds(frame), (std::vector<DrawKind>{DrawKind::Box, DrawKind::Particles, DrawKind::Box}));
    const std::optional<DrawCommand> drawn = Particles(frame);
    ASSERT_TRUE(drawn);
    // Half a second at 20 a second gives about 10. This guard keeps the comparison below from
    // passing on an empty list, and makes particles[0] valid.
    ASSERT_GT(ps.ParticleCount(), 5);
    EXPECT_EQ(static_cast<int>(drawn->particles.size()), ps.ParticleCount());
    EXPECT_NEAR(drawn->particles[0].centre.x, 500, 0.01f);
    EXPECT_NEAR(drawn->particles[0].centre.y, 300, 0.01f);
    // 0.2 units at 100 pixels a unit.
    EXPECT_NEAR(drawn->particles[0].size, 20, 0.01f);

    // Ends the emission only. Particles born shortly before 0.5 s live until about 1.5 s, so some
    // remain at 1.0 s and none at 1.6 s.
    ps.Stop();
    Seconds(0.5);
    EXPECT_TRUE(Particles(DrawList::Build(800, 600))) << "the emitted ones finish their lives";
    Seconds(0.6);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_FALSE(Particles(DrawList::Build(800, 600)));
}

TEST_F(ParticleDrawTest, ParticlesOfAlphaZeroAreLeftOutAndAPausedGameHoldsThemWhereTheyAre) {
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& effect = canvas.CreateChild("Fade");
    effect.transform().SetPosition({100, 100, 0});
    eng::ParticleSystem& ps = System(effect, 0);
    ps.Main().startSize = 10;
    // Speed and gravity keep the particles moving, so equal quads after the pause show that they
    // were held, not that they had been still from the start.
    ps.Main().startSpeed = 50;
    ps.Main().gravity = {0, -100, 0};
    Seconds(0.5);
    const std::optional<DrawCommand> moving = Particles(DrawList::Build(800, 600));
    ASSERT_TRUE(moving);
    const std::vector<eng::frontend::ParticleQuad> before = moving->particles;
    // The ten frames that follow still run, but with the game's time standing still.
    f.t.app().SetTimeScale(0);
    Seconds(1);
    const std::optional<DrawCommand> paused = Particles(DrawList::Build(800, 600));
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->particles, before);
    f.t.app().SetTimeScale(1);

    // The alpha is 0 at both ends of the life. No time passes before the next build, so the change
    // has to reach particles that are already alive.
    ps.OverLifetime().color.SetKeys({}, {{0, 0}, {0, 1}}); // invisible all their lives
    EXPECT_FALSE(Particles(DrawList::Build(800, 600)));
    // Empty key lists take the fade away again, which leaves the group's alpha as the one reason
    // for the next frame to have no particles.
    ps.OverLifetime().color.SetKeys({}, {});
    effect.AddComponent<eng::CanvasGroup>().SetAlpha(0);
    EXPECT_FALSE(Particles(DrawList::Build(800, 600)));
}

TEST_F(ParticleDrawTest, InterfaceParticlesSortAmongTheCanvasesByTheirRenderersOrder) {
    GameObject& low = f.Root("Low");
    eng::test::MakeOverlayCanvas(low, 0);
    eng::test::MakeImageAt(low.CreateChild("Panel"), {0, 0, 800, 600});
    GameObject& high = f.Root("High");
    eng::test::MakeOverlayCanvas(high, 10);
    eng::test::MakeImageAt(high.CreateChild("Popup"), {100, 100, 200, 200});
    // A child of the low canvas, but with order 5 of its own: it must come after the panel at 0
    // and before the popup at 10.
    GameObject& sparkle = low.CreateChild("Sparkle");
    sparkle.transform().SetPosition({300, 200, 0});
    System(sparkle, 5).Main().startSize = 8;
    Seconds(0.3);

    const std::vector<DrawCommand> frame = DrawList::Build(800, 600);
    EXPECT_EQ(Kinds(frame), (std::vector<DrawKind>{DrawKind::Box, DrawKind::Particles, DrawKind::Box}));
    const std::optional<DrawCommand> drawn = Particles(frame);
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->particles[0].centre.x, 300, 0.01f);
    // 600 - 200 = 400, while x stays at 300.
    EXPECT_NEAR(drawn->particles[0].centre.y, 400, 0.01f) << "the canvas's y up, drawn y down";
}

} // namespace
