// The HUD's fly effects: the upgrade-bar particle and bounce, and the flight of a copy to the newest
// order card.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/gui/ui/BounceButtonHandler.h"
#include "game/ui/indicators/fly/FlyElementsService.h"
#include "game/ui/indicators/fly/FlyHandlers.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

// Counts calls in place of showing an effect, so a test can tell on which frame Play ran and how
// often.
class RecordingParticle final : public BaseParticleHandler {
public:
    void Play() override { ++plays; }
    int plays = 0;
};

// Wires the handler by hand to a particle and a bouncing button, then connects it to the service.
// Tests push emissions through fly and read the outcome from particle->plays and Scale(). The raw
// pointers refer to components owned by the scene in f.
class FlyHandlersTest : public ::testing::Test {
protected:
    FlyHandlersTest() {
        eng::GameObject& hud = f.Root("Hud");
        particle = &hud.CreateChild("Particle").AddComponent<RecordingParticle>();
        eng::GameObject& button = hud.CreateChild("Button");
        bounce = &button.AddComponent<BounceActiveButtonHandler>();
        bounce->configureFromComponent = true;
        // The curve leaves 1 at once and comes back to 1 at its end, so a scale above 1 means a
        // bounce is running and exactly 1 means none is.
        bounce->config.scaleCurve = eng::AnimationCurve({{0, 1}, {0.5f, 1.2f}, {1, 1}});
        bounce->config.duration = 1;
        handler = &hud.AddComponent<FlyToNotificationsHandler>();
        handler->particleHandler = particle;
        handler->bounceButtonHandler = bounce;
        handler->Construct(fly);
        // A frame of zero length runs the new components once without using up any of the time the
        // tests measure.
        f.t.Frame(0);
    }
    [[nodiscard]] float Scale() const { return bounce->transform().LocalScale().x; }
    // Advances in steps of 10 ms. Adding 0.5 before the cast rounds to the nearest count, so 0.95
    // gives 95 frames even if the float product falls just short.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5f); ++i)
            f.t.Frame(0.01f);
    }

    eng::test::SceneFixture f;
    std::shared_ptr<FlyElementsService> fly = std::make_shared<FlyElementsService>();
    RecordingParticle* particle = nullptr;
    BounceActiveButtonHandler* bounce = nullptr;
    FlyToNotificationsHandler* handler = nullptr;
};

TEST_F(FlyHandlersTest, UpgradeBarEffectPlaysTheParticleAfterTheDelayAndBouncesAThirdOfASecondLater) {
    fly->FlyElementToUpgradeProgressBar(0);
    EXPECT_EQ(particle->plays, 1) << "at once";
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Now 0.35 s after the particle, just past the third of a second; the check at 0.25 s was
    // still before it.
    Seconds(0.1f);
    EXPECT_GT(Scale(), 1) << "bouncing";
    // Outlasts the one-second bounce, so the second run starts from a scale of 1.
    Seconds(2);

    // With a delay of 1 s the particle is still due at 0.95 s and has played by 1.05 s. The bounce
    // follows at about 1.33 s: the scale rests at 1.25 s and has grown at 1.35 s.
    fly->FlyElementToUpgradeProgressBar(1);
    Seconds(0.95f);
    EXPECT_EQ(particle->plays, 1);
    Seconds(0.1f);
    EXPECT_EQ(particle->plays, 2);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Seconds(0.1f);
    EXPECT_GT(Scale(), 1);
}

TEST_F(FlyHandlersTest, ADisabledHandlerPlaysNothingThenOrLaterAndPlaysAgainOnceEnabled) {
    // An emission that arrives while the handler is disabled is dropped, not queued: enabling it
    // straight away and waiting a second brings no play.
    handler->SetEnabled(false);
    fly->FlyElementToUpgradeProgressBar(0);
    handler->SetEnabled(true);
    Seconds(1);
    EXPECT_EQ(particle->plays, 0);
    fly->FlyElementToUpgradeProgressBar(0);
    fly->FlyElementToUpgradeProgressBar(0);
    EXPECT_EQ(particle->plays, 2) << "side by side";
}

TEST(FlightTest, TheCarrierFollowsItsTargetOnTheCurvesAndVanishesInItsParticle) {
    eng::test::SceneFixture f;
    eng::GameObject& element = f.Root("Element");
    element.AddComponent<eng::RectTransform>().SetSizeDelta({80, 80});
    element.AddComponent<eng::Image>().SetSprite("icon");
    element.transform().SetPosition({100, 200, 0});
    eng::GameObject& target = f.Root("Target");
    target.transform().SetPosition({500, 1000, 0});

    eng::GameObject& carrierObject = f.Root("Carrier");
    // Away from the element on purpose: the flight has to start at the element's position, not
    // here.
    carrierObject.transform().SetPosition({0, 0, 7});
    auto& carrier = carrierObject.AddComponent<ElementWrapperForProgressElements>();
    auto& particle = carrierObject.CreateChild("Particle").AddComponent<RecordingParticle>();
    carrier.particleHandler = &particle;
    carrier.config.flyDuration = 1;
    carrier.config.endScale = 0.5f;
    carrier.config.scaleDuration = 1;
    carrier.config.particlePlayDelay = 1.2f;
    carrier.StartFly(&element.transform(), &target.transform(), 0);
    // The particle child plus the copy of the element that StartFly adds; the copy comes last,
    // hence index 1 below.
    ASSERT_EQ(carrierObject.Children().size(), 2u);
    EXPECT_FLOAT_EQ(carrierObject.Children()[1]->transform().LocalScale().x,
                    ElementWrapperForProgressElements::CopyScale);
    for (int i = 0; i < 50; ++i)
        f.t.Frame(0.01f);
    const eng::Vector3 half = carrierObject.transform().Position();
    // Halfway through, just the bounds are checked, so the test does not depend on the shape of
    // the fly curve.
    EXPECT_GT(half.x, 100);
    EXPECT_LT(half.x, 500);
    // On the straight line from the start to the target.
    EXPECT_NEAR((half.y - 200) / (half.x - 100), 2.0f, 1e-3);
    // 1.1 s in total: the flight and the scaling of 1 s are over, while the particle is not due
    // until 1.2 s.
    for (int i = 0; i < 60; ++i)
        f.t.Frame(0.01f);
    EXPECT_NEAR(carrierObject.transform().Position().x, 500, 1e-3);
    EXPECT_NEAR(carrierObject.transform().Position().y, 1000, 1e-3);
    EXPECT_NEAR(carrierObject.transform().LocalScale().x, 0.5f, 1e-3);
    EXPECT_EQ(particle.plays, 0);
    for (int i = 0; i < 15; ++i)
        f.t.Frame(0.01f);
    EXPECT_EQ(particle.plays, 1);
    EXPECT_FALSE(carrierObject.Children()[1]->ActiveSelf()) << "the copy vanished";
    // The reference turns null once the object is destroyed, where a plain pointer would dangle.
    const eng::ObjectRef<eng::GameObject> gone(&carrierObject);
    for (int i = 0; i < 6; ++i)
        f.t.Frame(1);
    EXPECT_EQ(gone.Get(), nullptr);
}

TEST(FlightTest, WithoutATargetOrWithADestroyedOneTheCarrierStaysWhereItWas) {
    eng::test::SceneFixture f;
    eng::GameObject& element = f.Root("Element");
    element.transform().SetPosition({100, 200, 0});
    eng::GameObject& target = f.Root("Target");
    target.transform().SetPosition({500, 1000, 0});
    // The order matters: the round with a target destroys it, so it has to come last.
    for (bool withTarget : {false, true}) {
        eng::GameObject& carrierObject = f.Root("Carrier");
        auto& carrier = carrierObject.AddComponent<ElementWrapperForProgressElements>();
        carrier.config.flyDuration = 1;
        carrier.StartFly(&element.transform(), withTarget ? &target.transform() : nullptr, 0);
        for (int i = 0; i < 30; ++i)
            f.t.Frame(0.01f);
        // Destroyed 0.3 s into a flight of 1 s. The frame that follows lets the carrier notice
        // before its resting place is recorded.
        if (withTarget) eng::Destroy(&target);
        f.t.Frame(0.01f);
        const eng::Vector3 at = carrierObject.transform().Position();
        for (int i = 0; i < 100; ++i)
            f.t.Frame(0.01f);
        EXPECT_EQ(carrierObject.transform().Position(), withTarget ? at : eng::Vector3(100, 200, 0))
            << withTarget;
    }
}

} // namespace
} // namespace game
