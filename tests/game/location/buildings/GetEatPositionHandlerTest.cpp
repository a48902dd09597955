/*
 * Checks that the eat position is the world position of the assigned target, and that without a
 * target the handler logs an error and returns zero.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/location/buildings/GetEatPositionHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

TEST(GetEatPositionHandlerTest, IsTheWorldPositionOfItsTarget) {
    eng::test::SceneFixture scene;
    eng::test::LogCapture log;
    eng::GameObject& kitchen = scene.Root("Kitchen");
    kitchen.transform().SetLocalPosition({10, 0, 0});
    eng::GameObject& spot = kitchen.CreateChild("EatSpot");
    spot.transform().SetLocalPosition({1, 0, 2});
    auto& handler = kitchen.AddComponent<GetEatPositionHandler>();

    EXPECT_EQ(handler.Position(), eng::Vector3::Zero());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "has no target"));
    handler.target = &spot;
    // The spot's local (1, 0, 2) adds to the kitchen's (10, 0, 0).
    EXPECT_EQ(handler.Position(), (eng::Vector3{11, 0, 2}));
}
