/*
 * Checks through the provider's two interfaces that costs add up in a buffer until reset, and that
 * Dispose ends the subscriptions to the energy values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/board/generators/EnergyProvider.h"

using namespace game;

TEST(EnergyProviderTest, DecAddsTheAbsoluteCostUntilReset) {
    EnergyProvider energy;
    IEnergyDecrementService& decrement = energy;
    std::vector<float> seen;
    // Subscribing delivers the current value at once, hence the leading 0; then |-3| = 3, 3 + 1 =
    // 4, and the reset gives 0.
    const auto sub = decrement.DecrementBuffer().Subscribe([&](const float& v) { seen.push_back(v); });

    decrement.Dec(-3);
    decrement.Dec(1);
    EXPECT_FLOAT_EQ(decrement.DecrementBuffer().Value(), 4);
    decrement.ResetDec();
    EXPECT_EQ(seen, (std::vector<float>{0, 3, 4, 0}));
}

TEST(EnergyProviderTest, DisposeCompletesTheWatchersOfTheEnergy) {
    EnergyProvider energy;
    IEnergyProvider& provider = energy;
    provider.ApplyEnergy(12);
    provider.ApplyMaxEnergy(-1);
    int completed = 0;
    std::vector<float> values;
    const auto a =
        provider.Value().Subscribe([&](const float& v) { values.push_back(v); }, [&] { ++completed; });
    const auto b = provider.MaxValue().Subscribe([](const float&) {}, [&] { ++completed; });

    energy.Dispose();
    // A late call must be tolerated: it neither throws nor reaches the watchers, which were
    // completed once each.
    provider.ApplyEnergy(5);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(values, (std::vector<float>{12})) << "nobody hears of values after Dispose";
}
