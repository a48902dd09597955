// The extra fire on the running location, played as a player plays it: the fireplace tapped where
// the hand shows it, then the strongest fire of the opened panel tapped where the hand points. The
// button the tutorial lifts must be what a tap there reaches, above the darkening and its speech.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SceneWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/tutorials/late/extraenergy/t_extra_energy_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/ui/planes/FurnacePanel.h"
#include "tests/game/scenes/LocationRun.h"
#include "tests/game/scenes/TutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using H = t_extra_energy_TutorialHandler;

struct ExtraFireRun : test::TutorialRun<H, t_extra_energy_UITutorial> {
    ExtraFireRun()
        : TutorialRun(std::make_shared<eng::MemoryStorage>(), [](test::GameFixture& fixture) {
              fixture.storage->SetString(
                  TutorialProgress::Key,
                  test::PastTheChainWithout({"_ExtraEnergy", "_DailyTasksDescription", "_FinishTutorial"}));
          }) {}

    [[nodiscard]] static FurnacePanelView* Panel() {
        for (FurnacePanelView* panel : eng::FindActiveComponents<FurnacePanelView>())
            if (panel->Model() && panel->Model()->BuidlingID() == H::firePlaceKey) return panel;
        return nullptr;
    }
    // The view's hand that is shown now, if one is.
    [[nodiscard]] const HandView* ShownHand() const {
        for (const HandView* hand : View()->gameObject().GetComponentsInChildren<HandView>())
            if (hand->gameObject().ActiveInHierarchy()) return hand;
        return nullptr;
    }
    // The object a tap at the middle of the given one reaches, and whether it is that one or inside it.
    static void ExpectTapReaches(const eng::GameObject& target) {
        const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(target);
        ASSERT_TRUE(at.has_value()) << target.Name();
        const auto hit = eng::EventSystem::Current()->Raycast(*at);
        ASSERT_TRUE(hit && hit->IsValid()) << "nothing takes a tap on " << target.Name();
        bool inside = false;
        for (const eng::GameObject* o = hit->gameObject.Get(); o && !inside; o = o->Parent())
            inside = o == &target;
        EXPECT_TRUE(inside) << "a tap on " << target.Name() << " reaches " << hit->gameObject->Name();
    }
    [[nodiscard]] FurnaceMode Burning() const {
        return Location().Has<ActualBurnModeComponent>() ? Location().Get<ActualBurnModeComponent>().Value
                                                         : FurnaceMode::None;
    }
};

} // namespace

TEST(ExtraEnergyOnLocationTest, TheStrongestFireIsPointedAtAboveTheDarkeningAndATapThereSwitchesTheFurnace) {
    eng::test::LogCapture log;
    ExtraFireRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&] { return run.View() && run.Shown(run.View()->clickZoneCanvas); }, 10))
        << "the link after the last claims starts the extra fire";
    ASSERT_NE(run.ShownHand(), nullptr) << "a hand shows the fireplace";
    run.Tap(run.View()->clickFireplaceZone);

    ASSERT_TRUE(run.Until([&] { return run.View() && run.Shown(run.View()->changeModeCanvas); }, 10));
    run.f.Frames(3);
    FurnacePanelView* panel = run.Panel();
    ASSERT_NE(panel, nullptr) << "the fireplace's panel is open";
    ModeSelectorElement* strongest = panel->ModeSelectorElements().back().Get();
    ASSERT_NE(strongest, nullptr);
    ASSERT_EQ(strongest->currentMode, FurnaceMode::Mode2);
    ASSERT_NE(run.Burning(), FurnaceMode::Mode2);
    // The hand lies on the button, and a tap there reaches the button itself.
    const HandView* hand = run.ShownHand();
    ASSERT_NE(hand, nullptr) << "a hand points at the strongest fire";
    EXPECT_NEAR(hand->transform().Position().x, strongest->transform().Position().x, 1);
    EXPECT_NEAR(hand->transform().Position().y, strongest->transform().Position().y, 1);
    run.ExpectTapReaches(strongest->gameObject());
    run.Tap(&strongest->gameObject());
    ASSERT_TRUE(run.Until([&] { return run.Burning() == FurnaceMode::Mode2; }, 2))
        << "the tap switches the fire";
    ASSERT_TRUE(run.Until([&] { return !run.Steps().empty(); }, 2));
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"extra_fire_click"});

    // The two speeches after it end by themselves.
    ASSERT_TRUE(run.Until([&] { return run.Handler() == nullptr; }, 20)) << "the tutorial stops";
    EXPECT_NE(run.Passed().find("\"_ExtraEnergy\""), std::string::npos);
    EXPECT_EQ(log.Errors(), 0u);
}
