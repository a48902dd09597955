/*
 * Checks the lookup of reward icons by key and size, both from JSON and from entries set in code.
 * A missing size and a missing key give different answers, and a doubled key is reported without
 * stopping the lookup.
 */
#include <gtest/gtest.h>

#include "engine/json/Serializer.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "tests/support/LogCapture.h"

using namespace game;

TEST(RewardIconsProviderTest, GivesEachSizeOfAKeyAndNothingForAnUnknownKey) {
    const auto read = eng::json::Deserialize<RewardIconsProvider>(R"({"elements": [
        {"key": "gr_wood", "icons": {"hugeIcon": "icons/wood/huge", "mediumIcon": "icons/wood/medium", "smallIcon": "icons/wood/small"}},
        {"key": "gr_food", "icons": {"smallIcon": "icons/food/small"}}]})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const RewardIconsProvider& icons = read.Value();

    EXPECT_EQ(icons.GetHuge("gr_wood")->AssetGUID(), "icons/wood/huge");
    EXPECT_EQ(icons.GetMedium("gr_wood")->AssetGUID(), "icons/wood/medium");
    EXPECT_EQ(icons.GetSmall("gr_food")->AssetGUID(), "icons/food/small");
    // The pointer itself is valid here, while an unknown key gives null, so a caller has to check
    // both.
    EXPECT_FALSE(icons.GetMedium("gr_food")->IsSet()) << "an entry without that size has an empty reference";
    EXPECT_EQ(icons.GetMedium("gr_stone"), nullptr);
}

TEST(RewardIconsProviderTest, ARepeatedKeyIsAnErrorLineAndTheFirstEntryCounts) {
    RewardIconsProvider icons;
    icons.elements = {{"gr_wood", {{}, TemplateReference("first"), {}}},
                      {"gr_wood", {{}, TemplateReference("second"), {}}}};
    // The capture starts after the entries are set, so the error it finds comes from the lookup
    // below.
    eng::test::LogCapture log;
    EXPECT_EQ(icons.GetMedium("gr_wood")->AssetGUID(), "first");
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "'gr_wood' has more than one entry"));
}
