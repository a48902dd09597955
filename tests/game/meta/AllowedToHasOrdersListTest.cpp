// The buildings that get no orders, judged on a location's entity world as its flags change: not
// open, fully upgraded, already allowed to upgrade, and hostel chains sharing one board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/meta/allowance/AllowedToHasOrdersListProvider.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

using Keys = std::vector<std::string>;

// Drives a provider that is initialised before a test adds its buildings, so the tests see how it
// reacts to changes. The list is read straight after a flag is set, with no frame run in between:
// the provider has to update within the change itself. Lists compare as ordered vectors, so the
// order of entry counts too.
class AllowedToHasOrdersListTest : public ::testing::Test {
protected:
    void SetUp() override { provider->Initialize(); }

    BuildingEntity& Building(const std::string& key, bool open, const std::string& board = "",
                             const std::string& follows = "") {
        BuildingEntity& building = *ecs->Contexts().building.CreateEntity();
        building.Add<KeyComponent>(key);
        if (!board.empty()) building.Add<BoardKeyComponent>(board);
        if (!follows.empty()) building.Add<BuildingOrderReferenceComponent>(follows);
        // Buildings made here stand at level 1 of 3. The tests leave these numbers alone and set
        // FullUpgradedComponent by hand to represent the last level.
        building.Add<UpgradeLevelComponent>(1);
        building.Add<MaxLevelComponent>(3);
        // Set after the other components, so the building already has its key, board and levels
        // when its visibility changes under the initialised provider.
        building.Set<Visible>(open);
        return building;
    }
    [[nodiscard]] Keys Listed() const { return provider->BuildingKeys().Items(); }

    eng::test::SceneFixture scene;
    std::shared_ptr<EcsContext> ecs =
        std::make_shared<EcsContext>(std::make_shared<eng::MemoryStorage>(), nullptr);
    std::shared_ptr<AllowedToHasOrdersListProvider> provider =
        std::make_shared<AllowedToHasOrdersListProvider>(ecs);
};

} // namespace

TEST_F(AllowedToHasOrdersListTest, AHiddenBuildingIsListedAndLeavesTheListWhenBuilt) {
    BuildingEntity& saws = Building("saws", false);
    EXPECT_EQ(Listed(), (Keys{"saws"}));
    saws.Set<AllowedUpgrade>(true);
    saws.Set<AllowedUpgrade>(false);
    EXPECT_EQ(Listed(), (Keys{"saws"})) << "listed once, whatever its upgrade flag";
    saws.Set<Visible>(true);
    EXPECT_TRUE(Listed().empty()) << "a building that is built is judged again at once";
}

TEST_F(AllowedToHasOrdersListTest, AnOpenBuildingIsListedWhileItsUpgradeIsAllowedOrItIsAtItsLastLevel) {
    BuildingEntity& kitchen = Building("kitchen", true);
    EXPECT_TRUE(Listed().empty());
    kitchen.Set<AllowedUpgrade>(true);
    EXPECT_EQ(Listed(), (Keys{"kitchen"}));
    kitchen.Set<AllowedUpgrade>(false);
    EXPECT_TRUE(Listed().empty());
    kitchen.Set<FullUpgradedComponent>(true);
    EXPECT_EQ(Listed(), (Keys{"kitchen"}))
        << "a building that reaches its last level is judged again at once";
    // Clearing AllowedUpgrade took the kitchen off the list above; with the full upgrade set, the
    // same toggle must leave it there.
    kitchen.Set<AllowedUpgrade>(true);
    kitchen.Set<AllowedUpgrade>(false);
    EXPECT_EQ(Listed(), (Keys{"kitchen"})) << "fully upgraded: listed whatever AllowedUpgrade says";
}

TEST_F(AllowedToHasOrdersListTest, AHostelChainIsJudgedByItsLastOpenMemberUnderItsFirstKey) {
    BuildingEntity& h1 = Building("h1", true, "hostel-board");
    BuildingEntity& h2 = Building("h2", true, "hostel-board", "h1");
    // h2 and h3 both point to h1. h3 is hidden, so h2 is the last open member of the chain.
    BuildingEntity& h3 = Building("h3", false, "hostel-board", "h1");
    EXPECT_EQ(Listed(), (Keys{"h3"})) << "a hidden member lists its own key";
    h2.Set<AllowedUpgrade>(true);
    EXPECT_EQ(Listed(), (Keys{"h3", "h1"})) << "the chain is listed under its first building";
    // h2 still allows its upgrade at this point. The entry goes all the same, because the latest
    // change came from h1 and h1's own flag is now false.
    h1.Set<AllowedUpgrade>(true);
    h1.Set<AllowedUpgrade>(false);
    EXPECT_EQ(Listed(), (Keys{"h3"})) << "h1 judges the chain by h2, with its own flag";
    h2.Set<AllowedUpgrade>(false);
    EXPECT_EQ(Listed(), (Keys{"h3"}));
    // With its open follower fully upgraded the chain is h1 alone, judged by h1 itself.
    h2.Set<FullUpgradedComponent>(true);
    EXPECT_EQ(Listed(), (Keys{"h3"}));
    h1.Set<FullUpgradedComponent>(true);
    // h3 entered first and stayed, so the chain's key comes behind it.
    EXPECT_EQ(Listed(), (Keys{"h3", "h1"}));
    static_cast<void>(h3);
}

TEST_F(AllowedToHasOrdersListTest, BuildingsThatExistBeforeTheListStartsAreJudged) {
    auto early = std::make_shared<AllowedToHasOrdersListProvider>(ecs);
    // The provider exists but is not yet initialised when the building is created, so Initialize
    // has to look over the entities already there.
    Building("outpost", false);
    early->Initialize();
    EXPECT_EQ(early->BuildingKeys().Items(), (Keys{"outpost"}));
    // Dispose empties the list, and the provider object is still there to be read afterwards.
    early->Dispose();
    EXPECT_TRUE(early->BuildingKeys().Items().empty());
}
