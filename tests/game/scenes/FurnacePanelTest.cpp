// The furnace's panel on the real scenes and content: its mode buttons, the mode written to the
// furnace only when the player changes it, its rates and its two close buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/Text.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/location/interface/InterfaceStates.h"
#include "game/ui/planes/FurnacePanel.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/PanelTestUtil.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

// One string serves as the key that finds the building entity and as the argument of the
// open-building command, so the entity the tests watch is the one whose panel opens.
const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";

class FurnacePanelTest : public ::testing::Test {
protected:
    // A fatal assert in SetUp keeps the test body from running, so a test may use location,
    // furnace and interface without checking them again.
    void SetUp() override {
        location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        furnace = GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Fireplace);
        ASSERT_NE(furnace, nullptr);
        interface = location->Resolve<ILocationInterfaceContextHandler>();
    }
    // The panel is looked up afresh on each call, and a hidden panel gives null just as a missing
    // one does. That lets the same call prove both that the panel opened and that it closed.
    [[nodiscard]] static FurnacePanelView* ShownPanel() {
        eng::GameObject* panel = eng::InputReplay::FindByPath("Planes/FurnacePanel");
        return panel && panel->ActiveInHierarchy() ? panel->GetComponent<FurnacePanelView>() : nullptr;
    }
    void TapOn(const std::string& path) {
        test::TapOnObject(path);
        f.Frames(40); // the buttons take one click in a while
    }
    // Reads the mode from the panel's model, not from the furnace, so a test can compare the two.
    // The panel must be open, since the result of ShownPanel is used unchecked.
    [[nodiscard]] FurnaceMode Shown() const { return ShownPanel()->Model()->ActualMode.Value(); }
    // The names of the mode buttons that show as selected.
    [[nodiscard]] static std::string Lit() {
        // Joins the names in the fixed order Off, Low, High. Two lit buttons would give "Off Low",
        // so comparing with a single name also proves that the other buttons are dark.
        std::string lit;
        for (const char* button : {"Off", "Low", "High"}) {
            eng::GameObject* object =
                eng::InputReplay::FindByPath(std::string("Planes/FurnacePanel/Panel/Modes/") + button);
            const auto* toggle = object ? object->GetComponent<ModeToggleView>() : nullptr;
            if (toggle && toggle->IsSelected.Value()) lit += lit.empty() ? button : std::string(" ") + button;
        }
        return lit;
    }
    [[nodiscard]] std::string OpenBuilding() const { return test::OpenBuilding(*interface); }

    // Members are built in the order written and destroyed in reverse, so the screen size is set
    // before the game starts and stays until the game is gone.
    eng::test::ScopedScreen screen{1080, 1920};
    test::GameFixture f;
    eng::di::Container* location = nullptr;
    BuildingEntity* furnace = nullptr;
    std::shared_ptr<ILocationInterfaceContextHandler> interface;
};

TEST_F(FurnacePanelTest, TheModeButtonsFollowTheRuleAndOnlyAChangeReachesTheFurnace) {
    int written = 0;
    auto chosen = EntityExtensions::ReactiveComponent<FurnaceBurnModeComponent>(*furnace);
    // Skip(1) passes over the first value delivered, the mode the furnace already has, so the
    // counter moves only for writes made after this point.
    auto watch =
        chosen->Value().Skip(1).Subscribe([&written](const FurnaceBurnModeComponent*) { ++written; });
    UiInputBus::Send<std::string>("open-building", Fireplace);
    f.Frames(10);
    ASSERT_NE(ShownPanel(), nullptr);
    EXPECT_EQ(written, 0); // opening writes nothing back

    // Only the button of the mode in force is lit, so a player sees which fire burns.
    EXPECT_EQ(Lit(), "Off");
    // One tap, the mode expected in both the model and the furnace, and the one button that must
    // be lit afterwards.
    struct Step {
        const char* button;
        FurnaceMode expected;
        const char* lit;
    };
    // Each step starts from the mode the last one left, so their order matters. High lights Mode2,
    // High again drops to Mode1 and lights Low, and Low then puts the fire out. Low and High raise
    // it again, and Off takes it from Mode2 straight to None.
    for (const Step& step :
         {Step{"High", FurnaceMode::Mode2, "High"}, Step{"High", FurnaceMode::Mode1, "Low"},
          Step{"Low", FurnaceMode::None, "Off"}, Step{"Low", FurnaceMode::Mode1, "Low"},
          Step{"High", FurnaceMode::Mode2, "High"}, Step{"Off", FurnaceMode::None, "Off"}}) {
        TapOn(std::string("Planes/FurnacePanel/Panel/Modes/") + step.button);
        EXPECT_EQ(Shown(), step.expected) << step.button;
        EXPECT_EQ(furnace->Get<FurnaceBurnModeComponent>().Value, step.expected) << step.button;
        EXPECT_EQ(Lit(), step.lit) << step.button;
    }
    // A lower bound is enough here: all six steps change the mode, and the loop has already
    // checked the value after each.
    EXPECT_GE(written, 5);

    // The rates, per minute with their signs, as the furnace burns now.
    const std::string income = eng::InputReplay::FindByPath("Planes/FurnacePanel/Panel/Income/Value")
                                   ->GetComponent<eng::Text>()
                                   ->GetText();
    const std::string outcome = eng::InputReplay::FindByPath("Planes/FurnacePanel/Panel/Outcome/Value")
                                    ->GetComponent<eng::Text>()
                                    ->GetText();
    // Income is what goes into the furnace, hence the minus, and outcome is what comes out of it,
    // hence the plus. The exact figures are left to the test of RateTexts.
    EXPECT_EQ(income.front(), '-');
    EXPECT_EQ(outcome.front(), '+');
    EXPECT_EQ(income.substr(income.size() - 2), "/m");

    // Both close buttons leave the furnace.
    TapOn("Planes/FurnacePanel/Close");
    EXPECT_EQ(OpenBuilding(), "");
    EXPECT_EQ(ShownPanel(), nullptr);
    UiInputBus::Send<std::string>("open-building", Fireplace);
    f.Frames(10);
    ASSERT_NE(ShownPanel(), nullptr);
    TapOn("Planes/FurnacePanel/Back");
    EXPECT_EQ(OpenBuilding(), "");

    // A fire lit elsewhere (a tutorial's hand, the saved game) is what the panel shows when it opens.
    furnace->Replace<FurnaceBurnModeComponent>(FurnaceMode::Mode2);
    f.Frames(2);
    UiInputBus::Send<std::string>("open-building", Fireplace);
    f.Frames(10);
    ASSERT_NE(ShownPanel(), nullptr);
    // The last tap on the panel left the furnace at None, so High can only come from the component
    // replaced while the panel was closed.
    EXPECT_EQ(Lit(), "High");
    // The furnace lives on in the fixture after this body ends, while the subscriber holds a
    // reference to the local counter.
    chosen->Dispose();
}

// Covers all nine pairs of three modes. A click above the current mode goes to the clicked one; a
// click at or below it goes one step under the clicked one, and None stays None. So Mode1 clicked
// while Mode2 burns gives None, not Mode1.
TEST(FurnacePanelRulesTest, AClickRaisesToItsModeOrLowersBelowIt) {
    using M = FurnaceMode;
    struct Case {
        M current, clicked, next;
    };
    for (const Case& c : {Case{M::None, M::None, M::None}, Case{M::None, M::Mode1, M::Mode1},
                          Case{M::None, M::Mode2, M::Mode2}, Case{M::Mode1, M::None, M::None},
                          Case{M::Mode1, M::Mode1, M::None}, Case{M::Mode1, M::Mode2, M::Mode2},
                          Case{M::Mode2, M::None, M::None}, Case{M::Mode2, M::Mode1, M::None},
                          Case{M::Mode2, M::Mode2, M::Mode1}})
        EXPECT_EQ(FurnacePanelView::NextMode(c.current, c.clicked), c.next)
            << ToString(c.current) << " " << ToString(c.clicked);
}

TEST(FurnacePanelRulesTest, TheRatesArePerMinuteWithTheirSigns) {
    struct Case {
        float inIncome, inDuration, outIncome, outDuration;
        std::string in, out;
    };
    // The rate is income * 60 / duration: 3 every 5 seconds is 36 a minute, and 1 every 7 is
    // 8.571, shown as 8.57. A duration of zero must give 0 instead of a division by zero, and the
    // sign stays even then.
    for (const Case& c : {Case{3, 5, 1, 3, "-36/m", "+20/m"}, Case{1, 7, 2.5f, 60, "-8.57/m", "+2.5/m"},
                          Case{0, 0, 0, 0, "-0/m", "+0/m"}}) {
        FurnaceResourcesByState rates;
        rates.InResource.Income = c.inIncome;
        rates.InResource.Duration = c.inDuration;
        rates.OutResource.Income = c.outIncome;
        rates.OutResource.Duration = c.outDuration;
        const auto [in, out] = FurnacePanelView::RateTexts(rates);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
    }
}

TEST(FurnacePanelRulesTest, AFireThatYieldsNothingShowsItsWarmthInThePlayersUnit) {
    using U = CurrentTemperature;
    struct Case {
        float celsius;
        U unit;
        std::string text;
    };
    // Warmth is a difference, so Fahrenheit scales by 9/5 without adding 32: 10 becomes 18, not
    // 50. The sign goes with the rounded number, so -0.2 shows as "+0" and never as "-0".
    for (const Case& c :
         {Case{17, U::Celsius, "+17 °C"}, Case{0, U::Celsius, "+0 °C"}, Case{10, U::Fahrenheit, "+18 °F"},
          Case{-0.2f, U::Celsius, "+0 °C"}, Case{-5, U::Celsius, "-5 °C"}})
        EXPECT_EQ(FurnacePanelView::WarmthText(c.celsius, c.unit), c.text) << c.celsius;
}

} // namespace
