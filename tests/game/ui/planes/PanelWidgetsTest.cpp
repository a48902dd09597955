// The building panels' widgets on a hand-made entity world: the level label, the power bars, the
// carousel's choice of the next building, the generate button's answers and the debug actions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/generators/IGenerator.h"
#include "game/board/view/IBoard.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/ui/planes/GenerateButtonHandler.h"
#include "game/ui/planes/LazyPrefabLoadHandler.h"
#include "game/ui/planes/LevelWidgets.h"
#include "game/ui/planes/PanelWidgets.h"
#include "game/ui/planes/PlanesDebug.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Hands out its own Contexts by reference, so entities a test creates through the public field are
// the ones the widgets find when they ask the interface.
class EcsStub final : public IEcsContext {
public:
    ::game::Contexts& Contexts() override { return contexts; }
    ::game::Contexts contexts;
};

class PanelWidgetsTest : public ::testing::Test {
protected:
    // The key is what a BuildingViewModel or a carousel name refers to, so it should be unique
    // within a test. The entity belongs to the building context; callers hold just a reference and
    // add the components their case needs.
    BuildingEntity& Building(const std::string& key, bool visible = true) {
        BuildingEntity& building = *ecs->contexts.building.CreateEntity();
        building.Add<KeyComponent>(key);
        building.Set<Visible>(visible);
        return building;
    }

    eng::test::SceneFixture f;
    std::shared_ptr<EcsStub> ecs = std::make_shared<EcsStub>();
};

TEST_F(PanelWidgetsTest, TheLevelLabelShowsTheStoredIndexOrMaxOnlyWithTheFullFlag) {
    // An empty optional means that the component is left off the entity, which is not the same as
    // a value of 0.
    struct Case {
        std::optional<int> level;
        std::optional<int> max;
        bool full;
        std::string text;
    };
    int n = 0;
    // Level 5 of 5 still reads "Lv.5" without the full flag, and the flag without a maximum leaves
    // "Lv.2". A building without a level gives an empty text even when it is flagged full.
    for (const Case& c : {Case{3, 5, false, "Lv.3"}, Case{5, 5, false, "Lv.5"}, Case{5, 5, true, "Lv.MAX"},
                          Case{std::nullopt, 5, true, ""}, Case{2, std::nullopt, true, "Lv.2"}}) {
        // The counter gives keys b0 to b4, because the entities of earlier rounds stay in the same
        // context.
        BuildingEntity& building = Building("b" + std::to_string(n++));
        if (c.level) building.Add<UpgradeLevelComponent>(*c.level);
        if (c.max) building.Add<MaxLevelComponent>(*c.max);
        building.Set<FullUpgradedComponent>(c.full);
        EXPECT_EQ(BuildingLevelUIWidget::LevelText(building), c.text);
    }
    // The widget follows the building while the panel is shown.
    BuildingEntity& shown = Building("shown");
    shown.Add<UpgradeLevelComponent>(1);
    shown.Add<MaxLevelComponent>(3);
    eng::GameObject& object = f.Root("Level");
    auto& label = object.AddComponent<eng::Text>();
    auto& widget = object.AddComponent<BuildingLevelUIWidget>();
    widget.Construct(ecs);
    widget.label = &label;
    const BuildingViewModel model("shown", "board");
    // No frame runs between this call and the check, so Initialize itself has to write the first
    // text. The model is passed by pointer and stays alive until the test ends.
    widget.Initialize(&model);
    EXPECT_EQ(label.GetText(), "Lv.1");
    shown.Replace<UpgradeLevelComponent>(3);
    // The label has to change from within the component updates: again no frame is stepped before
    // it is read.
    shown.Set<FullUpgradedComponent>(true);
    EXPECT_EQ(label.GetText(), "Lv.MAX");
    widget.Dispose();
    shown.Replace<UpgradeLevelComponent>(2);
    EXPECT_EQ(label.GetText(), "Lv.MAX");
}

TEST_F(PanelWidgetsTest, ThePowerBarsRiseByTweensAfterTheirQuietTimesAndFallAtOnce) {
    BuildingEntity& building = Building("saw");
    building.Add<UpgradeLevelComponent>(1);
    building.Add<MaxLevelComponent>(3);
    // The needed power is the divisor of the bars' share: 2 free of 10 needed gives 0.2, and 4 of
    // 10 gives 0.4 further down.
    building.Add<UpgradeByPowerComponent>(10);
    building.Add<FreePowerCountComponent>(2);
    eng::GameObject& object = f.Root("Power");
    auto& progress = object.CreateChild("Progress").AddComponent<eng::Slider>();
    auto& pref = object.CreateChild("Pref").AddComponent<eng::Slider>();
    auto& widget = object.AddComponent<UpgradeProcessByPowerUIWidget>();
    widget.Construct(ecs);
    widget.progressSlider = &progress;
    widget.prefSlider = &pref;
    const BuildingViewModel model("saw", "board");
    widget.Initialize(&model);
    // At 60 frames a second this is one full second, long enough for both bars to settle before
    // their timing is measured.
    f.Frames(60);
    EXPECT_NEAR(pref.Value(), 0.2f, 1e-4f);
    EXPECT_NEAR(progress.Value(), 0.2f, 1e-4f);

    building.Replace<FreePowerCountComponent>(4);
    f.Frames(7); // 0.1 s and a frame: pref on its way, progress still waits
    // The bounds lie strictly inside the way from 0.2 to 0.4: above 0.25 the tween has clearly
    // begun, below 0.39 it has not landed yet.
    EXPECT_GT(pref.Value(), 0.25f);
    EXPECT_LT(pref.Value(), 0.39f);
    EXPECT_NEAR(progress.Value(), 0.2f, 1e-4f);
    f.Frames(12); // 0.3 s: pref there, progress starts
    EXPECT_NEAR(pref.Value(), 0.4f, 1e-4f);
    EXPECT_LT(progress.Value(), 0.4f);
    // 7 + 12 + 9 = 28 frames, about 0.47 s after the change, by which time the slower bar has to
    // have arrived as well.
    f.Frames(9);
    EXPECT_NEAR(progress.Value(), 0.4f, 1e-4f);

    // 1 of 10 is a lower share than the 0.4 shown, so this takes the falling path: pref is given
    // two frames, too few for the quiet time a rise waits out.
    building.Replace<FreePowerCountComponent>(1);
    f.Frames(2);
    EXPECT_NEAR(pref.Value(), 0.1f, 1e-4f); // no tween down
    f.Frames(20);
    EXPECT_NEAR(progress.Value(), 0.1f, 1e-4f);

    // At the highest level both bars are full, whatever the share.
    building.Replace<UpgradeLevelComponent>(3);
    // The share is now 0 of 10, so full bars can come just from level 3 matching the maximum of 3.
    // The full flag is not set on this building; the levels alone decide.
    building.Replace<FreePowerCountComponent>(0);
    f.Frames(60);
    EXPECT_NEAR(pref.Value(), 1, 1e-4f);
    EXPECT_NEAR(progress.Value(), 1, 1e-4f);
    // Without the needed power the bars stay where they are.
    building.Remove<UpgradeByPowerComponent>();
    // Back at level 1 the highest-level rule no longer holds the bars at 1. What keeps them there
    // is the missing divisor: 3 free power cannot be turned into a share.
    building.Replace<UpgradeLevelComponent>(1);
    building.Replace<FreePowerCountComponent>(3);
    f.Frames(60);
    EXPECT_NEAR(pref.Value(), 1, 1e-4f);
}

TEST_F(PanelWidgetsTest, TheCarouselSkipsHiddenAndFinishedBuildingsAndWraps) {
    Building("A");
    Building("B", false);
    Building("C");
    // D is visible, unlike B, and drops out for another reason: it is fully upgraded and marked to
    // hide its orders at the highest level. That leaves A and C as possible choices.
    BuildingEntity& done = Building("D");
    done.Add<MaxLevelComponent>(2);
    done.Set<FullUpgradedComponent>(true);
    done.Set<HideOrdersOnMaxLevel>(true);
    const std::vector<std::string> carousel{"A", "B", "C", "D"};
    struct Case {
        std::vector<std::string> carousel;
        int direction;
        std::string from;
        std::optional<std::string> next;
    };
    // Forward from A passes hidden B and gives C; forward from C passes D and wraps to A; backward
    // from A wraps to D, passes it and gives C. Direction 0 from B gives C, so it searches forward
    // when the start itself is hidden. With {"A", "B"} the search comes round to A again, and
    // {"B", "D"} or an empty list gives nothing. An unlisted start enters at the end that fits the
    // direction: A going forward, C going backward, since D is skipped.
    for (const Case& c :
         {Case{carousel, 1, "A", "C"}, Case{carousel, 1, "C", "A"}, Case{carousel, -1, "A", "C"},
          Case{carousel, 0, "B", "C"}, Case{{"A", "B"}, 1, "A", "A"}, Case{{"B", "D"}, 1, "B", std::nullopt},
          Case{{}, 1, "A", std::nullopt}, Case{carousel, 1, "elsewhere", "A"},
          Case{carousel, -1, "elsewhere", "C"}}) {
        EXPECT_EQ(BuildingCarouselWidget::NextCandidate(c.carousel, ecs->contexts, c.direction, c.from),
                  c.next)
            << c.from << " " << c.direction;
    }
}

// One object plays both the generator that the board hands out and the observer side with its
// three conditions. The conditions are public reactive properties, so a test can switch them
// between taps.
class FakeGenerator final : public IGenerator, public IGeneratorObserver {
public:
    [[nodiscard]] const std::string& GeneratorID() const override { return _id; }
    [[nodiscard]] int GeneratorLevel() const override { return 1; }
    // Counts the call and returns a finished task, so the result of a tap can be checked without
    // stepping frames.
    eng::async::Task<> GenerateNew() override {
        ++generated;
        return eng::async::Task<>::Completed();
    }
    void AssignGeneratorWhiteList(GeneratorWhiteList) override {}
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& CanBeGenerated() const override {
        return can;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsEnoughEnergy() const override {
        return energy;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsEnoughItems() const override {
        return items;
    }
    [[nodiscard]] int AvailableItems() const override { return 0; }

    eng::rx::ReactiveProperty<bool> can{true};
    eng::rx::ReactiveProperty<bool> energy{true};
    eng::rx::ReactiveProperty<bool> items{true};
    int generated = 0;

private:
    std::string _id = "GENERATOR_saw";
};

// Answers from public fields that a test may change at any time. The controller and the
// instructions processor are null, so the widgets tested with this board have to manage without
// them.
class FakeBoard final : public IBoard {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& SelectedCell() const override {
        return selected;
    }
    [[nodiscard]] std::shared_ptr<IBoardController> BoardController() const override { return nullptr; }
    [[nodiscard]] std::shared_ptr<IInstructionsProcessor> InstructionsProcessor() const override {
        return nullptr;
    }
    [[nodiscard]] IGenerator* Generator() const override { return generator; }
    [[nodiscard]] const std::string& BoardId() const override { return _id; }
    [[nodiscard]] bool HasEmptyCells() const override { return empty; }

    // -1 stands for no selected cell; 0 and up are cell indices.
    eng::rx::ReactiveProperty<int> selected{-1};
    // Not owned: the test keeps the generator alive for as long as the board hands it out.
    IGenerator* generator = nullptr;
    // The answer of HasEmptyCells: true means that there is room for a new element, not that the
    // board holds nothing.
    bool empty = true;

private:
    std::string _id = "saw-board";
};

// Returns whatever board is set at that moment, null included, so a test can let the board turn up
// after the widgets have started.
class FixedBoardLink final : public BaseBoardLinkProvider {
public:
    [[nodiscard]] IBoard* Board() const override { return board; }
    IBoard* board = nullptr;
};

TEST_F(PanelWidgetsTest, TheGenerateButtonProducesOrSaysWhyNot) {
    EventBusesProvider buses;
    // The static On and OnMain calls below work on these buses, so this has to come before the
    // first subscription.
    UiInputBus::Initialize(buses);
    std::vector<std::string> sent;
    eng::rx::CompositeDisposable listening;
    UiInputBus::On("open-no-energy")
        .Subscribe([&sent](const eng::rx::Unit&) { sent.push_back("no-energy"); })
        .AddTo(listening);
    UiInputBus::OnMain<std::string>("open-reset-generator")
        .Subscribe([&sent](const std::string& id) { sent.push_back("reset " + id); })
        .AddTo(listening);

    FakeGenerator generator;
    FakeBoard board;
    board.generator = &generator;
    eng::GameObject& root = f.Root("Panel");
    auto& link = root.AddComponent<FixedBoardLink>();
    link.board = &board;
    auto& provider = root.AddComponent<BoardGeneratorProvider>();
    provider.boardLinkProvider = &link;
    auto& button = root.AddComponent<GenerateButtonHandler>();
    button.generatorProvider = &provider;
    button.boardProvider = &link;
    // The provider, its link and the board are connected before this call, and two frames pass
    // before the first tap.
    button.Initialize("saw-board");
    f.Frames(2);

    struct Case {
        bool can, energy, items, empty;
        std::vector<std::string> sent;
        int generated;
    };
    // While the generator cannot produce, each shortage sends its own event, energy before items,
    // and both go out when both are short. With neither short the tap is silent. A ready generator
    // on a board without empty cells is silent too; just the last case, with everything true,
    // produces once.
    for (const Case& c : {Case{false, false, false, true, {"no-energy", "reset GENERATOR_saw"}, 0},
                          Case{false, true, false, true, {"reset GENERATOR_saw"}, 0},
                          Case{false, false, true, true, {"no-energy"}, 0},
                          Case{false, true, true, true, {}, 0}, // busy producing
                          Case{true, true, true, false, {}, 0}, // a full board
                          Case{true, true, true, true, {}, 1}}) {
        // Both recorders start afresh for each case, so the expected list and count belong to a
        // single tap.
        sent.clear();
        generator.generated = 0;
        generator.can.SetValue(c.can);
        generator.energy.SetValue(c.energy);
        generator.items.SetValue(c.items);
        board.empty = c.empty;
        button.OnTap();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(generator.generated, c.generated);
    }
    // Ends the subscriptions while sent, which their handlers write to by reference, still exists.
    listening.Dispose();
}

// A generator that restores at once (a period of 0) shows a full countdown at "0s".
TEST(CooldownButtonHandlerTest, TheCountdownFillsAndCountsWholeSeconds) {
    struct Case {
        float left, period, fill;
        std::string text;
    };
    // The fill is the elapsed share, 1 - left / period: 1 - 75.4 / 100 = 0.246 and 1 - 45.9 / 60 =
    // 0.235. The text cuts off instead of rounding: 75.4 s gives "1m", 45.9 s gives "45s" and 0.5
    // s gives "0s". A period of 0 has to be caught before the division, and it overrides the 3
    // seconds left in the text as well.
    for (const Case& c :
         {Case{75.4f, 100, 0.246f, "1m"}, Case{45.9f, 60, 0.235f, "45s"}, Case{0.5f, 60, 0.9917f, "0s"},
          Case{0, 60, 1, "0s"}, Case{3, 0, 1, "0s"}, Case{0, 0, 1, "0s"}}) {
        EXPECT_NEAR(CooldownButtonHandler::Fill(c.left, c.period), c.fill, 1e-3f)
            << c.left << "/" << c.period;
        EXPECT_EQ(CooldownButtonHandler::Text(c.left, c.period), c.text) << c.left;
    }
}

TEST_F(PanelWidgetsTest, TheDebugActionsGiveOnePointOfPowerOrEnergy) {
    BuildingEntity& building = Building("saw");
    Planes_Debug::GiveEnergyHandler handler(ecs, "saw");
    // The building has no power count yet, so the first grant has to create the component with 1;
    // the second raises the existing one to 2.
    handler.GiveFreePower();
    EXPECT_EQ(building.Get<FreePowerCountComponent>().Value, 1);
    handler.GiveFreePower();
    EXPECT_EQ(building.Get<FreePowerCountComponent>().Value, 2);
    handler.GiveFreeEnergy(); // no energy buffer: nothing
    ResourcesBufferEntity& energy = *ecs->contexts.resourcesBuffer.CreateEntity();
    energy.Add<ResourcesBufferKey>("energy-buffer");
    // The same handler that just found no buffer finds it now, so the lookup happens on each call
    // and not at construction.
    handler.GiveFreeEnergy();
    EXPECT_DOUBLE_EQ(energy.Get<ResourcesCountComponent>().Value, 1);
    // The count is fractional, and a grant keeps the fraction: 4.5 + 1 = 5.5.
    energy.Replace<ResourcesCountComponent>(4.5);
    handler.GiveFreeEnergy();
    EXPECT_DOUBLE_EQ(energy.Get<ResourcesCountComponent>().Value, 5.5);
    Planes_Debug::GivePowerHandler(ecs, "nowhere").GiveFreePower(); // no such building: nothing
}

} // namespace

namespace {

TEST_F(PanelWidgetsTest, TheSelectedElementButtonsFollowTheBoardsSelection) {
    FakeBoard board;
    eng::GameObject& root = f.Root("Panel");
    auto& link = root.AddComponent<FixedBoardLink>();
    eng::GameObject& infoObject = root.CreateChild("Info");
    auto& infoButton = infoObject.AddComponent<Button>();
    auto& info = infoObject.AddComponent<GetInformationAboutSelectedMergeElementUIWidget>();
    // The link is connected but its board is still null, so Initialize has to cope with a board
    // that arrives later.
    info._boardLinkProvider = &link;
    info.openInterfaceButton = &infoButton;
    const BuildingViewModel model("saw", "saw-board");
    info.Initialize(&model);
    f.Frames(3); // no board yet: the button waits, disabled
    EXPECT_FALSE(infoButton.Interactable());
    link.board = &board;
    // These frames let the button notice the board. It stays disabled because the board starts
    // with selection -1.
    f.Frames(2);
    EXPECT_FALSE(infoButton.Interactable());
    // From here on no frames are stepped: a selection change has to reach the button within
    // SetValue.
    board.selected.SetValue(4);
    EXPECT_TRUE(infoButton.Interactable());
    board.selected.SetValue(-1);
    EXPECT_FALSE(infoButton.Interactable());
    info.Dispose();
    // Cell 2 would enable the button if the widget were still listening, so staying disabled shows
    // that Dispose ended the subscription.
    board.selected.SetValue(2);
    EXPECT_FALSE(infoButton.Interactable());
}

} // namespace

namespace {

// A panel view's template for the loader tests.
class LoadedView final : public eng::Component {};

TEST(AsyncPrefabLoadHandlerTest, WaitersShareOneViewAFailedLoadGivesNoneAndADisposedLoadLeavesNothing) {
    eng::test::SceneFixture f;
    auto assets =
        std::make_shared<eng::assets::AssetDatabase>(eng::assets::AssetDatabase::DefaultContentRoot());
    // Three frames of delay keep a load under way long enough to look at its intermediate state;
    // the 6-frame waits below are twice that.
    assets->SetLatencyFrames(3);
    // The registry is shared by the whole process, so the name has to be unregistered at the end;
    // the lazy loader's test registers the same one.
    eng::TemplateRegistry::Register("tests/LoadedView",
                                    [](eng::GameObject& root) { root.AddComponent<LoadedView>(); });
    eng::GameObject& parent = f.Root("Planes");
    int injected = 0;
    AsyncPrefabLoadHandler<LoadedView> loader(
        assets, "tests/LoadedView", [&parent] { return &parent; }, [&injected](LoadedView&) { ++injected; });
    // Nobody has asked for the view yet: this loader starts its load on construction, unlike the
    // lazy one below.
    EXPECT_EQ(loader.Status(), LoadOperationStatus::Processing);
    auto first = loader.GetInstance({});
    auto second = loader.GetInstance({});
    EXPECT_FALSE(first.IsCompleted());
    f.Frames(6);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(&first.Result()->gameObject().transform().Parent()->gameObject(), &parent);
    // Two waiters, one injection: the callback runs once per created view, not once per request.
    EXPECT_EQ(injected, 1);
    EXPECT_EQ(loader.Status(), LoadOperationStatus::Succeeded);

    // The parent and injection callbacks are left empty; a load that finds no template has to fail
    // without needing them.
    AsyncPrefabLoadHandler<LoadedView> missing(assets, "tests/Nowhere", {}, {});
    f.Frames(6);
    EXPECT_EQ(missing.Status(), LoadOperationStatus::Failed);
    // A request made after the failure does not wait: it is complete at once, with null.
    auto none = missing.GetInstance({});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);

    {
        AsyncPrefabLoadHandler<LoadedView> dropped(assets, "tests/LoadedView", [&parent] { return &parent; },
                                                   {});
        // Disposed while its load is still under way. The status has to end at None, not Failed,
        // and a late result must not leave a child under the parent.
        dropped.Dispose();
        f.Frames(6);
        EXPECT_EQ(dropped.Status(), LoadOperationStatus::None);
    }
    f.Frames(1);
    EXPECT_EQ(parent.ChildCount(), 1u); // only the first loader's view is left
    eng::TemplateRegistry::Unregister("tests/LoadedView");
}

TEST(LazyPrefabLoadHandlerTest, LoadsOnTheFirstCallAndACancelledCallLeavesItIdleForTheNext) {
    eng::test::SceneFixture f;
    auto assets =
        std::make_shared<eng::assets::AssetDatabase>(eng::assets::AssetDatabase::DefaultContentRoot());
    assets->SetLatencyFrames(3);
    eng::TemplateRegistry::Register("tests/LoadedView",
                                    [](eng::GameObject& root) { root.AddComponent<LoadedView>(); });
    eng::GameObject& parent = f.Root("Planes");
    int injected = 0;
    LazyPrefabLoadHandler<LoadedView> loader(
        assets, "tests/LoadedView", [&parent] { return &parent; }, [&injected](LoadedView&) { ++injected; });
    // Twice the load's delay, so a load begun by the constructor would have shown itself by now.
    f.Frames(6);
    EXPECT_EQ(loader.Status(), LoadOperationStatus::None) << "nothing loads before it is asked for";
    EXPECT_EQ(parent.ChildCount(), 0u);

    // A call cancelled while its load runs: the object goes back, the loader is idle again.
    eng::async::CancellationTokenSource cancel;
    auto abandoned = loader.GetInstance(cancel.Token());
    EXPECT_EQ(loader.Status(), LoadOperationStatus::Processing);
    // The load needs three frames and none has run, so the cancellation hits it halfway. The
    // waiting task still completes, with null, and the view is not injected.
    cancel.Cancel();
    f.Frames(6);
    ASSERT_TRUE(abandoned.IsCompleted());
    EXPECT_EQ(abandoned.Result(), nullptr);
    EXPECT_EQ(loader.Status(), LoadOperationStatus::None);
    EXPECT_EQ(injected, 0);

    // The next call loads; one made meanwhile waits for it and gets the same view.
    auto first = loader.GetInstance({});
    // Made while the first call's load is running, it has to join that load; a second one would
    // push injected to 2.
    auto second = loader.GetInstance({});
    f.Frames(6);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(injected, 1);
    EXPECT_EQ(loader.Status(), LoadOperationStatus::Succeeded);
    // Once the view exists, a call is answered without stepping a frame and gives the same
    // pointer.
    auto again = loader.GetInstance({});
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), first.Result());
    f.Frames(1);
    // One child after two loads: the cancelled attempt left no object behind.
    EXPECT_EQ(parent.ChildCount(), 1u);

    // A missing template fails for good; a disposed loader gives none and loads nothing.
    LazyPrefabLoadHandler<LoadedView> missing(assets, "tests/Nowhere", {}, {});
    // The lazy loader needs this call to discover the missing template, so the failure shows up
    // after the frames and not before.
    auto none = missing.GetInstance({});
    f.Frames(6);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_EQ(missing.Status(), LoadOperationStatus::Failed);
    LazyPrefabLoadHandler<LoadedView> disposed(assets, "tests/LoadedView", [&parent] { return &parent; }, {});
    disposed.Dispose();
    // Completes at once with null, since a disposed loader starts no load. The frames that follow
    // would bring a late view to light, and the child count stays at 1.
    auto nothing = disposed.GetInstance({});
    ASSERT_TRUE(nothing.IsCompleted());
    EXPECT_EQ(nothing.Result(), nullptr);
    f.Frames(6);
    EXPECT_EQ(parent.ChildCount(), 1u);
    eng::TemplateRegistry::Unregister("tests/LoadedView");
}

} // namespace
