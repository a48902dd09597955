// What every storage backend promises, run on the memory backend and on SQLite. A "crash" drops
// the storage without Save(): the memory backend simulates it, SQLite is destroyed and reopened.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/MemoryStorage.h"
#include "engine/storage/SqliteStorage.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

// Crashes in place: the same object goes back to its last saved state, so references to it stay
// valid.
struct MemoryBackend {
    std::unique_ptr<eng::MemoryStorage> storage = std::make_unique<eng::MemoryStorage>();
    void Crash() { storage->SimulateCrash(); }
};

struct SqliteBackend {
    eng::test::TempDir dir;
    std::unique_ptr<eng::SqliteStorage> storage = std::make_unique<eng::SqliteStorage>(dir.Path());
    // The old storage is destroyed before the new one opens the directory, so the new one can see
    // only what reached the file. References taken before the crash are dangling afterwards.
    void Crash() {
        storage.reset();
        storage = std::make_unique<eng::SqliteStorage>(dir.Path());
    }
};

// Runs each typed test once per backend, on a new fixture and so a new storage. Tests should call
// Storage() again after Crash(), since the SQLite backend replaces its object there.
template <typename Backend> class KeyValueStorageTest : public ::testing::Test {
protected:
    [[nodiscard]] eng::KeyValueStorage& Storage() { return *_backend.storage; }
    void Crash() { _backend.Crash(); }

private:
    Backend _backend;
};

// Gives the suites readable names in place of type indexes. A backend added to the list needs a
// branch here, or it will be called "Sqlite".
struct BackendNames {
    template <typename T> static std::string GetName(int) {
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
    }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(KeyValueStorageTest, Backends, BackendNames);

// None of these defaults is a value the slot cases write, so reading one back means the slot was
// missing.
constexpr int IntDefault = -7;
constexpr float FloatDefault = -7.5f;
constexpr const char* StringDefault = "default";

// One key, how it is written, and which typed read should find it. At most one of the three
// optionals is set, because a key holds one type at a time.
struct SlotCase {
    const char* key;
    std::function<void(eng::KeyValueStorage&, const char*)> write;
    // What each slot reads; the others read the default.
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
};

std::vector<SlotCase> SlotCases() {
    using S = eng::KeyValueStorage;
    // The last three cases write the same key twice with different types; the later write must
    // remove the earlier value. In "int then string" the text "1" must not be readable as the int
    // 1.
    return {
        {"int", [](S& s, const char* k) { s.SetInt(k, 42); }, 42, {}, {}},
        {"float", [](S& s, const char* k) { s.SetFloat(k, 2.5f); }, {}, 2.5f, {}},
        {"string", [](S& s, const char* k) { s.SetString(k, "snow"); }, {}, {}, "snow"},
        // A stored empty string is a value, not a missing key.
        {"empty string", [](S& s, const char* k) { s.SetString(k, ""); }, {}, {}, ""},
        // A zero int is not the float 0 or the string "0".
        {"zero int", [](S& s, const char* k) { s.SetInt(k, 0); }, 0, {}, {}},
        {"int then string",
         [](S& s, const char* k) {
             s.SetInt(k, 1);
             s.SetString(k, "1");
         },
         {},
         {},
         "1"},
        {"string then float",
         [](S& s, const char* k) {
             s.SetString(k, "x");
             s.SetFloat(k, 1.0f);
         },
         {},
         1.0f,
         {}},
        {"float then int",
         [](S& s, const char* k) {
             s.SetFloat(k, 3.0f);
             s.SetInt(k, 3);
         },
         3,
         {},
         {}},
    };
}

// Reads the key through all three getters: one must give the stored value, the other two their
// defaults. HasKey must be true whatever the type.
void ExpectSlots(const eng::KeyValueStorage& s, const SlotCase& c) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(s.HasKey(c.key));
    EXPECT_EQ(s.GetInt(c.key, IntDefault), c.asInt.value_or(IntDefault));
    EXPECT_EQ(s.GetFloat(c.key, FloatDefault), c.asFloat.value_or(FloatDefault));
    EXPECT_EQ(s.GetString(c.key, StringDefault), c.asString.value_or(StringDefault));
}

TYPED_TEST(KeyValueStorageTest, EachKeyLivesInOneTypedSlotAndKeepsItThroughASave) {
    const std::vector<SlotCase> cases = SlotCases();
    // All the keys are written before any is checked, so a write that disturbed another key would
    // show.
    for (const SlotCase& c : cases)
        c.write(this->Storage(), c.key);
    for (const SlotCase& c : cases)
        ExpectSlots(this->Storage(), c);

    this->Storage().Save();
    // After a save the crash must lose nothing, types included.
    this->Crash();
    for (const SlotCase& c : cases)
        ExpectSlots(this->Storage(), c);
}

TYPED_TEST(KeyValueStorageTest, MissingKeyReadsTheCallersDefault) {
    const eng::KeyValueStorage& s = this->Storage();
    EXPECT_FALSE(s.HasKey("absent"));
    EXPECT_EQ(s.GetInt("absent", IntDefault), IntDefault);
    EXPECT_EQ(s.GetFloat("absent", FloatDefault), FloatDefault);
    EXPECT_EQ(s.GetString("absent", StringDefault), StringDefault);
    // Without a default argument, a missing key reads as zero or empty text.
    EXPECT_EQ(s.GetInt("absent"), 0);
    EXPECT_EQ(s.GetString("absent"), "");
}

TYPED_TEST(KeyValueStorageTest, DeletesAreSeenAtOnceAndKeptByASave) {
    eng::KeyValueStorage& s = this->Storage();
    s.SetInt("a", 1);
    s.SetFloat("b", 2);
    s.SetString("c", "3");
    s.DeleteKey("a");
    // Deleting a key that was never set is allowed and does nothing.
    s.DeleteKey("never-set");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));
    s.Save();

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
    // Written after DeleteAll but before the save, so it must survive: the flush has to keep the
    // order in which the two happened.
    s.SetString("after", "kept");
    s.Save();

    this->Crash();
    eng::KeyValueStorage& reopened = this->Storage();
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_FALSE(reopened.HasKey("c"));
    EXPECT_EQ(reopened.GetString("after"), "kept");
}

TYPED_TEST(KeyValueStorageTest, CrashKeepsWhatWasSavedAndDropsEverythingSince) {
    eng::KeyValueStorage& s = this->Storage();
    s.SetInt("level", 3);
    s.SetString("name", "Aurora");
    s.SetFloat("warmth", 0.5f);
    s.Save();

    // An overwrite, a delete and a new key, none of them saved; the crash must undo all three
    // kinds.
    s.SetInt("level", 4);
    s.DeleteKey("name");
    s.SetInt("unsaved", 1);
    this->Crash();
    {
        eng::KeyValueStorage& after = this->Storage();
        EXPECT_EQ(after.GetInt("level"), 3);
        EXPECT_EQ(after.GetString("name"), "Aurora");
        EXPECT_FALSE(after.HasKey("unsaved"));
        // DeleteAll is also just an unsaved change, so the second crash brings back "level" and
        // "warmth". The block ends the life of the reference before the crash can leave it
        // dangling.
        after.DeleteAll();
    }
    this->Crash();
    eng::KeyValueStorage& afterDeleteAll = this->Storage();
    EXPECT_EQ(afterDeleteAll.GetInt("level"), 3);
    EXPECT_EQ(afterDeleteAll.GetFloat("warmth"), 0.5f);
}

TYPED_TEST(KeyValueStorageTest, NanIsRefusedWithAnErrorLineAndTheEntryKept) {
    const eng::test::LogCapture log;
    eng::KeyValueStorage& s = this->Storage();
    s.SetFloat("temperature", -12.5f);
    // The refused write must leave -12.5 in place instead of clearing the key. NaN differs even
    // from itself, so a stored one could not be checked by comparison.
    s.SetFloat("temperature", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.GetFloat("temperature"), -12.5f);
    ASSERT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "'temperature'"));

    s.Save();
    this->Crash();
    EXPECT_EQ(this->Storage().GetFloat("temperature"), -12.5f);
    // Still one: the save and the reload had nothing bad to complain about.
    EXPECT_EQ(log.Errors(), 1u);
}

TEST(MemoryStorageTest, CountsEveryFlush) {
    eng::MemoryStorage s;
    EXPECT_EQ(s.FlushCount(), 0u);
    // Counts although nothing has changed; the count follows calls to Save(), not changes.
    s.Save();
    s.SetInt("k", 1);
    s.Save();
    EXPECT_EQ(s.FlushCount(), 2u);
    // The crash resets the values to the last flush but not the count.
    s.SimulateCrash();
    EXPECT_EQ(s.FlushCount(), 2u);
    EXPECT_EQ(s.GetInt("k"), 1);
}

TYPED_TEST(KeyValueStorageTest, EachSaveWithChangesRunsTheWritersFirstSoThatTheirWritesSurviveACrashWithIt) {
    int runs = 0;
    // The writer saves from inside a save, so without a guard against re-entry it would recurse
    // without end. It writes the run number, so the stored value later tells which run was kept.
    eng::Connection writer = this->Storage().BeforeSave([this, &runs] {
        ++runs;
        this->Storage().SetInt("settlement", runs);
        this->Storage().Save(); // a writer's own flush does not run the writers again
    });
    this->Storage().Save();
    EXPECT_EQ(runs, 0) << "nothing to flush: the writers do not make a flush of their own";

    // A real change makes the save run the writer once. The save after it finds nothing left over,
    // so what the writer sets must be part of the same flush.
    this->Storage().SetInt("reward", 1);
    this->Storage().Save();
    EXPECT_EQ(runs, 1);
    this->Storage().Save();
    EXPECT_EQ(runs, 1) << "the writer's own writes went with the flush";

    // A writer that throws leaves the writers running for the next flush.
    eng::Connection failing = this->Storage().BeforeSave([] { throw std::runtime_error("full"); });
    this->Storage().SetInt("reward", 2);
    // The exception leaves Save() and reaches the caller; a writer's failure is not swallowed.
    EXPECT_THROW(this->Storage().Save(), std::runtime_error);
    failing.Disconnect();
    this->Storage().SetInt("reward", 3);
    this->Storage().Save();
    EXPECT_EQ(runs, 3);

    // The writer goes with its connection.
    writer.Disconnect();
    // With the writer gone, the reward is saved alone and the settlement stays at 3.
    this->Storage().SetInt("reward", 4);
    this->Storage().Save();
    EXPECT_EQ(runs, 3);

    this->Crash();
    EXPECT_EQ(this->Storage().GetInt("reward"), 4);
    EXPECT_EQ(this->Storage().GetInt("settlement"), 3) << "written into the same flush";
}

} // namespace
