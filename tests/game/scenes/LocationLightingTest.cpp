// The settlement's day and night on the real scenes and content: the location's lights, driven by
// its clock, darken and blue its world at night and leave the interface as it is.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/frontend/SceneLighting.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

namespace {

const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";

// Every drawn graphic's colour with the clock at the hour.
std::map<const eng::Graphic*, eng::Color> ColoursAt(test::GameFixture& f, LocationEntity& location,
                                                    int hour) {
    // The clock is set directly on the entity, and one frame lets the lights follow it before they
    // are collected. Only the hour differs between calls.
    location.Replace<CurrentTimeComponent>(eng::DateTime(2023, 1, 2, hour, 0));
    f.Frames(1);
    const auto lighting = eng::frontend::SceneLighting::Collect();
    std::map<const eng::Graphic*, eng::Color> colours;
    for (const eng::UiGraphic& g : eng::CollectUiGraphics())
        colours[g.graphic] = lighting.GraphicColor(g);
    // The graphic's address is the key, so colours from two hours can be matched one to one as
    // long as the graphics live.
    return colours;
}

TEST(LocationLightingTest, NightDarkensTheSettlementTowardsBlueAndLeavesTheInterfaceAndTexts) {
    test::GameFixture f;
    eng::di::Container* container = f.StartOnLocation();
    ASSERT_NE(container, nullptr);
    LocationEntity* location = container->Resolve<IEcsContext>()->Contexts().location.GetLocationEntity();
    ASSERT_NE(location, nullptr);

    // Both hours are taken from the same running scene, with midnight last, so the loop below goes
    // through the graphics as they are at night.
    const auto noon = ColoursAt(f, *location, 12);
    const auto night = ColoursAt(f, *location, 0);
    int world = 0;
    int unlit = 0;
    bool groundSeen = false;
    for (const eng::UiGraphic& g : eng::CollectUiGraphics()) {
        const auto atNoon = noon.find(g.graphic);
        const auto atNight = night.find(g.graphic);
        // A graphic drawn at only one of the two hours has nothing to be compared with.
        if (atNoon == noon.end() || atNight == night.end()) continue;
        const eng::Color day = atNoon->second;
        const eng::Color dark = atNight->second;
        // Text counts as unlit even when it stands in the world, and its colour must match
        // exactly, not nearly.
        if (!g.worldSpace || dynamic_cast<const eng::Text*>(g.graphic)) {
            EXPECT_EQ(dark, day) << g.graphic->gameObject().Name() << " is interface or text";
            ++unlit;
            continue;
        }
        ++world;
        // The checks below divide by the day's red and blue, so a graphic with either at zero is
        // passed over.
        if (g.graphic->gameObject().Name() != "Ground" || day.r <= 0 || day.b <= 0) continue;
        // The open ground, away from the fire: darker, bluer, not black.
        groundSeen = true;
        // For a day colour with red and blue at 0.8, night red must be under 0.48 and blue over
        // 0.32. If red falls to 0.24, a share of 0.3, blue must also keep more than 0.42 of its
        // own, which is 0.336.
        EXPECT_LT(dark.r, day.r * 0.6f);
        EXPECT_GT(dark.b / day.b, dark.r / day.r * 1.4f);
        EXPECT_GT(dark.b, day.b * 0.4f);
        EXPECT_EQ(dark.a, day.a);
    }
    // Without these counts the loop would pass even if it had compared nothing.
    EXPECT_GT(world, 0);
    EXPECT_GT(unlit, 0);
    EXPECT_TRUE(groundSeen);
}

TEST(LocationLightingTest, TheFireplaceShinesThroughTheNightByItsBurnMode) {
    test::GameFixture f;
    eng::di::Container* container = f.StartOnLocation();
    ASSERT_NE(container, nullptr);
    Contexts& contexts = container->Resolve<IEcsContext>()->Contexts();
    LocationEntity* location = contexts.location.GetLocationEntity();
    BuildingEntity* fireplace = GetEntityWithKey(contexts.building, Fireplace);
    ASSERT_TRUE(location && fireplace);
    fireplace->Set<Visible>(true);
    // The picture of the fireplace's level, made under its building's picture once it stands.
    f.Frames(2);
    eng::GameObject* pictures =
        eng::InputReplay::FindByPath("LocationBuildings/Building Fireplace/Built/Picture");
    ASSERT_NE(pictures, nullptr);
    const eng::Graphic* picture = pictures->GetComponentInChildren<eng::Image>();
    ASSERT_NE(picture, nullptr);

    struct Case {
        FurnaceMode mode;
        bool asInDaylight;
    };
    // None comes both before and after Mode2, so the light has to go out again as well as come on.
    for (const Case& c :
         {Case{FurnaceMode::None, false}, Case{FurnaceMode::Mode2, true}, Case{FurnaceMode::None, false}}) {
        fireplace->Replace<FurnaceBurnModeComponent>(c.mode);
        f.Frames(5);
        const auto night = ColoursAt(f, *location, 0);
        // The map is const and at() throws on a key it does not hold, so the picture's presence is
        // checked first.
        ASSERT_TRUE(night.contains(picture));
        const eng::Color colour = night.at(picture);
        // White at midnight means that the fire's light fully makes up for the dark; without it
        // red must fall below 0.9.
        if (c.asInDaylight)
            EXPECT_EQ(colour, eng::Color::White()) << static_cast<int>(c.mode);
        else
            EXPECT_LT(colour.r, 0.9f) << static_cast<int>(c.mode);
    }
}

} // namespace
