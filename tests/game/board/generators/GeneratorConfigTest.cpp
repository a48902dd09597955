/*
 * Checks how a generator turns the chances of its objects into a list of tickets and draws an
 * element id from it. Each ticket holds the index of an object, so an object's share of the list
 * is its share of the draws. The tests queue the random numbers, which makes each draw
 * predictable. The last test takes a designer's generator through its serializable form to JSON
 * and back, and expects the same text when it is saved again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::MakeElement;

namespace {

// Element i is named "e" plus i, so ticket value i leads to the id KVL_e followed by i. Levels 0
// and 1 are fixed.
GeneratorConfigDto Generator(const std::vector<float>& chances) {
    std::vector<GeneratorsObjectDto> objects;
    for (size_t i = 0; i < chances.size(); ++i)
        objects.push_back({MakeElement("e" + std::to_string(i))->ToDto(), chances[i]});
    return GeneratorConfigDto("GENERATOR_g", std::move(objects), {{5, 60}, {8, 30}});
}

} // namespace

TEST(GeneratorConfigTest, EachObjectGetsFloorOfTenTimesItsChanceInTickets) {
    struct Case {
        std::vector<float> chances;
        std::vector<int> tickets;
    };
    // 0.25 gives floor(2.5) = 2 tickets, and 0.05 and 0.09 give none. The product has to be a
    // float: 0.7f * 10 rounds to 7 there, while in double it stays just under 7 and floors to 6. A
    // negative chance adds nothing, but the object keeps its index, so the next one's ticket is 1.
    const Case cases[] = {
        {{0.5f, 0.3f, 0.2f}, {0, 0, 0, 0, 0, 1, 1, 1, 2, 2}},
        {{0.7f, 0.3f}, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {{0.25f}, {0, 0}},
        {{0.05f, 0.09f}, {}},
        {{-1.0f, 0.1f}, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generator(c.chances).Tickets(), c.tickets) << c.chances.size();
}

TEST(GeneratorConfigTest, TheDrawnTicketNamesTheElement) {
    const auto generator = Generator({0.5f, 0.3f, 0.2f});
    // Tickets 0 to 4 belong to e0, 5 to 7 to e1 and 8 to 9 to e2, so 4 and 5 test a border and 9
    // the last ticket.
    game::test::QueuedRandom random({4, 5, 9});
    EXPECT_EQ(generator.GetRandomObjectId(random), "KVL_e0");
    EXPECT_EQ(random.lastRange, (std::pair<int, int>{0, 10})) << "one draw over all tickets";
    EXPECT_EQ(generator.GetRandomObjectId(random), "KVL_e1");
    EXPECT_EQ(generator.GetRandomObjectId(random), "KVL_e2");
    // Without tickets the first object is drawn.
    game::test::QueuedRandom none({});
    EXPECT_EQ(Generator({0.05f, 0.09f}).GetRandomObjectId(none), "KVL_e0");
}

TEST(GeneratorConfigTest, AGeneratorWithNothingToEmitGivesAnEmptyIdAndAnError) {
    eng::test::LogCapture log;
    game::test::QueuedRandom random({0});
    // No objects at all, then an object without an element: each gives one error.
    EXPECT_EQ(Generator({}).GetRandomObjectId(random), "");
    EXPECT_EQ(GeneratorConfigDto("GENERATOR_g", {{nullptr, 1.0f}}, {}).GetRandomObjectId(random), "");
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(GeneratorConfigTest, LevelsAreTheModelsByIndex) {
    const auto generator = Generator({1.0f});
    ASSERT_NE(generator.GetLevel(1), nullptr);
    EXPECT_EQ(generator.GetLevel(1)->Capacity, 8);
    EXPECT_EQ(generator.GetLevel(1)->RestoreDuration, 30);
    // With two models, 2 is the first index past the end.
    EXPECT_EQ(generator.GetLevel(2), nullptr);
    EXPECT_EQ(generator.GetLevel(-1), nullptr);
}

TEST(GeneratorConfigTest, TheSavedGeneratorReadsBackInOrder) {
    GeneratorConfigScriptable designer;
    designer.generatorID = "sawmill";
    designer.GeneratorsObjects = {{AssetRef<BoardElementScriptable>(MakeElement("log_1")), 0.7f},
                                  {AssetRef<BoardElementScriptable>(MakeElement("chip_1")), 0.3f}};
    designer.Models = {{20, 60}, {25, 50.5f}};
    const auto saved = designer.ToSerializable();
    EXPECT_EQ(saved->GeneratorID, "GENERATOR_sawmill");

    const auto& settings = MergeElementSerializationHandler::Settings();
    const auto text = eng::json::Serialize(*saved, settings);
    ASSERT_TRUE(text) << text.Error();
    // The whole text is compared, which fixes the field names, their order and the number format:
    // a whole float keeps its ".0" and an integer has none.
    EXPECT_EQ(
        text.Value(),
        R"({"GeneratorID":"GENERATOR_sawmill","GeneratorsObjects":[)"
        R"({"ElementConfig":{"ElementId":"KVL_log_1","Components":[{"_l_":"draggable"},{"_l_":"clickable"}]},"Chance":0.7},)"
        R"({"ElementConfig":{"ElementId":"KVL_chip_1","Components":[{"_l_":"draggable"},{"_l_":"clickable"}]},"Chance":0.3}],)"
        R"("Models":[{"Capacity":20,"RestoreDuration":60.0},{"Capacity":25,"RestoreDuration":50.5}]})");
    const auto read = eng::json::Deserialize<GeneratorConfigSerializable>(text.Value(), settings);
    ASSERT_TRUE(read) << read.Error();
    const auto dto = read.Value().ToDto();
    EXPECT_EQ(dto->GeneratorID(), "GENERATOR_sawmill");
    ASSERT_EQ(dto->GeneratorsObjects().size(), 2u);
    EXPECT_EQ(dto->GeneratorsObjects()[1].ElementConfig->ElementId(), "KVL_chip_1");
    EXPECT_EQ(dto->GeneratorsObjects()[1].Chance, 0.3f);
    EXPECT_EQ(dto->Tickets().size(), 10u);
    // Saving what was read gives the same text, so repeated loads and saves do not drift.
    EXPECT_EQ(eng::json::Serialize(*dto->ToSerializable(), settings).Value(), text.Value());
}
