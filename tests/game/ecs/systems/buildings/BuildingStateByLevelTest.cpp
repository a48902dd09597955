// A building's state follows its level: recipes and visibility of its manufacturers, the furnace's
// recipe by burn mode, the upgrade price, the upgrade flags, the pooling of free power on a board,
// and the level on the scene side (views, level handler, board). On a location world, with
// recording views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingViews.h"

using namespace game;

namespace {

// Only the duration is set. The tests use it as a mark that tells which recipe reached a
// manufacturer.
ActualResourceProcessConfig Recipe(float seconds) {
    ActualResourceProcessConfig recipe;
    recipe.processTime = seconds;
    return recipe;
}

// A manufacture building of three levels: level 0 adds worker w1, level 1 adds w2 and the thing
// "stack", level 2 removes "stack"; recipes of 1, 2 and 3 seconds, power 3, 5 and 8, prices 40, 60, 80.
std::shared_ptr<SimpleManufactureConfig> Mill() {
    auto config = std::make_shared<SimpleManufactureConfig>();
    config->name = "Mill";
    config->title = "mill";
    config->workerIds = {"w1", "w2"};
    config->things = {"stack"};
    // Indexed by level, and the effect adds up: at level 1 the available elements are w1, w2 and
    // "stack", at level 2 only w1 and w2 remain.
    const std::vector<std::vector<std::string>> adds = {{"w1"}, {"w2", "stack"}, {}};
    const std::vector<std::vector<std::string>> removes = {{}, {}, {"stack"}};
    const int power[] = {3, 5, 8};
    for (int level = 0; level < 3; ++level) {
        const std::string key = "mill-" + std::to_string(level);
        config->upgradeStates.push_back({key});
        SimpleManufactureConfig::LevelUpgradeInfo info;
        info.stateKey = key;
        info.upgradePower = power[level];
        info.state = Recipe(static_cast<float>(level + 1));
        info.addElements = adds[static_cast<size_t>(level)];
        info.removeElements = removes[static_cast<size_t>(level)];
        // Gives 40 for level 0, 60 for level 1 and 80 for level 2.
        info.upgradeInfo = {"gr_wood", 40 + 20 * level};
        config->upgrades.push_back(info);
    }
    return config;
}

// A furnace of one level with a disabled and a Mode1 recipe and no Mode2 one.
std::shared_ptr<FurnaceStateConfig> Fire() {
    auto config = std::make_shared<FurnaceStateConfig>();
    config->name = "Fire";
    config->title = "fire";
    config->workerIds = {"stoker"};
    config->upgradeStates.push_back({0, "fire-0"});
    FurnaceStateConfig::LevelUpgradeInfo info;
    info.stateKey = "fire-0";
    info.upgradePower = 4;
    // The durations differ, 10 for the disabled recipe and 20 for Mode1, so a test can see which
    // mode was applied. Mode2 is left unset on purpose, for the case of a missing recipe.
    info.disabledState = Recipe(10);
    info.mode1Config = Recipe(20);
    info.temperatures = AssetRef<TemperatureConfigSO>(std::make_shared<TemperatureConfigSO>());
    config->upgrades.push_back(info);
    return config;
}

// A location world with short helpers that add linked entities to it. Buildings and workers are
// joined by key text and not by pointer, so the key given to Worker must equal the one given to
// Building.
struct World {
    BuildingEntity& Building(const std::string& key, int level, int max, bool visible = true) {
        // Called for each building, but the location is created only when there is none yet, so a
        // test can add several buildings to the same location.
        w.Initialize();
        if (!w.Location()) w.CreateLocation();
        BuildingEntity& b = *w.c.building.CreateEntity();
        b.Add<KeyComponent>(key);
        b.Add<MaxLevelComponent>(max);
        b.Add<UpgradeLevelComponent>(level);
        // Visible stands for being built in these tests, so passing false gives a building that is
        // still unbuilt.
        b.Set<Visible>(visible);
        return b;
    }
    ResourceManufacturerEntity& Worker(const std::string& key, const std::string& building) {
        ResourceManufacturerEntity& m = *w.c.resourceManufacturer.CreateEntity();
        m.Add<KeyComponent>(key);
        m.Add<BuildReferenceComponent>(building);
        return m;
    }
    // The cycle seconds of the recipe in force (the manufacture features apply a given one in the
    // same frame).
    static float RecipeOf(const ResourceManufacturerEntity& m) {
        // A config that is still waiting wins over the duration already taken over, because it is
        // the newer of the two. A result of -1 means that neither is there, which no recipe in
        // these tests can give.
        if (m.Has<ActualWorkConfigComponent>()) return m.Get<ActualWorkConfigComponent>().Value->processTime;
        return m.Has<ManufactureResourcesInfoComponent>()
                   ? m.Get<ManufactureResourcesInfoComponent>().ExecuteDuration
                   : -1;
    }

    test::LocationWorld w;
    test::Journal journal;
};

// Needs a frame to have run first, since the price component is filled in by the systems and not
// by the test.
int Price(const BuildingEntity& b) { return b.Get<UpgradeDataComponent>().Value->resourceCount; }

} // namespace

TEST(BuildingStateByLevelTest, ALevelGivesItsRecipeToEveryManufacturerAndShowsTheOnesItMakesAvailable) {
    World t;
    BuildingEntity& mill = t.Building("mill", 0, 2);
    mill.Add<SimpleManufactureConfigComponent>(Mill());
    mill.Add<FreePowerCountComponent>(100); // enough for every step
    ResourceManufacturerEntity& w1 = t.Worker("w1", "mill");
    ResourceManufacturerEntity& w2 = t.Worker("w2", "mill");
    ThingEntity& stack = *t.w.c.thing.CreateEntity();
    stack.Add<KeyComponent>("stack");
    stack.Add<BuildReferenceComponent>("mill");
    t.w.Frame(0);
    EXPECT_EQ(World::RecipeOf(w1), 1);
    EXPECT_EQ(World::RecipeOf(w2), 1) << "hidden manufacturers get the recipe too";
    EXPECT_TRUE(w1.Is<Visible>());
    EXPECT_FALSE(w2.Is<Visible>());
    // The thing belongs to level 1, so it stays hidden while the mill is at level 0.
    EXPECT_FALSE(stack.Is<Visible>());

    t.w.RequestUpgrade("mill", true, +1);
    t.w.Frame(0);
    EXPECT_EQ(World::RecipeOf(w1), 2);
    EXPECT_EQ(World::RecipeOf(w2), 2);
    EXPECT_TRUE(w2.Is<Visible>()) << "in the frame of the upgrade";
    EXPECT_TRUE(stack.Is<Visible>());

    t.w.RequestUpgrade("mill", true, +1); // level 2 removes the thing again
    t.w.Frame(0);
    EXPECT_FALSE(stack.Is<Visible>());
    // Going back to level 1 shows the thing again, so visibility follows from the level reached
    // and is not just switched by the last upgrade.
    t.w.RequestUpgrade("mill", true, -1);
    t.w.Frame(0);
    EXPECT_TRUE(stack.Is<Visible>());
}

TEST(BuildingStateByLevelTest, TheFurnaceFollowsItsChosenBurnMode) {
    // Declared before the world, so it also outlives it and catches what is logged in between.
    eng::test::LogCapture log;
    World t;
    BuildingEntity& fire = t.Building("fire", 0, 0);
    fire.Set<FurnaceComponent>(true);
    fire.Add<FurnaceStateConfigComponent>(Fire());
    // As after a load: the saved mode chosen, the actual one not yet.
    fire.Add<ActualBurnModeComponent>(FurnaceMode::None);
    // The chosen mode differs from the actual one, and the next frame has to bring them together.
    fire.Add<FurnaceBurnModeComponent>(FurnaceMode::Mode1);
    ResourceManufacturerEntity& stoker = t.Worker("stoker", "fire");
    auto provider = t.w.container.Resolve<IFurnaceModeProvider>();
    t.w.Frame(0);
    EXPECT_EQ(World::RecipeOf(stoker), 20);
    EXPECT_EQ(fire.Get<ActualBurnModeComponent>().Value, FurnaceMode::Mode1);
    // The mode is copied to three places, the building, the location and the provider, and all
    // three have to agree after one frame.
    EXPECT_EQ(t.w.Location()->Get<ActualBurnModeComponent>().Value, FurnaceMode::Mode1);
    EXPECT_EQ(provider->Mode("fire")->Value(), FurnaceMode::Mode1);
    EXPECT_TRUE(t.w.Location()->Has<TemperatureConfigComponent>());

    fire.Replace<FurnaceBurnModeComponent>(FurnaceMode::None);
    t.w.Frame(0);
    // None is a mode with a recipe of its own, the disabled one of 10 seconds, and does not mean
    // that the recipe is taken away.
    EXPECT_EQ(World::RecipeOf(stoker), 10);
    EXPECT_EQ(fire.Get<ActualBurnModeComponent>().Value, FurnaceMode::None);
    EXPECT_EQ(t.w.Location()->Get<ActualBurnModeComponent>().Value, FurnaceMode::None);
    EXPECT_EQ(provider->Mode("fire")->Value(), FurnaceMode::None);
    // Checked before the missing mode is chosen below, which logs an error on purpose.
    EXPECT_EQ(log.Errors(), 0u);

    // A mode the level has no recipe for: the configuration says so and the recipe stays.
    fire.Replace<FurnaceBurnModeComponent>(FurnaceMode::Mode2);
    t.w.Frame(0);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Empty config for level 0 & mode Mode2 on Fire"));
    // The 10 is the recipe left from None: a failed lookup must not clear or replace what is in
    // force.
    EXPECT_EQ(World::RecipeOf(stoker), 10);
}

TEST(BuildingStateByLevelTest, ThePriceIsTheOneOfTheLevelsEntryAndFollowsTheLevel) {
    World t;
    BuildingEntity& mill = t.Building("mill", 0, 2);
    mill.Add<SimpleManufactureConfigComponent>(Mill());
    mill.Add<FreePowerCountComponent>(100); // enough for every step
    t.w.Frame(0);
    EXPECT_EQ(Price(mill), 40);
    EXPECT_EQ(mill.Get<UpgradeDataComponent>().Value->resourceKey, "gr_wood");
    // Level 1 is priced from its own entry, 60, and the request of -1 further down brings back the
    // 40 of level 0.
    t.w.RequestUpgrade("mill", true, +1);
    t.w.Frame(0);
    EXPECT_EQ(Price(mill), 60) << "in the frame of the upgrade";
    t.w.RequestUpgrade("mill", true, -1);
    t.w.Frame(0);
    EXPECT_EQ(Price(mill), 40);
}

TEST(BuildingStateByLevelTest, TheHostelsOfTheFirstLocationArePricedAndShowTheirBedsByLevel) {
    eng::assets::AssetDatabase assets;
    World t;
    // Uses the real configuration of the location. Most expected values below are read from that
    // same configuration, so changing its prices or powers does not break the test.
    t.w.Start(ConfigLoader::Load<LocationConfig>(assets, "location-1/LocationConfig"));
    const std::string shelter = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
    BuildingEntity& hostel = *t.w.Building(shelter);
    const SimpleHostelConfig& config = *hostel.Get<SimpleHostelConfigComponent>().Value;
    EXPECT_EQ(Price(hostel), config.GetLevelConfig(0)->upgradeInfo.resourceCount);
    // Counts afresh at each call, over the beds whose build reference is this hostel's key, so
    // beds of other hostels are left out.
    const auto visibleBeds = [&] {
        int count = 0;
        for (const BedEntity* bed : GetEntitiesWithBuildReference(t.w.c.bed, shelter))
            count += bed->Is<Visible>() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(visibleBeds(), static_cast<int>(config.AvailableItems(0).size()));
    // Gives exactly the power that level 0 asks for. The frame after it lets the flags that depend
    // on power catch up before the upgrade is requested.
    hostel.Replace<FreePowerCountComponent>(config.GetLevelPower(0));
    t.w.Frame(0);
    t.w.RequestUpgrade(shelter, true, +1);
    t.w.Frame(0);
    EXPECT_EQ(hostel.Get<UpgradeLevelComponent>().Index, 1);
    EXPECT_EQ(Price(hostel), config.GetLevelConfig(1)->upgradeInfo.resourceCount);
    EXPECT_EQ(hostel.Get<UpgradeByPowerComponent>().Value, config.GetLevelPower(1));
    // A fixed number, unlike the checks above: if the configuration shows a different set of beds
    // at level 1, this line has to change too.
    EXPECT_EQ(visibleBeds(), 4);
}

TEST(BuildingStateByLevelTest, FlagsFollowPowerAndLevel) {
    World t;
    BuildingEntity& mill = t.Building("mill", 1, 2);
    mill.Add<SimpleManufactureConfigComponent>(Mill());
    // Level 1 of the mill asks for 5, so 3 is too little and the flags stay down.
    mill.Add<FreePowerCountComponent>(3);
    auto view = std::make_shared<test::RecordingBuildView>(t.journal, "mill");
    mill.Add<BuildingViewComponent>(view);
    t.w.Frame(0);
    EXPECT_EQ(mill.Get<UpgradeByPowerComponent>().Value, 5);
    EXPECT_FALSE(mill.Is<ReadyForUpgradeComponent>());
    EXPECT_FALSE(mill.Is<AllowedUpgrade>());
    EXPECT_FALSE(mill.Is<FullUpgradedComponent>());

    // Linking the view made entries of its own in the first frame. They are dropped so that the
    // comparison below sees only the effect of the new power.
    t.journal.clear();
    // Exactly the amount asked for is enough: 5 free against 5 needed.
    mill.Replace<FreePowerCountComponent>(5);
    t.w.Frame(0);
    EXPECT_TRUE(mill.Is<ReadyForUpgradeComponent>());
    EXPECT_TRUE(mill.Is<AllowedUpgrade>()) << "in the same frame";
    EXPECT_EQ(t.journal, test::Journal{"mill ready 1 yes"});

    t.w.RequestUpgrade("mill", true, +1); // to the maximum
    t.w.Frame(0);
    EXPECT_TRUE(mill.Is<FullUpgradedComponent>());
    // The upgrade used up the 5 that were free. At level 2, the maximum, the building is no longer
    // ready for an upgrade.
    EXPECT_EQ(mill.Get<FreePowerCountComponent>().Value, 0);
    EXPECT_FALSE(mill.Is<ReadyForUpgradeComponent>());
    EXPECT_FALSE(mill.Is<AllowedUpgrade>());

    // A level the configuration has no entry for asks for more power than there is.
    BuildingEntity& odd = t.Building("odd", 5, 9);
    odd.Add<SimpleManufactureConfigComponent>(Mill());
    t.w.Frame(0);
    // The largest 32-bit signed number. The configuration has entries for levels 0 to 2 only, so
    // at level 5 no smaller amount of power can be enough.
    EXPECT_EQ(odd.Get<UpgradeByPowerComponent>().Value, 2147483647);
}

TEST(BuildingStateByLevelTest, PowerOfAFullyUpgradedBuildingGoesToTheFirstBuiltBuildingOfItsBoard) {
    struct Case {
        const char* name;
        bool secondBuilt;
        bool secondFull;
        bool thirdFull;
        std::vector<int> powerAfter;
    };
    // Building 0 is fully upgraded and starts with 4. In the second row building 1 is not visible,
    // so the power passes on to building 2. In the third row all of them are full and the 4 stays
    // where it was.
    const std::vector<Case> cases = {
        {"the first other building takes it all", true, false, false, {0, 4, 0}},
        {"an unbuilt building is passed over", false, false, false, {0, 0, 4}},
        {"nobody can take it: it stays", true, true, true, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World t;
        std::vector<BuildingEntity*> board;
        for (int i = 0; i < 3; ++i) {
            // Full means level 2 with a maximum of 2; the other buildings stand at level 1 and can
            // still take power.
            const bool full = i == 0 || (i == 1 && c.secondFull) || (i == 2 && c.thirdFull);
            BuildingEntity& b = t.Building("b" + std::to_string(i), full ? 2 : 1, 2, i != 1 || c.secondBuilt);
            b.Add<BoardKeyComponent>("board");
            b.Add<FreePowerCountComponent>(i == 0 ? 4 : 0);
            board.push_back(&b);
        }
        t.w.Frame(0);
        // A second frame shows that the result is stable: power that has moved once does not
        // wander on or come back.
        t.w.Frame(0);
        std::vector<int> power;
        for (const BuildingEntity* b : board)
            power.push_back(b->Get<FreePowerCountComponent>().Value);
        EXPECT_EQ(power, c.powerAfter);
    }
}

TEST(BuildingStateByLevelTest, PowerWaitingOnABoardMovesWhenABuildingOfItIsBuilt) {
    World t;
    BuildingEntity& full = t.Building("full", 2, 2);
    full.Add<BoardKeyComponent>("board");
    full.Add<FreePowerCountComponent>(4);
    BuildingEntity& unbuilt = t.Building("unbuilt", 0, 2, false);
    unbuilt.Add<BoardKeyComponent>("board");
    // Several frames without a taker must not lose or reduce the waiting 4.
    t.w.Frames(3, 0);
    EXPECT_EQ(full.Get<FreePowerCountComponent>().Value, 4);

    int replaced = 0;
    // Connected only after the first frames, so it counts just the replacements of free power made
    // while nothing can move.
    auto watch = full.OnComponentReplaced().Connect([&](eng::ecs::Entity&, int index, void*, void*) {
        if (index == BuildingComponentsLookup::FreePowerCount) ++replaced;
    });
    t.w.Frames(3, 0);
    EXPECT_EQ(replaced, 0) << "nothing moves, nothing is touched";

    // Making the building visible is enough to start the move; its level and the power on the
    // board are as before.
    unbuilt.Set<Visible>(true);
    t.w.Frame(0);
    EXPECT_EQ(full.Get<FreePowerCountComponent>().Value, 0);
    EXPECT_EQ(unbuilt.Get<FreePowerCountComponent>().Value, 4);
}

TEST(BuildingStateByLevelTest, TheLevelReachesTheLevelHandlerAndTheBoard) {
    World t;
    BoardConfigSerializable saved;
    saved.BoardId = "board";
    saved.Columns = 2;
    saved.Lines = 2;
    // The board has to be known before the frame runs, so that the level has a place to go.
    t.w.boards->Add(saved);
    BuildingEntity& mill = t.Building("mill", 1, 4);
    mill.Add<BoardKeyComponent>("board");
    auto handler = std::make_shared<test::RecordingLevelHandler>();
    mill.Add<LevelHandlerComponent>(handler);
    t.w.Frame(0);
    // The handler gets both the level and the maximum in the frame after it is linked, without an
    // upgrade being made.
    EXPECT_EQ(handler->Level().Value(), 1);
    EXPECT_EQ(handler->MaxLevel().Value(), 4);

    t.w.RequestUpgrade("mill", true, +1);
    t.w.Frame(0);
    EXPECT_EQ(handler->Level().Value(), 2);
    EXPECT_EQ(t.w.boards->Level("board"), 2);
    // Only the level is written to the saved board, which keeps its 2 columns.
    EXPECT_EQ(t.w.boards->LoadBoard("board")->Value()->Columns(), 2) << "the rest of the board is kept";

    // Two buildings of one board linked in that order: the board takes the level of the last.
    BuildingEntity& high = t.Building("high", 3, 4);
    BuildingEntity& low = t.Building("low", 1, 4);
    high.Add<BoardKeyComponent>("board");
    low.Add<BoardKeyComponent>("board");
    // These two lines decide the outcome: the handler of the level 3 building is linked first and
    // that of the level 1 building second, so the board ends at 1. It takes neither the highest
    // level nor the 2 it had.
    high.Add<LevelHandlerComponent>(std::make_shared<test::RecordingLevelHandler>());
    low.Add<LevelHandlerComponent>(std::make_shared<test::RecordingLevelHandler>());
    t.w.Frame(0);
    EXPECT_EQ(t.w.boards->Level("board"), 1);
}

TEST(BuildingStateByLevelTest, ViewsShowWhatIsVisibleWhenTheyAreLinkedAndWhenTheFlagChanges) {
    World t;
    BuildingEntity& mill = t.Building("mill", 2, 4, false);
    BedEntity& bed = *t.w.c.bed.CreateEntity();
    bed.Add<KeyComponent>("bed");
    bed.Set<Visible>(true);
    t.w.Frame(0);
    // Both entities already have a visibility, but without views there is nobody to tell, and the
    // change must not be lost: it is shown once the views are linked below.
    EXPECT_TRUE(t.journal.empty()) << "nothing is linked yet";

    mill.Add<BuildingViewComponent>(std::make_shared<test::RecordingBuildView>(t.journal, "mill"));
    bed.Add<BedViewComponent>(std::make_shared<test::RecordingBedView>(t.journal, "bed"));
    t.w.Frame(0);
    // A newly linked view is brought to the present state. The hidden building closes with "now",
    // and the visible bed opens.
    EXPECT_EQ(t.journal, (test::Journal{"mill close now", "bed open"}));

    t.journal.clear();
    mill.Set<Visible>(true);
    bed.Set<Visible>(false);
    t.w.Frame(0);
    // Opening the building also sends its upgrade state, level 2 and not ready, while the bed
    // reports just its closing.
    EXPECT_EQ(t.journal, (test::Journal{"mill open", "mill ready 2 no", "bed close"}));
}
