// The scene's lights over the day, driven by the location's light configurations.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/ecs/systems/lights/ApplyLightConfigsSystem.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

class TestLight final : public ILocationLightIdentifier {
public:
    TestLight(std::string id, eng::Light* light) : _id(std::move(id)), _light(light) {}
    [[nodiscard]] const std::string& ID() const override { return _id; }
    [[nodiscard]] eng::Light* Light() const override { return _light; }

private:
    std::string _id;
    // Borrowed from the test body, and may be null for an identifier that has no light attached.
    eng::Light* _light;
};

class TestLights final : public ILocationLightsProvider {
public:
    explicit TestLights(std::vector<ILocationLightIdentifier*> lights) : _elements(std::move(lights)) {}
    [[nodiscard]] const eng::rx::ReactiveCollection<ILocationLightIdentifier*>& Elements() const override {
        return _elements;
    }

private:
    eng::rx::ReactiveCollection<ILocationLightIdentifier*> _elements;
};

// Intensity 0 at midnight up to 1 at noon and back; colour from black at 0 to white at 1.
std::shared_ptr<const LightConfig> Sun() {
    auto sun = std::make_shared<LightConfig>();
    sun->lightKey = "sun";
    // Keys are hour and intensity, so the ramp rises by 1/12 per hour until noon; hour 6 gives
    // 0.5.
    sun->intensity = {{0, 0}, {12, 1}, {24, 0}};
    // Keyed by the day factor from 0 to 1, not by the hour as the intensity is.
    sun->color = {{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}};
    return sun;
}

} // namespace

TEST(LightSystemsTest, TheDayFactorDrivesTheColourAndTheHourTheIntensityOfConfiguredLightsOnly) {
    test::LocationWorld world;
    eng::Light sunLight;
    eng::Light lampLight;
    // Values that no point of the sun's curves yields together, so a stray write to the lamp would
    // show.
    lampLight.SetColor({0.1f, 0.2f, 0.3f, 1});
    lampLight.SetIntensity(7);
    TestLight sun("sun", &sunLight);
    TestLight lamp("lamp", &lampLight);
    // Shares the configured ID but has no light, and stands first in the list: the system has to
    // pass over the null and still reach the real sun behind it.
    TestLight unlinked("sun", nullptr);
    LocationEntity& location = world.CreateLocation();
    location.Add<LocationLightsProvider>(
        std::make_shared<TestLights>(std::vector<ILocationLightIdentifier*>{&unlinked, &sun, &lamp}));
    location.Add<LocationLightConfigsComponent>(
        std::map<std::string, std::shared_ptr<const LightConfig>>{{"sun", Sun()}});
    struct Case {
        float factor;
        float intensity;
        float grey;
    };
    // Factor 0.25 is hour 6, where the intensity is 0.5 but the colour, read at the factor itself,
    // is 0.25 grey. Because the two differ, reading both curves at the same position would fail
    // here. Factor 0.5 is hour 12 and gives full intensity with half grey.
    for (const Case& c : {Case{0.5f, 1.0f, 0.5f}, Case{0.25f, 0.5f, 0.25f}, Case{0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.factor);
        location.Replace<LocationFactorComponent>(c.factor);
        // No time passes in the frame, so the factor just set is the one the lights are computed
        // from.
        world.Frame(0);
        EXPECT_NEAR(sunLight.Intensity(), c.intensity, 1e-5) << "the curve is read at factor x 24";
        EXPECT_NEAR(sunLight.GetColor().r, c.grey, 1e-5);
        EXPECT_NEAR(sunLight.GetColor().a, 1, 1e-5);
    }
    EXPECT_EQ(lampLight.GetColor(), (eng::Color{0.1f, 0.2f, 0.3f, 1})) << "a light without a configuration";
    EXPECT_EQ(lampLight.Intensity(), 7);
}

TEST(LightSystemsTest, DesignerKeysAreJoinedByStraightSegments) {
    LightConfig config;
    config.intensity = {{6, 0.4f}, {0, 0.1f}, {12, 1.0f}}; // out of order on purpose
    const eng::AnimationCurve curve = ApplyLightConfigsSystem::IntensityCurve(config);
    // Halfway between the keys at 0 and 6: 0.1 + (0.4 - 0.1) x 3/6 = 0.25. It comes out only if
    // the keys are put in order by hour first.
    EXPECT_NEAR(curve.Evaluate(3), 0.25f, 1e-5);
    // Halfway between 6 and 12: 0.4 + (1.0 - 0.4) x 3/6 = 0.7. Eased tangents could still pass
    // through the middle, so this checks the value there and not the whole shape.
    EXPECT_NEAR(curve.Evaluate(9), 0.7f, 1e-5);
    EXPECT_NEAR(curve.Evaluate(20), 1.0f, 1e-5) << "the last key holds after it";
}
