// Every value a full playthrough saves, given bad values: the game is played through once, and each
// stored key is then given, one bad value at a time, a blank text, null, an empty object, a number
// of another kind, its own text cut in half and a huge number. The game started on that store keeps
// every value it cannot use out of play the same way: one error line naming the key, the value
// copied aside under the key + ".corrupt", and the owner going on from its default. Or it keeps the
// value as stored. Nothing crashes, and the sanitizers report nothing.
//
// One start serves every key for one bad value: each key's owner reads its own key only. The
// privacy consent is the exception: without it the game waits at its first screen and reads no
// saved settlement, so it is given its bad values in starts of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SqliteStorage.h"
#include "tests/app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;
using app::test::RunThawline;
using app::test::TempDir;

constexpr const char* ConsentKey = "__pp_accept__";

// One stored entry: its slot ("int", "float", "string") and its value as text.
struct Entry {
    std::string kind;
    std::string value;
    bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry> ReadStore(const fs::path& dataDir) {
    std::map<std::string, Entry> entries;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir / eng::SqliteStorage::FileName).c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, CAST(value AS TEXT) FROM entries", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            const auto text = [rows](int column) {
                const unsigned char* value = sqlite3_column_text(rows, column);
                return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
            };
            entries[text(0)] = Entry{text(1), text(2)};
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return entries;
}

// A bad value: the slot it is written in and its value. A text of "{half}" is the key's own text
// cut in half.
struct BadValue {
    const char* kind;
    std::string value;
};

constexpr const char* Half = "{half}";

// The bad values of a key by the slot its good value is in; none of them is a value the game
// writes there.
std::vector<BadValue> BadValuesFor(const std::string& kind) {
    const BadValue huge{"string", "99999999999999999999"};
    if (kind == "int") return {{"string", ""}, {"string", "null"}, {"string", "{}"}, {"float", "1.5"}, huge};
    if (kind == "float") return {{"string", ""}, {"string", "null"}, {"int", "5"}, {"string", "[1"}, huge};
    return {{"string", ""},
            {"string", "null"},
            {"string", "{}"},
            {"int", "5"},
            {"float", "1.5"},
            {"string", Half},
            huge};
}

void Write(const fs::path& dataDir, const std::map<std::string, Entry>& entries) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir / eng::SqliteStorage::FileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE entries SET kind = ?1, value = ?2 WHERE key = ?3", -1, &update, nullptr);
    ASSERT_NE(update, nullptr);
    for (const auto& [key, entry] : entries) {
        sqlite3_bind_text(update, 1, entry.kind.c_str(), -1, SQLITE_TRANSIENT);
        if (entry.kind == "int")
            sqlite3_bind_int64(update, 2, std::stoll(entry.value));
        else if (entry.kind == "float")
            sqlite3_bind_double(update, 2, std::stod(entry.value));
        else
            sqlite3_bind_text(update, 2, entry.value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 3, key.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << key;
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}

// The error lines that name the key: as a word of its own, not inside a longer key.
std::vector<std::string> LinesNaming(const std::vector<std::string>& errors, const std::string& key) {
    const auto keyChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    };
    std::vector<std::string> naming;
    for (const std::string& line : errors)
        for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
            const size_t end = at + key.size();
            if ((at > 0 && keyChar(line[at - 1])) || (end < line.size() && keyChar(line[end]))) continue;
            naming.push_back(line);
            break;
        }
    return naming;
}

class SavedValuesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        played = new TempDir;
        const auto run =
            RunThawline("--headless --frames 7200 --dt 0.1 --seed 3 --data-dir '" +
                        (played->path / "data").string() + "' --input '" THAWLINE_PLAYTHROUGH "'");
        ASSERT_EQ(run.code, 0) << run.output;
        saved = new std::map<std::string, Entry>(ReadStore(played->path / "data"));
    }
    static void TearDownTestSuite() {
        delete saved;
        delete played;
    }

    // Starts the game on the played store with the keys given the bad values, and checks each key.
    // With the consent kept, the game must reach the settlement, where the rest of the keys are read.
    static void StartWith(const std::map<std::string, Entry>& bad) {
        const TempDir dir;
        fs::copy(played->path / "data", dir.path / "data", fs::copy_options::recursive);
        Write(dir.path / "data", bad);
        const auto run = RunThawline("--headless --frames 100 --dt 0.1 --seed 3 --data-dir '" +
                                     (dir.path / "data").string() + "'");
        ASSERT_EQ(run.code, 0) << run.output;
        if (!bad.contains(ConsentKey)) {
            EXPECT_NE(run.output.find("scene Location-1"), std::string::npos) << run.output;
        }
        EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
        std::vector<std::string> errors;
        for (const std::string& line : run.Lines())
            if (line.rfind("[error]", 0) == 0) errors.push_back(line);
        const std::map<std::string, Entry> after = ReadStore(dir.path / "data");
        for (const auto& [key, value] : bad) {
            SCOPED_TRACE(key + " as " + value.kind + " '" + value.value + "'");
            const std::vector<std::string> lines = LinesNaming(errors, key);
            const auto copy = after.find(key + ".corrupt");
            if (lines.empty()) {
                const auto kept = after.find(key);
                EXPECT_TRUE(kept != after.end() && kept->second == value)
                    << "replaced with no line: now " << (kept == after.end() ? "gone" : kept->second.value);
                EXPECT_TRUE(copy == after.end());
                continue;
            }
            EXPECT_EQ(lines.size(), 1u) << lines.front();
            ASSERT_TRUE(copy != after.end()) << lines.front();
            if (value.kind == "string") {
                EXPECT_EQ(copy->second.value, value.value);
            }
        }
    }

    // Every saved key but the consent, each given its i-th bad value.
    static std::map<std::string, Entry> Batch(size_t i) {
        std::map<std::string, Entry> bad;
        for (const auto& [key, entry] : *saved) {
            if (key == ConsentKey || key.ends_with(".corrupt")) continue;
            const std::vector<BadValue> values = BadValuesFor(entry.kind);
            if (i >= values.size()) continue;
            const BadValue& value = values[i];
            bad[key] = Entry{value.kind, value.value == Half ? entry.value.substr(0, entry.value.size() / 2)
                                                             : value.value};
        }
        return bad;
    }

    static TempDir* played;
    static std::map<std::string, Entry>* saved;
};

TempDir* SavedValuesTest::played = nullptr;
std::map<std::string, Entry>* SavedValuesTest::saved = nullptr;

TEST_F(SavedValuesTest, EveryBadValueOfEverySavedKeyIsSetAsideWithALineOrKept) {
    // The play saved the owners of every kind: settings, tutorials, boards, orders, the settlement.
    for (const char* key : {"music_enabled", "_Passed_Tutorials_", "Location_Orders_location-1",
                            "__location__building__l:location-1", "__location__buffer__l:location-1",
                            "__location__colonists__l:location-1", "__location__manufacture__l:location-1",
                            "Location_Timer_location-1", ConsentKey})
        EXPECT_TRUE(saved->contains(key)) << key;
    for (size_t i = 0; i < BadValuesFor("string").size(); ++i) {
        SCOPED_TRACE("bad value " + std::to_string(i));
        StartWith(Batch(i));
    }
    for (const BadValue& value : BadValuesFor(saved->at(ConsentKey).kind))
        StartWith({{ConsentKey, Entry{value.kind, value.value}}});
}

} // namespace
