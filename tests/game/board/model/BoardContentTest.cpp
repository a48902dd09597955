// The board's designer data in content/: it loads cleanly, every board is a valid starting layout,
// the catalogue lists agree with the labels, and every board survives saving and reloading.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardConfigProvider.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/DataManager.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

constexpr const char* SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";

// Loads the shipped designer data for each test anew. The providers find their assets on their
// own, while the catalogue lists are loaded by address, so the tests can hold one against the
// other.
class BoardContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no latency the loads need no frames to pass, which matters because nearly all the
        // tests here run without a frame loop.
        assets->SetLatencyFrames(0);
        boards = std::make_shared<BoardConfigProvider>(assets);
        chains = std::make_shared<ElementsChainProvider>(assets);
        elements = std::make_shared<ElementsConfigLoader>(assets);
        mergeElements = ConfigLoader::Load<MergeElementsList>(*assets, "common/catalogue/MergeElementsList");
        generators = ConfigLoader::Load<GeneratorsList>(*assets, "common/catalogue/GeneratorsList");
        chainList = ConfigLoader::Load<ChainElementsList>(*assets, "common/catalogue/ChainElementsList");
        location = ConfigLoader::Load<LocationConfig>(*assets, "location-1/LocationConfig");
        // A fatal failure in SetUp skips the test body, so the tests can use these without
        // checking again. The location is not checked here; the tests that need it do so
        // themselves.
        ASSERT_FALSE(boards->LoadAllConfigs().empty());
        ASSERT_NE(mergeElements, nullptr);
        ASSERT_NE(generators, nullptr);
        ASSERT_NE(chainList, nullptr);
    }

    [[nodiscard]] std::set<std::string> ElementIds() const {
        std::set<std::string> ids;
        for (const auto& element : elements->Elements())
            ids.insert(element->ID());
        return ids;
    }

    // Turns a board into its saved text, so that two boards can be compared whole, components
    // included. A failed write is reported as a test failure and gives an empty string.
    static std::string Json(const BoardConfigDto& board) {
        const auto text =
            eng::json::Serialize(*board.ToSerializable(), MergeElementSerializationHandler::Settings());
        EXPECT_TRUE(text) << text.Error();
        return text ? text.Value() : std::string();
    }

    // Declared first, so it is made before the asset database and catches the lines logged while
    // SetUp loads the data.
    eng::test::LogCapture log;
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<BoardConfigProvider> boards;
    std::shared_ptr<ElementsChainProvider> chains;
    std::shared_ptr<ElementsConfigLoader> elements;
    std::shared_ptr<const MergeElementsList> mergeElements;
    std::shared_ptr<const GeneratorsList> generators;
    std::shared_ptr<const ChainElementsList> chainList;
    std::shared_ptr<const LocationConfig> location;
};

} // namespace

TEST_F(BoardContentTest, TheDesignerDataLoadsWithoutAnErrorLine) {
    // Three boards of the first location, one of the second.
    EXPECT_EQ(boards->LoadAllConfigs().size(), 4u);
    // A chain that is in the list but not found by the provider, or the other way round, makes the
    // counts differ.
    EXPECT_EQ(chains->Chains().size(), chainList->chainElements.size());
    EXPECT_FALSE(elements->Elements().empty());
    // Each line of warning level or above becomes a failure of its own with its text, so one run
    // shows every problem in the data.
    for (const auto& line : log.sink().Lines())
        if (line.level >= eng::LogLevel::Warning) ADD_FAILURE() << line.text;
}

TEST_F(BoardContentTest, EveryBoardIsAValidStartingLayout) {
    const std::set<std::string> known = ElementIds();
    std::set<std::string> boardIds;
    for (const auto& board : boards->LoadAllConfigs()) {
        SCOPED_TRACE(board->BoardId);
        EXPECT_TRUE(boardIds.insert(board->BoardId).second) << "board ids are unique";
        ASSERT_GT(board->Columns, 0);
        ASSERT_GT(board->Lines, 0);
        // Valid cell ids run from 0 to count - 1: a board of 7 x 6 has 42 cells and ids 0 to 41.
        const int count = board->Columns * board->Lines;
        std::set<int> ids;
        for (const auto& cell : board->Cells) {
            EXPECT_TRUE(cell.Id >= 0 && cell.Id < count) << "cell " << cell.Id;
            // insert reports false for an id already present, which is how a cell given twice is
            // found.
            EXPECT_TRUE(ids.insert(cell.Id).second) << "cell " << cell.Id << " given twice";
            EXPECT_TRUE(cell.Element) << "cell " << cell.Id << " names no element";
        }
        const auto start = board->ToSerializable()->ToDto();
        // The designer may list only the filled cells; the converted board must have an entry for
        // each cell, the empty ones included.
        ASSERT_EQ(static_cast<int>(start->Cells().size()), count);
        int empty = 0;
        int movable = 0;
        for (const auto& cell : start->Cells()) {
            if (!cell->Element) {
                ++empty;
                continue;
            }
            const std::string& id = cell->Element->ElementId();
            EXPECT_TRUE(known.contains(id)) << id << " is not labelled config_elements";
            EXPECT_NE(chains->FindChain(id), nullptr) << id << " is in no chain";
            // Hidden or otherwise fixed elements do not help the player at the start, so only
            // those that pass IsMovable are counted.
            if (IsMovable(*cell->Element)) ++movable;
        }
        EXPECT_GT(empty, 0) << "the generator needs a free cell";
        EXPECT_GT(movable, 1) << "the player needs something to merge";

        ASSERT_TRUE(board->GeneratorConfig) << "every board has a generator";
        const auto generator = start->GeneratorConfig();
        // Compares pointers: looking the generator up by its id must lead to the same asset the
        // board refers to, not to another with an equal id.
        EXPECT_EQ(generators->Get(generator->GeneratorID()), board->GeneratorConfig.Shared())
            << "the generators list holds the board's generator";
        const std::vector<int> tickets = generator->Tickets();
        EXPECT_FALSE(tickets.empty());
        // The set drops repeats, leaving the different values among the tickets. Tickets {0, 0, 1}
        // leave two, which fits two objects; {0, 0, 0} would leave one, and an object could never
        // come up.
        const std::set<int> drawn(tickets.begin(), tickets.end());
        EXPECT_EQ(drawn.size(), generator->GeneratorsObjects().size()) << "every object can be drawn";
        for (const auto& object : generator->GeneratorsObjects()) {
            // Fatal, because the next line reads through the pointer.
            ASSERT_NE(object.ElementConfig, nullptr);
            EXPECT_TRUE(IsMergeable(*object.ElementConfig, *chains)) << object.ElementConfig->ElementId();
        }
        for (const auto& model : generator->Models()) {
            EXPECT_GT(model.Capacity, 0);
            EXPECT_GT(model.RestoreDuration, 0);
        }
    }
}

// Follows the tutorial's moves on the starting layout without playing them: each check states what
// the next drag needs. Moving or replacing an element in cells 17, 24 or 25 breaks the tutorial.
TEST_F(BoardContentTest, TheSawmillBoardFitsTheBoardOpeningTutorial) {
    const auto designer = boards->GetDeafultConfig(SawmillBoard);
    ASSERT_NE(designer, nullptr);
    const auto board = designer->ToSerializable()->ToDto();
    // Drag 24 onto 17, then 17 onto 25; then the generator fills 17.
    const auto at24 = GetElement(*board, 24);
    const auto at17 = GetElement(*board, 17);
    const auto at25 = GetElement(*board, 25);
    ASSERT_TRUE(at24 && at17 && at25);
    EXPECT_EQ(at24->ElementId(), "KVL_sawmill_lumbert_1");
    EXPECT_TRUE(IsMovable(*at24));
    EXPECT_TRUE(HasComponent<IsDraggableComponent>(*at24));
    // The first drag needs this pair to merge. The result is the chain's next element after
    // lumbert_1, which is lumbert_2.
    EXPECT_TRUE(CanBeMerged(*at24, *chains, *at17));
    const auto chain = chains->FindChain("KVL_sawmill_lumbert_1");
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->ChainElements()[1], "KVL_sawmill_lumbert_2");
    // Cell 25 already holds what the first merge makes, so the second drag has an equal partner
    // and leads on to lumbert_3.
    EXPECT_EQ(at25->ElementId(), "KVL_sawmill_lumbert_2");
    EXPECT_TRUE(IsMovable(*at25));
    EXPECT_TRUE(IsMergeable(*at25, *chains));
    EXPECT_EQ(chain->ChainElements()[2], "KVL_sawmill_lumbert_3");
    // Set as soon as one output is the chain's first element; the other outputs do not matter.
    bool emits = false;
    for (const auto& object : board->GeneratorConfig()->GeneratorsObjects())
        emits = emits || object.ElementConfig->ElementId() == "KVL_sawmill_lumbert_1";
    EXPECT_TRUE(emits) << "the generator makes the tutorial's lumber";
}

TEST_F(BoardContentTest, TheCatalogueListsAgreeWithTheLabels) {
    std::set<std::string> listed;
    for (const auto& element : mergeElements->elements) {
        ASSERT_TRUE(element);
        listed.insert(element->ID());
        std::shared_ptr<const BoardElementScriptable> found;
        EXPECT_TRUE(mergeElements->TryGetConfig(element->ID(), found));
        // The list and the label must lead to one shared asset; two equal copies would fail.
        EXPECT_EQ(found, element.Shared()) << "the asset the label loads";
    }
    // Compares in both directions: an element that is only listed fails, and so does one that is
    // only labelled.
    EXPECT_EQ(listed, ElementIds());

    // Sets of addresses, so the order of the two sources does not matter and a copied chain counts
    // as a different one.
    std::set<const ElementsChain*> fromList;
    for (const auto& chain : chainList->GetElements())
        fromList.insert(chain.get());
    std::set<const ElementsChain*> fromLabel;
    for (const auto& chain : chains->Chains())
        fromLabel.insert(chain.get());
    EXPECT_EQ(fromList, fromLabel);

    // Every element of a chain that a generator's output belongs to lists that generator.
    std::map<std::string, std::set<std::string>> expected;
    for (const auto& generator : generators->elements) {
        ASSERT_TRUE(generator);
        for (const auto& object : generator->GeneratorsObjects)
            for (const auto& chain : chainList->GetElements())
                if (chain->Contains(object.ElementConfig->ID()))
                    for (const std::string& id : chain->ChainElements())
                        expected[id].insert(generator->GeneratorID());
    }
    std::map<std::string, std::set<std::string>> actual;
    // The sets remove order and repeats before the comparison. An element listed with no
    // generators would still get an entry here and make the maps differ.
    for (const auto& [id, generatorIds] : mergeElements->ElementsByGenerator())
        actual[id].insert(generatorIds.begin(), generatorIds.end());
    EXPECT_EQ(actual, expected);
}

TEST_F(BoardContentTest, EveryBuildingBoardHasADesignerBoardWithAModelForEveryLevel) {
    ASSERT_NE(location, nullptr);
    ASSERT_NE(location->BuildingConfig(), nullptr);
    for (const auto& building : location->BuildingConfig()->Buildings()) {
        // A building without a board has nothing to look up.
        if (building.BoardId().empty()) continue;
        const auto board = boards->GetDeafultConfig(building.BoardId());
        ASSERT_NE(board, nullptr) << building.BuildingId() << " names the board " << building.BoardId();
        for (const BaseBuildingConfig* base : building.BaseConfigs()) {
            const auto* levels = dynamic_cast<const ILevelBuildingConfig*>(base);
            // Only the configs that have levels set a demand on the generator's models.
            if (!levels) continue;
            int minLevel = 0;
            int maxLevel = -1;
            levels->GetLevel(minLevel, maxLevel);
            // Levels are used as indexes into the models, so a highest level of 2 needs at least
            // three of them.
            EXPECT_GT(static_cast<int>(board->GeneratorConfig->Models.size()), maxLevel)
                << building.BuildingId();
        }
    }
}

// Changes each board through one service, then loads all of them through a second one and compares
// the saved texts.
TEST_F(BoardContentTest, EveryBoardReadsBackEqualAfterSavingAndReloading) {
    ASSERT_NE(location, nullptr);
    eng::test::TestApp app;
    auto storage = std::make_shared<game::test::CountingStorage>();
    auto data = std::make_shared<DataManager>(storage);
    // Each call makes a service with no boards loaded yet. All of them share one DataManager and
    // storage, so that is the only way a change can pass from the first to the second.
    const auto service = [&](std::shared_ptr<ActiveBuildingsGUIDProvider> active) {
        return std::make_shared<BoardService>(boards, data, elements, std::move(active),
                                              LocationIdWrapper("location-1"));
    };
    auto active = std::make_shared<ActiveBuildingsGUIDProvider>();
    for (const char* address : {"location-1/LocationConfig", "location-2/LocationConfig"})
        if (const auto config = ConfigLoader::Load<LocationConfig>(*assets, address))
            for (const std::string& board : config->Boards())
                if (!board.empty()) active->AddKey(board);
    // A location that failed to load is skipped above, and its missing boards show up in this
    // count.
    ASSERT_EQ(active->GUIds().Count(), static_cast<int>(boards->LoadAllConfigs().size()))
        << "the locations' buildings name every designer board";

    const auto first = service(active);
    std::map<std::string, std::string> designer;
    // Taken before any change, as the text a board would have if nothing had been saved.
    for (const auto& board : boards->LoadAllConfigs())
        designer[board->BoardId] = Json(*first->LoadBoard(board->BoardId)->Value());
    // Play on every board: a level, an order mark, an uncovered element, a move.
    for (const auto& board : boards->LoadAllConfigs()) {
        // A copy to work on; the service learns of the changes only through UpdateBoard below.
        auto changed = first->LoadBoard(board->BoardId)->Value()->ToSerializable();
        changed->Level = 1;
        bool marked = false;
        bool uncovered = false;
        for (auto& cell : changed->Cells) {
            if (!cell.Element) continue;
            // The first uncovered element gets the mark and the first hidden one loses its hider.
            // One element never gets both, since each cell takes only one branch.
            if (!marked && !HasComponent<HiderElementComponent>(*cell.Element)) {
                auto ready = std::make_shared<ReadyForOrderComponent>();
                ready->Orders = {"order-1", "order-2"};
                cell.Element->Components.push_back(ready);
                marked = true;
            } else if (!uncovered && HasComponent<HiderElementComponent>(*cell.Element)) {
                RemoveComponent<HiderElementComponent>(*cell.Element);
                uncovered = true;
            }
        }
        // A board that lacks either kind of element would leave part of the saving untested, so it
        // stops the test.
        ASSERT_TRUE(marked && uncovered) << board->BoardId;
        // Swapping two neighbours checks that positions are saved, not just the contents.
        SwapElements(*changed, 17, 16);
        first->UpdateBoard(changed);
    }
    // Lets a frame pass before reading back, so that work put off to the frame loop gets its turn.
    app.Frame();

    std::map<std::string, std::string> played;
    for (const auto& board : boards->LoadAllConfigs())
        played[board->BoardId] = Json(*first->LoadBoard(board->BoardId)->Value());
    // A new provider with the same keys, so the second service shares no list of active boards
    // with the first.
    auto reloadedActive = std::make_shared<ActiveBuildingsGUIDProvider>();
    for (const auto& board : boards->LoadAllConfigs())
        reloadedActive->AddKey(board->BoardId);
    const auto second = service(reloadedActive);
    for (const auto& board : boards->LoadAllConfigs()) {
        const std::string reloaded = Json(*second->LoadBoard(board->BoardId)->Value());
        EXPECT_EQ(reloaded, played[board->BoardId]) << board->BoardId;
        // Equality alone would also hold if every change had been lost and both sides showed the
        // designer board; this rules that out.
        EXPECT_NE(reloaded, designer[board->BoardId])
            << board->BoardId << ": the saved board, not the designer one";
    }
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_EQ(log.Warnings(), 0u);
}
