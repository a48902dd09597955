/*
 * Checks the record of elements a player has already seen, kept per board as a JSON list in
 * storage. The tests write ids through one object and then look at its cached set, the stored text
 * and the write counts, or start from text placed in storage beforehand. A location's set is
 * joined from the boards its buildings name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/board/model/AlreadyViewedElements.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Makes a location with one building per board id, in the order given; repeated and empty ids are
// kept.
std::shared_ptr<const LocationConfig> LocationWithBoards(std::initializer_list<const char*> boards) {
    auto buildings = std::make_shared<BuildingsConfig>();
    int index = 0;
    for (const char* board : boards) {
        BuildingsStateConfig building;
        building.index = index++;
        // The index has already moved on, so the first building has index 0 and the id
        // "building-1".
        building._id = "building-" + std::to_string(index);
        building._boardId = board;
        buildings->_buildings.push_back(building);
    }
    auto config = std::make_shared<LocationConfig>();
    config->locationId = "location-1";
    config->locationState = AssetRef<BuildingsConfig>(buildings);
    return config;
}

} // namespace

TEST(AlreadyViewedElementsTest, ANewIdIsWrittenOnceAndShowsInTheBoardsSet) {
    auto storage = std::make_shared<game::test::CountingStorage>();
    AlreadyViewedElements viewed(storage, LocationWithBoards({"b1"}));
    // Held as a reference across the later calls, so the new ids must appear in this very set.
    const std::set<std::string>& set = viewed.OpenedElementsForBoard("b1");
    EXPECT_TRUE(set.empty());

    viewed.OpenedElementsForBoard("b1", "KVL_log_1");
    viewed.OpenedElementsForBoard("b1", "KVL_log_1");
    viewed.OpenedElementsForBoard("b1", "KVL_log_2");
    EXPECT_EQ(set, (std::set<std::string>{"KVL_log_1", "KVL_log_2"})) << "the cached set itself";
    // Three calls but two different ids: the repeated one causes neither a write nor a flush.
    EXPECT_EQ(storage->Writes("_board_element_opened_b1"), 2);
    EXPECT_EQ(storage->FlushCount(), 2u);
    EXPECT_EQ(storage->GetString("_board_element_opened_b1"), R"(["KVL_log_1","KVL_log_2"])");

    // A second object has no cached set and must read the stored text.
    AlreadyViewedElements reloaded(storage, LocationWithBoards({"b1"}));
    EXPECT_EQ(reloaded.OpenedElementsForBoard("b1"), set);
}

TEST(AlreadyViewedElementsTest, AnUnreadableEntryIsAnEmptySetThatTheNextIdOverwrites) {
    auto storage = std::make_shared<game::test::CountingStorage>();
    storage->SetString("_board_element_opened_b1", "{not json");
    AlreadyViewedElements viewed(storage, LocationWithBoards({"b1"}));
    eng::test::LogCapture log;
    EXPECT_TRUE(viewed.OpenedElementsForBoard("b1").empty());
    EXPECT_EQ(log.Warnings(), 1u);
    viewed.OpenedElementsForBoard("b1", "KVL_log_1");
    EXPECT_EQ(storage->GetString("_board_element_opened_b1"), R"(["KVL_log_1"])");
}

TEST(AlreadyViewedElementsTest, TheLocationSetJoinsTheBoardsOfItsBuildingsWhateverKeyIsPassed) {
    auto storage = std::make_shared<game::test::CountingStorage>();
    storage->SetString("_board_element_opened_b2", R"(["KVL_fish_1"])");
    storage->SetString("_board_element_opened_other", R"(["KVL_stray"])");
    // b1 is named twice and one building has no board; neither may disturb the joined set. The
    // board "other" belongs to no building, so KVL_stray stays out.
    AlreadyViewedElements viewed(storage, LocationWithBoards({"b1", "b2", "b1", ""}));
    viewed.OpenedElementsForBoard("b1", "KVL_log_1");
    const std::set<std::string> expected{"KVL_log_1", "KVL_fish_1"};
    EXPECT_EQ(viewed.OpenedElementsForLocation("location-1"), expected);
    // An id that is not this location's gives the same set.
    EXPECT_EQ(viewed.OpenedElementsForLocation("location-9"), expected);
}
