// Bad content and bad saved values on the real scenes, headless: each case is a copy of the game's
// content with files changed, or stored values written before the start. The game must not crash,
// must say what is wrong in one line naming the file or key, and must not save over good data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/board/model/BoardService.h"
#include "game/board/wiring/BoardSandbox.h"
#include "game/ecs/save/BufferProgressSaveService.h"
#include "game/ecs/save/LocationProgressInspectorHandler.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/data/StoredText.h"
#include "game/location/startup/InitalLocationStateInstaller.h"
#include "game/services/analytics/application/ApplicationSessionHandler.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

const std::string SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
const std::string SawmillBoardKey = BoardService::StorageKey("location-1", SawmillBoard);
const std::string BufferKey = std::string(LocationProgressInspectorHandler::BufferDataKey) + "l:location-1";
const std::string BuildingKey =
    std::string(LocationProgressInspectorHandler::BuildingDataKey) + "l:location-1";
constexpr int LoadFrames = 150; // bootstrap, location load, linking and the settling of the load

// A copy of the game's content folder, changed file by file, removed at the end.
class ContentCopy {
public:
    ContentCopy() {
        static std::atomic<int> next{0};
        _root = std::filesystem::temp_directory_path() /
                ("thaw-hardening-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        std::filesystem::remove_all(_root);
        std::filesystem::copy(eng::assets::AssetDatabase::DefaultContentRoot(), _root,
                              std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    [[nodiscard]] std::string Read(const std::string& file) const {
        std::ifstream in(_root / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file's new text; none removes it.
    void Set(const std::string& file, const std::optional<std::string>& text) const {
        if (!text) {
            std::filesystem::remove(_root / file);
            return;
        }
        std::ofstream(_root / file, std::ios::binary | std::ios::trunc) << *text;
    }

private:
    std::filesystem::path _root;
};

// A game that has been played before: the privacy policy accepted and the first visit's grant made.
std::shared_ptr<eng::MemoryStorage> PlayedBefore() {
    auto storage = std::make_shared<eng::MemoryStorage>();
    storage->SetInt(TB::PrivacyKey, 1);
    storage->SetInt(TB::HashKey, 7);
    storage->SetInt(std::string(InitalLocationStateInstaller::FilledKeyPrefix) + "location-1", 1);
    storage->Save();
    return storage;
}

size_t LongestLine(const eng::test::LogCapture& log) {
    size_t longest = 0;
    for (const auto& line : const_cast<eng::test::LogCapture&>(log).sink().Lines())
        longest = std::max(longest, line.text.size());
    return longest;
}

std::string Stored(eng::KeyValueStorage& storage, const std::string& key) {
    return storage.GetString(key, "<none>");
}

} // namespace

// Every file the game needs at start, broken in each way a file breaks: the start-up check names
// it, the bootstrap shows the error on its overlay, no location is loaded and nothing is saved.
TEST(HardeningTest, AStartUpAssetThatDoesNotLoadStopsTheGameBeforeTheFirstLocation) {
    const std::vector<std::string> files{
        "common/LocationSceneSettings.json",
        "common/RewardIconsProvider.json",
        "common/StatusesContainer.json",
        "common/statuses/Frozen.json",
        "location-1/LocationConfig.json",
        "location-1/BuildingsConfig.json",
        "location-1/LocationTimeConfig.json",
        "location-1/LocationUiConfig.json",
        "location-1/MainScheduleConfig.json",
        "location-1/ResourcesBufferContainer.json",
        "location-1/buildings/Fireplace.json",
        "location-1/temperatures/FireplaceLevel0.json",
        "ui/popups/PrivacyPopup.json",
        // The later location and the layouts the game builds as it plays: an indicator, a popup, a
        // notification card, a tutorial view and a plane.
        "location-2/LocationConfig.json",
        "location-2/BuildingsConfig.json",
        "ui/indicators/ManufactureResultMark.json",
        "ui/popups/NoEnergyPopup.json",
        "ui/notifications/ColonistCard.json",
        "ui/tutorials/BuildSawmill_UITutorial.json",
        "ui/planes/FurnacePanel.json",
        // What a location's scene reads beside its configuration.
        "location-1/ColonistConfigs.json",
        "location-2/BearWaypoints.json",
        "location-1/NavMesh.json",
    };
    enum class Break { Missing, Empty, Truncated, WrongType };
    for (const std::string& file : files) {
        for (const Break how : {Break::Missing, Break::Empty, Break::Truncated, Break::WrongType}) {
            ContentCopy content;
            ASSERT_TRUE(std::filesystem::exists(content.Root() / file)) << file << " is not in the content";
            const std::string text = content.Read(file);
            switch (how) {
            case Break::Missing:
                content.Set(file, std::nullopt);
                break;
            case Break::Empty:
                content.Set(file, "");
                break;
            case Break::Truncated:
                content.Set(file, text.substr(0, text.size() / 2));
                break;
            case Break::WrongType:
                content.Set(file, "[1, 2, 3]");
                break;
            }
            const std::string which = file + " case " + std::to_string(static_cast<int>(how));
            eng::test::LogCapture log;
            auto storage = PlayedBefore();
            test::GameFixture f(content.Root(), storage);
            f.game->Start();
            const std::string stem = std::filesystem::path(file).filename().string();
            EXPECT_NE(f.game->StartupError().find(stem), std::string::npos)
                << which << ": " << f.game->StartupError();
            f.Frames(60);
            EXPECT_EQ(f.scenes.GetSceneByName("Location-1"), nullptr) << which;
            TB* tb = f.game->Bootstrap();
            ASSERT_NE(tb, nullptr) << which;
            ASSERT_NE(tb->overlayErrorText, nullptr);
            EXPECT_TRUE(tb->overlayErrorText->gameObject().ActiveSelf()) << which;
            EXPECT_EQ(tb->overlayErrorText->GetText(), f.game->StartupError()) << which;
            EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u) << which;
            EXPECT_EQ(storage->GetInt(TB::HashKey), 7) << which;
            EXPECT_FALSE(storage->HasKey(SawmillBoardKey)) << which << ": no location was saved";
        }
    }
}

TEST(HardeningTest, TheSceneSettingsMustNameTheDefaultLocationAndRealScenes) {
    struct Case {
        const char* text;
        const char* member;
    };
    for (
        const Case& c : {
            Case{
                R"({"$asset": "LocationSceneSettings", "locationAssociation": [], "defaultLocation": "location-1"})",
                "defaultLocation"},
            Case{R"({"$asset": "LocationSceneSettings", "defaultLocation": "location-1",
                      "locationAssociation": [{"locationKey": "location-1", "sceneName": "Nowhere"}]})",
                 "the scene 'Nowhere'"},
            Case{R"({"$asset": "LocationSceneSettings", "defaultLocation": "location-9",
                      "locationAssociation": [{"locationKey": "location-9", "sceneName": "Location-1"}]})",
                 "LocationConfig"},
        }) {
        ContentCopy content;
        content.Set("common/LocationSceneSettings.json", c.text);
        eng::test::LogCapture log;
        test::GameFixture f(content.Root(), PlayedBefore());
        f.game->Start();
        EXPECT_NE(f.game->StartupError().find(c.member), std::string::npos) << f.game->StartupError();
    }
}

// Built on its own (the start-up check bypassed), a location whose configuration did not load is
// an empty scene with one line, not a crash.
TEST(HardeningTest, ALocationSceneWithoutItsConfigurationIsBuiltEmpty) {
    ContentCopy content;
    content.Set("location-1/LocationTimeConfig.json", "{");
    eng::test::LogCapture log;
    test::GameFixture f(content.Root(), PlayedBefore());
    (void)f.scenes.LoadSceneAsync("Location-1");
    f.Frames(30);
    eng::Scene* scene = f.scenes.GetSceneByName("Location-1");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "The location scene of 'location-1' is not built"));
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u);
}

// The board sandbox over a sawmill board that does not load, or whose size is out of bounds: a
// line naming the file (and the member), the sandbox runs on without a board.
TEST(HardeningTest, TheBoardSandboxRunsOnWhenTheBoardDoesNotLoad) {
    const std::string file = "location-1/boards/SawmillBoard.json";
    struct Case {
        std::optional<std::string> text; // none: the file is removed
        const char* line;
    };
    const std::string board = [] {
        ContentCopy content;
        return content.Read("location-1/boards/SawmillBoard.json");
    }();
    auto withSide = [&board](const std::string& member, const std::string& value) {
        std::string text = board;
        const size_t at = text.find("\"" + member + "\": ");
        const size_t end = text.find(',', at);
        return text.replace(at, end - at, "\"" + member + "\": " + value);
    };
    for (const Case& c : {
             Case{std::nullopt, "SawmillBoard"},
             Case{R"({"$asset": "BoardConfigScriptable", "BoardId": 5})", "at 'BoardId'"},
             Case{withSide("Columns", "1000000"), "at 'Columns': a board side of 1000000"},
             Case{withSide("Columns", "2147483647"), "at 'Columns': a board side of 2147483647"},
             Case{withSide("Lines", "2147483647"), "at 'Lines'"},
             Case{withSide("Lines", "0"), "at 'Lines'"},
         }) {
        ContentCopy content;
        content.Set(file, c.text);
        eng::test::LogCapture log;
        test::GameFixture f(content.Root(), PlayedBefore());
        RegisterBoardSandbox(f.storage, f.game->Environment().assets);
        (void)f.scenes.LoadSceneAsync(BoardSandbox::SceneName);
        f.Frames(60);
        UnregisterBoardSandbox();
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.line)) << c.line;
        EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u) << c.line;
        EXPECT_FALSE(f.storage->HasKey(BoardService::StorageKey("location-1", SawmillBoard))) << c.line;
    }
}

// Stored values of the wrong kind or unreadable, on the real location: one line naming the key,
// the value copied aside under key + ".corrupt", the part starts from its default; a buffer text of
// null is damaged, never saved back as buffers at zero.
TEST(HardeningTest, BadStoredValuesAreSetAsideAndTheLocationStartsFromItsDefaults) {
    struct Case {
        const char* name;
        std::string key;
        std::optional<std::string> text; // else the integer 5
        std::string line;
    };
    const std::vector<Case> cases{
        {"buffer null", BufferKey, "null", "Location progress \"" + BufferKey + "\" was not applied"},
        {"buffer of kind int", BufferKey, std::nullopt, StoredText::WrongKindReason},
        {"buildings of kind int", BuildingKey, std::nullopt, StoredText::WrongKindReason},
        {"buildings truncated", BuildingKey, R"({"buildings": [{"key": )", "not valid JSON"},
        {"board of kind int", SawmillBoardKey, std::nullopt, "Saved board " + SawmillBoardKey},
        {"board of another board", SawmillBoardKey,
         R"({"Key": {"BoardId": "x"}, "BoardConfig": {"BoardId": "x", "Columns": 7, "Lines": 6}})",
         "it holds the board 'x'"},
        {"board of a million columns", SawmillBoardKey,
         R"({"Key": {"BoardId": ")" + SawmillBoard + R"("}, "BoardConfig": {"BoardId": ")" + SawmillBoard +
             R"(", "Columns": 1000000, "Lines": 1000000, "Cells": []}})",
         "a board side of 1000000"},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        auto storage = PlayedBefore();
        if (c.text)
            storage->SetString(c.key, *c.text);
        else
            storage->SetInt(c.key, 5);
        storage->Save();
        const std::string original = c.text ? *c.text : "5";
        {
            test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
            f.game->Start();
            f.Frames(LoadFrames);
            ASSERT_NE(f.scenes.GetSceneByName("Location-1"), nullptr) << c.name;
            f.t.app().RaiseFocus(false); // the settlement is saved
            f.Frames(2);
        }
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.line)) << c.name;
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.key + StoredText::CorruptSuffix)) << c.name;
        EXPECT_EQ(Stored(*storage, c.key + StoredText::CorruptSuffix), original) << c.name;
        EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u) << c.name;
        if (c.key == BufferKey) {
            // The buffers start from the location's initial counts and are saved as a record.
            const std::string saved = Stored(*storage, BufferKey);
            EXPECT_TRUE(BufferProgressSaveService::HoldsProgress(saved)) << saved;
            EXPECT_NE(saved.find("100"), std::string::npos) << "the initial energy: " << saved;
        }
        if (c.key == SawmillBoardKey) {
            auto read = BoardService::ReadSaved(Stored(*storage, SawmillBoardKey), SawmillBoard);
            EXPECT_TRUE(read.Ok()) << c.name << ": the designer board is written over the key";
        }
    }
}

TEST(HardeningTest, TheLargestSessionNumberStaysTheLargest) {
    eng::test::LogCapture log;
    auto storage = PlayedBefore();
    storage->SetInt(ApplicationSessionHandler::SessionNumberKey, INT_MAX);
    test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
    f.game->Start();
    f.Frames(10);
    EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), INT_MAX);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "New Session started (2147483647)"));
}

// Ten million characters of outside text, stored or in a content file, make lines of bounded length.
TEST(HardeningTest, HugeOutsideTextIsEchoedCutShort) {
    const std::string huge(10'000'000, 'x');
    {
        eng::test::LogCapture log;
        auto storage = PlayedBefore();
        storage->SetString(SawmillBoardKey, "\"" + huge);
        storage->SetString(BuildingKey, "{\"" + huge + "\": 1}");
        test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
        f.game->Start();
        f.Frames(LoadFrames);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, SawmillBoardKey));
        EXPECT_LE(LongestLine(log), eng::Log::MaxLineLength + 100);
        EXPECT_EQ(Stored(*storage, SawmillBoardKey + StoredText::CorruptSuffix).size(), huge.size() + 1);
    }
    {
        ContentCopy content;
        content.Set("location-1/LocationTimeConfig.json",
                    "{\"$asset\": \"LocationTimeConfigSO\", \"x\": \"" + huge);
        eng::test::LogCapture log;
        test::GameFixture f(content.Root(), PlayedBefore());
        f.game->Start();
        EXPECT_FALSE(f.game->StartupError().empty());
        EXPECT_LE(LongestLine(log), eng::Log::MaxLineLength + 100);
        EXPECT_LE(f.game->StartupError().size(), eng::Log::MaxLineLength + 100);
    }
}
