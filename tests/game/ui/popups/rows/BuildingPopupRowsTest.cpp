/*
 * Checks how the rows of the building popups turn production and temperature values into text and
 * icons. Each row is made from its template and filled through Initialize; its texts can be read
 * at once, while icons are checked only after a frame. Filling a row a second time has to replace
 * what it showed before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "tests/game/ui/popups/building/BuildingPopupWorld.h"

using namespace game;

TEST(BuildingPopupRowsTest, ProductionIsPerMinuteWhenTheRatesDifferByMoreThanOneElsePerHour) {
    struct Case {
        ManufactureUpgradeInfo info;
        const char* previous;
        const char* next;
    };
    test::PopupTestWorld w;
    // Rates are amount over seconds. 2 and 4 a minute differ by 2, so they stay per minute; 2 and
    // 3 differ by exactly 1, which is not more than one, so they become 2 * 60 = 120 and 3 * 60 =
    // 180 an hour. A time of 0 seconds counts as a rate of 0 instead of being divided by.
    for (const Case& c : {Case{test::Production(2, 60, 4, 60), "+2 /m", "+4 /m"},
                          Case{test::Production(2, 60, 3, 60), "+120 /h", "+180 /h"},
                          Case{test::Production(2, 60, 2, 60), "+120 /h", "+120 /h"},
                          Case{test::Production(2, 0, 2, 60), "+0 /m", "+2 /m"}}) {
        auto* row = w.Make<ManufactureUpgradeStateUIElement>(PopupTemplates::ManufactureUpgradeStateRow);
        ASSERT_TRUE(row);
        row->Initialize({c.info});
        EXPECT_EQ(row->previous->GetText(), c.previous);
        EXPECT_EQ(row->next->GetText(), c.next);
    }
}

TEST(BuildingPopupRowsTest, AProductionRowShowsItsResourceIconAndReleasesItWhenFilledAgain) {
    test::PopupTestWorld w;
    auto* first = w.Make<ManufactureBuildStateUIElement>(PopupTemplates::ManufactureBuildStateRow);
    ASSERT_TRUE(first);
    first->Initialize({test::Production(0, 0, 5, 30)});
    // 5 every 30 seconds is 10 a minute.
    EXPECT_EQ(first->counter->GetText(), "+10 /m");
    w.s.Frame();
    EXPECT_EQ(first->iconRoot->ChildCount(), 1u);
    first->Initialize({test::Production(0, 0, 1, 60)});
    w.s.Frame();
    w.s.Frame();
    // An icon left over from the first fill would make this 2.
    EXPECT_EQ(first->iconRoot->ChildCount(), 1u);
    EXPECT_EQ(first->counter->GetText(), "+1 /m");

    auto* upgrade = w.Make<ManufactureUpgradeStateUIElement>(PopupTemplates::ManufactureUpgradeStateRow);
    upgrade->Initialize({test::Production(2, 60, 4, 60)});
    w.s.Frame();
    EXPECT_EQ(upgrade->icon1Root->ChildCount(), 1u);
    EXPECT_EQ(upgrade->icon2Root->ChildCount(), 1u);
}

TEST(BuildingPopupRowsTest, TemperatureInThePlayersUnitAndZeroWithoutInfo) {
    test::PopupTestWorld w;
    // The temperature row takes its unit from this service, so it is bound before the row is made.
    w.container.Bind<test::FakeTemperatureConvert>().As<ITemperatureConvertService>().AsSingle();
    auto* row = w.Make<TemperatureUpgradeStateUIElement>(PopupTemplates::TemperatureUpgradeStateRow);
    ASSERT_TRUE(row);
    row->Initialize({});
    EXPECT_EQ(row->previous->GetText(), "0");
    EXPECT_EQ(row->next->GetText(), "0");
    // Only the first of the two entries is shown, and 25.5 loses its fraction to read 25 instead
    // of being rounded up to 26.
    row->Initialize({{20, 25.5f, 5.5f}, {1, 2, 1}});
    EXPECT_EQ(row->previous->GetText(), "20 deg");
    EXPECT_EQ(row->next->GetText(), "25 deg");
}
