/*
 * Drives BoardService against counting storage, fake designer boards and a test app whose frames
 * are pumped by hand. Boards come from the saved text or the designer asset, are published as
 * observable properties, and return through UpdateBoard. The tests pin down when a write happens:
 * at once for a board new to the model, otherwise with a later frame's Update or on Dispose. They
 * also cover what happens to saved text that cannot be read, in whole or in part. The storage
 * outlives each service, so making a second service over it stands for a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "game/foundation/data/DataManager.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using namespace game;
using game::test::MakeBoard;
using game::test::MakeCell;
using game::test::MakeElement;

namespace {

constexpr const char* Hostel = "Board_hostel";
constexpr const char* Sawmill = "Board_sawmill";

// The fixture owns the collaborators, and each test makes its own service, usually after preparing
// the storage and the active keys.
class BoardServiceTest : public ::testing::Test {
protected:
    // The members below have their initialisers run before this body, so configs already exists.
    // Hostel has two like elements in cells 3 and 4, and Sawmill has one in cell 0.
    BoardServiceTest() {
        configs->configs = {
            MakeBoard(Hostel, {MakeCell(3, MakeElement("blanket_1")), MakeCell(4, MakeElement("blanket_1"))}),
            MakeBoard(Sawmill, {MakeCell(0, MakeElement("log_1"))})};
    }

    // Reads the active member at the time of the call, so a test can put a new provider there and
    // get a service that starts with other active boards over the same storage.
    std::shared_ptr<BoardService> MakeService() {
        return std::make_shared<BoardService>(configs, data, std::make_shared<game::test::NoElementsConfig>(),
                                              active, LocationIdWrapper("location-1"));
    }

    static std::string Key(const std::string& boardId) {
        return BoardService::StorageKey("location-1", boardId);
    }

    // The saved board under the key, read as the game reads it.
    [[nodiscard]] std::shared_ptr<BoardConfigSerializable> Stored(const std::string& boardId) const {
        // Reads the storage afresh on each call and gives null when the text does not parse, so a
        // failed read shows up as a null board in the assertions.
        const auto read = eng::json::Deserialize<BoardModelSerializable>(
            storage->GetString(Key(boardId)), MergeElementSerializationHandler::Settings());
        return read ? read.Value().BoardConfig : nullptr;
    }

    // The published board with the element of one cell moved to another, as a changed saved form.
    static std::shared_ptr<BoardConfigSerializable> Moved(const IBoardService::BoardProperty& board, int from,
                                                          int to) {
        // Works on a new saved form, so the published board stays as it is until the result goes
        // to UpdateBoard. The element is held in a local while neither cell has it.
        auto changed = board.Value()->ToSerializable();
        auto element = GetElement(*changed, from);
        RemoveElement(*changed, from);
        AddElement(*changed, to, element);
        return changed;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    eng::test::TestApp app;
    // Must stand above data, which takes this pointer in its own initialiser.
    std::shared_ptr<game::test::CountingStorage> storage = std::make_shared<game::test::CountingStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<game::test::FakeBoardConfigProvider> configs =
        std::make_shared<game::test::FakeBoardConfigProvider>();
    std::shared_ptr<ActiveBuildingsGUIDProvider> active = std::make_shared<ActiveBuildingsGUIDProvider>();
};

} // namespace

TEST_F(BoardServiceTest, FirstStartPublishesAndWritesTheDesignerBoardsAtOnce) {
    // Keys added before the service exists are picked up while it is being made.
    active->AddKey(Hostel);
    active->AddKey("Board_without_designer_asset");
    const auto service = MakeService();

    EXPECT_EQ(Key(Hostel), "Location_Board_location-1_Board_hostel");
    // No frame has been pumped yet, so this write can only come from making the service.
    EXPECT_EQ(storage->Writes(Key(Hostel)), 1) << "written before any frame";
    const auto stored = Stored(Hostel);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Cells.size(), 42u);
    EXPECT_EQ(stored->Level, 0);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this prefix. It fixes the field order as well as the values.
    EXPECT_EQ(
        storage->GetString(Key(Hostel))
            .rfind(
                R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":{"BoardId":"Board_hostel","Columns":7,"Lines":6,)"
                R"("Level":0,"GeneratorConfig":{"GeneratorID":"GENERATOR_gen",)",
                0),
        0u);
    const auto board = service->LoadBoard(Hostel);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GetElement(*board->Value(), 3)->ElementId(), "KVL_blanket_1");
    // An active key with neither a designer asset nor a saved text must leave no entry behind.
    EXPECT_FALSE(storage->HasKey(Key("Board_without_designer_asset")));
    EXPECT_EQ(service->LoadBoard("Board_without_designer_asset"), nullptr);
    // Frames would let a leftover pending write through; the count staying at 1 shows there was
    // none.
    app.Frames(2);
    EXPECT_EQ(storage->Writes(Key(Hostel)), 1) << "nothing pending";
}

TEST_F(BoardServiceTest, UpdatesOfOneFramePublishEveryStateAndWriteTheLastOnce) {
    active->AddKey(Hostel);
    active->AddKey(Sawmill);
    const auto service = MakeService();
    const auto hostel = service->LoadBoard(Hostel);
    std::vector<std::shared_ptr<const BoardConfigDto>> seen;
    // Subscribing delivers the current board at once, which accounts for the first of the three
    // entries expected below.
    auto subscription = hostel->Subscribe([&seen](const auto& board) { seen.push_back(board); });
    const int writesBefore = storage->Writes(Key(Hostel));

    service->UpdateBoard(Moved(*hostel, 3, 10));
    // Starts from cell 10, so it works only if the first update has already been published when
    // UpdateBoard returns; otherwise cell 10 would still be empty.
    service->UpdateBoard(Moved(*hostel, 10, 11));
    auto sawmill = service->LoadBoard(Sawmill)->Value()->ToSerializable();
    sawmill->Level = 2;
    service->UpdateBoard(sawmill);

    ASSERT_EQ(seen.size(), 3u) << "the current board, then both updates";
    // seen[1] must still show the first move: each publication is its own board and not a view of
    // the latest one.
    EXPECT_NE(GetElement(*seen[1], 10), nullptr);
    EXPECT_NE(GetElement(*seen[2], 11), nullptr);
    EXPECT_EQ(storage->Writes(Key(Hostel)), writesBefore) << "not written in the frame of the updates";

    app.Frame();
    // Two updates, one write: the pending write takes the board's last state.
    EXPECT_EQ(storage->Writes(Key(Hostel)), writesBefore + 1);
    EXPECT_EQ(storage->Writes(Key(Sawmill)), 2) << "first start, then its update: each board once";
    ASSERT_NE(Stored(Hostel), nullptr);
    EXPECT_NE(GetElement(*Stored(Hostel), 11), nullptr) << "the second state";
    // Cell 10 was filled only in the first of the two states, so finding it empty shows that state
    // was not what got stored.
    EXPECT_EQ(GetElement(*Stored(Hostel), 10), nullptr);
    EXPECT_EQ(Stored(Sawmill)->Level, 2) << "the level as the last update wrote it";
    // Further frames without an update must not write again.
    app.Frames(3);
    EXPECT_EQ(storage->Writes(Key(Hostel)), writesBefore + 1);
}

// The write goes with the Update pump that comes after the last update: one made once the frame's
// Update began waits for the next frame's, and the earlier update's write with it.
TEST_F(BoardServiceTest, AnUpdateMadeOnceTheUpdateBeganIsWrittenInTheNextFrame) {
    active->AddKey(Hostel);
    const auto service = MakeService();
    const auto hostel = service->LoadBoard(Hostel);
    const int writesBefore = storage->Writes(Key(Hostel));
    // Made before the frame, so on its own it would be written by the next Update.
    service->UpdateBoard(Moved(*hostel, 3, 10));
    bool updated = false;
    // The handler runs in each frame for as long as during lives. exchange returns the old flag,
    // so the update is made in the first frame only; repeating it would put the write off again.
    const auto during = app.app().AddHandler(eng::Stage::UpdateComponents, [&] {
        if (!std::exchange(updated, true)) service->UpdateBoard(Moved(*hostel, 10, 11));
    });
    app.Frame();
    EXPECT_TRUE(updated);
    // The first update is delayed too, although it was made in time, because the board has a
    // single pending write.
    EXPECT_EQ(storage->Writes(Key(Hostel)), writesBefore) << "waits for the later update's pump";
    app.Frame();
    // One write covers both updates.
    EXPECT_EQ(storage->Writes(Key(Hostel)), writesBefore + 1);
    ASSERT_NE(Stored(Hostel), nullptr);
    EXPECT_NE(GetElement(*Stored(Hostel), 11), nullptr) << "the last state";
    app.Frames(2);
    EXPECT_EQ(storage->Writes(Key(Hostel)), writesBefore + 1);
}

TEST_F(BoardServiceTest, ABoardTheModelDoesNotHoldYetIsKeptAsGivenAndWrittenAtOnce) {
    // No key is active, so the model holds no board when the updates arrive.
    const auto service = MakeService();
    // Not active and never asked for, designer asset or not: the given board is what is kept.
    for (const std::string& boardId : {std::string(Hostel), std::string("Board_made_in_play")}) {
        auto given = MakeBoard(boardId, {MakeCell(20, MakeElement("chest_1"))})->ToSerializable();
        // Differs from the designer's level 0, so the stored level tells which board was kept.
        given->Level = 1;
        service->UpdateBoard(given);
        // Written without a frame, unlike an update to a board the model already holds.
        EXPECT_EQ(storage->Writes(Key(boardId)), 1) << boardId;
        ASSERT_NE(Stored(boardId), nullptr) << boardId;
        EXPECT_EQ(Stored(boardId)->Level, 1) << boardId;
        EXPECT_EQ(GetElement(*Stored(boardId), 20)->ElementId, "KVL_chest_1") << boardId;
        EXPECT_EQ(GetElement(*Stored(boardId), 3), nullptr) << boardId << ": not the designer board";
        const auto published = service->LoadBoard(boardId);
        ASSERT_NE(published, nullptr) << boardId;
        EXPECT_EQ(GetElement(*published->Value(), 20)->ElementId(), "KVL_chest_1") << boardId;
    }
    // Created after the valid updates, so only the two bad calls below are counted.
    eng::test::LogCapture log;
    service->UpdateBoard(nullptr);
    // A record as constructed has not been given an id, so there is no key to store it under.
    service->UpdateBoard(std::make_shared<BoardConfigSerializable>());
    EXPECT_EQ(log.Errors(), 2u) << "a board needs an id";
}

TEST_F(BoardServiceTest, ABoardAskedForBeforeItIsActiveComesFromItsDesignerAssetAndIsWrittenOnUpdate) {
    const auto service = MakeService();
    // With no designer asset and no saved text there is nothing to publish, and the answer is null
    // rather than an empty board.
    EXPECT_EQ(service->LoadBoard("Board_unknown"), nullptr);
    const auto hostel = service->LoadBoard(Hostel);
    ASSERT_NE(hostel, nullptr);
    // Compares the property pointers. Watchers subscribed through one call must see updates made
    // through another, which needs a single shared property.
    EXPECT_EQ(service->LoadBoard(Hostel), hostel) << "one property per board";
    EXPECT_FALSE(storage->HasKey(Key(Hostel))) << "not saved until updated";

    service->UpdateBoard(Moved(*hostel, 3, 30));
    // LoadBoard has already put the board in the model, so even its first save waits for the
    // frame.
    EXPECT_FALSE(storage->HasKey(Key(Hostel)));
    app.Frame();
    ASSERT_NE(Stored(Hostel), nullptr);
    EXPECT_NE(GetElement(*Stored(Hostel), 30), nullptr);
}

TEST_F(BoardServiceTest, AKeyAddedLaterLoadsItsSavedBoardAtOnce) {
    {
        // The inner scope plays an earlier session: it saves level 3 with cell 0 emptied, and its
        // service is gone before the next one is made.
        active->AddKey(Sawmill);
        const auto first = MakeService();
        auto changed = first->LoadBoard(Sawmill)->Value()->ToSerializable();
        changed->Level = 3;
        RemoveElement(*changed, 0);
        first->UpdateBoard(changed);
        // Pumps the pending write while the first service is still alive.
        app.Frame();
    }
    auto otherActive = std::make_shared<ActiveBuildingsGUIDProvider>();
    // The old provider still lists Sawmill; with it the new service would load the saved board at
    // once and the late key could not be tested.
    active = otherActive;
    const auto service = MakeService();
    // Asked for before the key is active: the designer board.
    const auto sawmill = service->LoadBoard(Sawmill);
    // The designer's level 0 and not the saved 3: storage is not consulted for a board whose key
    // is inactive.
    EXPECT_EQ(sawmill->Value()->Level(), 0);
    std::vector<int> levels;
    auto subscription =
        sawmill->Subscribe([&levels](const auto& board) { levels.push_back(board->Level()); });
    // No frame is needed. The saved board is read inside AddKey and published through the property
    // that is already being watched, giving 0 and then 3.
    active->AddKey(Sawmill);
    EXPECT_EQ(levels, (std::vector<int>{0, 3})) << "the saved form replaces it when the key becomes active";
    // Cell 0 holds log_1 in the designer asset, so finding it empty shows the cells were replaced
    // as well as the level.
    EXPECT_EQ(GetElement(*sawmill->Value(), 0), nullptr);
}

TEST_F(BoardServiceTest, AnUnreadableSavedBoardIsKeptAsideAndTheBoardStartsFromItsDesignerAsset) {
    // Well-formed JSON, but one cell where 7 x 6 calls for 42.
    const std::string cellsOfAnotherSize =
        R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":{"BoardId":"Board_hostel","Columns":7,"Lines":6,"Level":0,)"
        R"("GeneratorConfig":null,"Cells":[{"Id":0,"Element":null}]}})";
    // The count fits 1 x 2, but the ids run 1, 0; a saved board needs each cell's id to equal its
    // position.
    const std::string cellsOutOfOrder =
        R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":{"BoardId":"Board_hostel","Columns":1,"Lines":2,"Level":0,)"
        R"("GeneratorConfig":null,"Cells":[{"Id":1,"Element":null},{"Id":0,"Element":null}]}})";
    // The end of an entry with a valid 1 x 1 board. It has no opening brace, so a case can put its
    // own Key, or none, in front and have the Key as the only fault.
    const std::string wholeBoard =
        R"("BoardConfig":{"BoardId":"Board_hostel","Columns":1,"Lines":1,"Level":0,"GeneratorConfig":null,)"
        R"("Cells":[{"Id":0,"Element":null}]}})";
    // reason is a part of the log line and not the whole of it, so the surrounding wording may
    // change freely.
    struct Case {
        std::string text;
        const char* reason;
    };
    // Some texts fail while being parsed and others only when the parsed board is checked. The
    // last case lacks a Key as well, yet the board side of 0 is the reason expected for it.
    const Case cases[] = {
        {"", "a blank text"},
        {"{" + wholeBoard, "no Key"},
        {R"({"Key":{"BoardId":"Board_sawmill"},)" + wholeBoard, "its Key names the board 'Board_sawmill'"},
        {"{\"Key\":{\"BoardId\":\"Board_ho", "invalid JSON"},
        {"[1,2]", "expected a saved board object"},
        {R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":{"Cells":5}})", "at 'BoardConfig.Cells'"},
        {R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":null})", "no BoardConfig"},
        {R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":{"BoardId":"Board_sawmill","Columns":7,"Lines":6}})",
         "holds the board 'Board_sawmill'"},
        {cellsOfAnotherSize, "1 cells for a 7 x 6 board"},
        {cellsOutOfOrder, "the cell at 0 has the id 1"},
        {R"({"BoardConfig":{"BoardId":"Board_hostel","Columns":0,"Lines":6}})",
         "at 'BoardConfig.Columns': a board side of 0"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, both its kept-aside text and the designer board
        // stored in its place.
        storage->DeleteAll();
        storage->SetString(Key(Hostel), c.text);
        // A new provider for each case, so that no service from an earlier case shares it.
        active = std::make_shared<ActiveBuildingsGUIDProvider>();
        active->AddKey(Hostel);
        // Must exist before the service, which reads the saved text while it is being made.
        eng::test::LogCapture log;
        const auto service = MakeService();

        // Exactly one error for each bad board; the assertion also guards the front() call on the
        // next line.
        ASSERT_EQ(log.Errors(), 1u) << c.reason;
        const std::string line = log.sink().Lines().front().text;
        EXPECT_NE(line.find(Key(Hostel)), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        // The default "(none)" tells a missing copy apart from a kept text of whatever content.
        EXPECT_EQ(storage->GetString(Key(Hostel) + ".corrupt", "(none)"), c.text)
            << "the text kept as it was";
        const auto board = service->LoadBoard(Hostel);
        ASSERT_NE(board, nullptr) << c.reason;
        EXPECT_EQ(GetElement(*board->Value(), 3)->ElementId(), "KVL_blanket_1") << "the designer board";
        // The main key is overwritten in the same start, so the next one finds a readable board.
        ASSERT_NE(Stored(Hostel), nullptr) << "the designer board is what is stored now";
        EXPECT_EQ(Stored(Hostel)->Cells.size(), 42u);
    }
}

TEST_F(BoardServiceTest, ABadComponentIsDroppedAndTheRestOfTheSavedBoardIsRead) {
    auto saved = configs->configs[0]->ToSerializable();
    // Sets the saved board apart from the designer's level 0, so the level read back shows which
    // one was loaded.
    saved->Level = 1;
    BoardModelSerializable entry(BoardKey(Hostel), saved);
    auto text = eng::json::Serialize(entry, MergeElementSerializationHandler::Settings()).Value();
    const std::string draggable = R"({"_l_":"draggable"})";
    // The search starts at "Cells" because the generator, written earlier in the text, has
    // elements with the same component. The first match after it belongs to cell 3, and its
    // replacement lacks the type tag a component is read by.
    text.replace(text.find(draggable, text.find(R"("Cells")")), draggable.size(), R"({"Orders":[]})");
    storage->SetString(Key(Hostel), text);
    active->AddKey(Hostel);

    eng::test::LogCapture log;
    const auto service = MakeService();
    EXPECT_EQ(log.Errors(), 0u);
    // One bad component costs a warning and nothing more; the text is not set aside as corrupt.
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_FALSE(storage->HasKey(Key(Hostel) + ".corrupt"));
    const auto board = service->LoadBoard(Hostel)->Value();
    EXPECT_EQ(board->Level(), 1);
    const auto element = GetElement(*board, 3);
    ASSERT_EQ(element->Components().size(), 2u);
    // The unreadable component leaves a null in its slot and the next one stays at index 1, so
    // code that walks a loaded list has to expect null entries.
    EXPECT_EQ(element->Components()[0], nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<IsClickableComponent>(element->Components()[1]));
}

// A board as the service wrote it before it kept its texts per cell: read as it was, and written
// back after a change as the plain text of the changed entry.
TEST_F(BoardServiceTest, ABoardSavedBeforeLoadsAndIsWrittenBackAsThePlainTextOfItsEntry) {
    // A 2 x 1 board, unlike the designer's 7 x 6, so the cell count alone shows that the saved
    // text was used. The literal also pins the format that existing saves are in: renaming a field
    // or a type tag breaks this test.
    const std::string saved =
        R"({"Key":{"BoardId":"Board_hostel"},"BoardConfig":{"BoardId":"Board_hostel","Columns":2,"Lines":1,)"
        R"("Level":1,"GeneratorConfig":{"GeneratorID":"GENERATOR_gen","GeneratorsObjects":[{"ElementConfig":)"
        R"({"ElementId":"KVL_blanket_1","Components":[{"_l_":"draggable"},{"_l_":"clickable"}]},"Chance":1.0}],)"
        R"("Models":[{"Capacity":10,"RestoreDuration":60.0},{"Capacity":12,"RestoreDuration":50.0}]},)"
        R"("Cells":[{"Id":0,"Element":{"ElementId":"KVL_blanket_1","Components":[{"_l_":"draggable"},)"
        R"({"_l_":"clickable"}]}},{"Id":1,"Element":{"ElementId":"KVL_pillow_2","Components":[{"_l_":"draggable"},)"
        R"({"_l_":"clickable"},{"_l_":"hide-element","guid":null}]}}]}})";
    storage->SetString(Key(Hostel), saved);
    active->AddKey(Hostel);
    const auto service = MakeService();
    const auto hostel = service->LoadBoard(Hostel);
    ASSERT_NE(hostel, nullptr);
    EXPECT_EQ(hostel->Value()->Level(), 1);
    ASSERT_EQ(hostel->Value()->Cells().size(), 2u);
    EXPECT_EQ(GetElement(*hostel->Value(), 1)->ElementId(), "KVL_pillow_2");

    const auto& settings = MergeElementSerializationHandler::Settings();
    // The second pass starts from the board published by the first, so by its end both cells are
    // empty.
    for (const int emptied : {0, 1}) {
        auto changed = hostel->Value()->ToSerializable();
        RemoveElement(*changed, emptied);
        service->UpdateBoard(changed);
        app.Frame();
        // The expected text comes from the record handed to UpdateBoard, serialised whole, so any
        // cell text that was not refreshed would differ.
        const std::string plain =
            eng::json::Serialize(BoardModelSerializable(BoardKey(Hostel), changed), settings).Value();
        EXPECT_EQ(storage->GetString(Key(Hostel)), plain) << "cell " << emptied << " emptied";
        ASSERT_NE(Stored(Hostel), nullptr);
        EXPECT_EQ(GetElement(*Stored(Hostel), emptied), nullptr);
    }
}

TEST_F(BoardServiceTest, DisposingWritesThePendingBoardsAndStopsFollowingNewKeys) {
    active->AddKey(Hostel);
    auto service = MakeService();
    const auto hostel = service->LoadBoard(Hostel);
    service->UpdateBoard(Moved(*hostel, 3, 12));
    service->Dispose();
    // No frame was pumped, so the write must have come from Dispose itself.
    EXPECT_NE(GetElement(*Stored(Hostel), 12), nullptr) << "written when disposed";
    const int writes = storage->Writes(Key(Hostel));
    // The provider outlives the service; a subscription left open would load Sawmill here and
    // store its designer board.
    active->AddKey(Sawmill);
    EXPECT_FALSE(storage->HasKey(Key(Sawmill)));
    service.reset();
    // Runs frames with the service destroyed, to show that no frame callback still writes for it.
    app.Frames(2);
    EXPECT_EQ(storage->Writes(Key(Hostel)), writes) << "no write after the service is gone";
}

TEST_F(BoardServiceTest, AWatcherThatThrowsDoesNotKeepTheBoardFromBeingSaved) {
    active->AddKey(Hostel);
    const auto service = MakeService();
    const auto hostel = service->LoadBoard(Hostel);
    // Subscribing calls this at once with the current board. Cell 33 is empty then, so the throw
    // comes only with the update that fills it.
    auto subscription = hostel->Subscribe([](const auto& board) {
        if (GetElement(*board, 33)) throw std::runtime_error("watcher failed");
    });
    eng::test::LogCapture log;
    // The exception must not leave UpdateBoard: it ends up as one logged error, and the pending
    // write still goes out with the frame below.
    service->UpdateBoard(Moved(*hostel, 3, 33));
    EXPECT_EQ(log.Errors(), 1u);
    app.Frame();
    EXPECT_NE(GetElement(*Stored(Hostel), 33), nullptr);
}
