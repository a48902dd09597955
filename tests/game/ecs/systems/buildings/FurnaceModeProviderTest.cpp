/*
 * Checks that the provider keeps one observable mode per building key, created by whichever of
 * Mode or ApplyState asks first, and that a subscriber hears the value held at that moment and
 * afterwards only real changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/systems/buildings/FurnaceModeProvider.h"

using namespace game;

TEST(FurnaceModeProviderTest, AnUnknownBuildingStartsAtNoneAndSeesLaterStates) {
    FurnaceModeProvider provider;
    const auto mode = provider.Mode("fireplace");
    std::vector<FurnaceMode> seen;
    const auto sub = mode->Subscribe([&](const FurnaceMode& m) { seen.push_back(m); });

    provider.ApplyState("fireplace", FurnaceMode::Mode2);
    provider.ApplyState("other-furnace", FurnaceMode::Mode1);
    // Repeats the mode already held, so it must not reach the subscriber again.
    provider.ApplyState("fireplace", FurnaceMode::Mode2);

    EXPECT_EQ(seen, (std::vector<FurnaceMode>{FurnaceMode::None, FurnaceMode::Mode2}));
    EXPECT_EQ(provider.Mode("other-furnace")->Value(), FurnaceMode::Mode1) << "ApplyState creates the key";
    EXPECT_EQ(provider.Mode("fireplace"), mode) << "one property per key";
}
