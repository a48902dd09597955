/*
 * Checks how DataManager reads and writes typed values over a storage with string, int and float
 * slots. Each fixture pairs a manager with an in-memory storage, so a test can plant a raw value
 * beneath the manager or inspect what it stored. A value that cannot be read gives one error line,
 * a flushed copy under the key plus ".corrupt", removal of the key and the caller's default,
 * except that a blank date gives the zero date. SimulateCrash drops what was not flushed, which
 * tells a pending write from a durable one. The last test covers StoredText, which sorts a key
 * into text, wrong kind or missing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Serializer.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/data/StoredText.h"
#include "tests/support/LogCapture.h"

using game::DataManager;

namespace {

// Sample object for the object tests. Bonus is optional so that the JSON form of an unset member
// is covered too.
struct Progress {
    int Level = 0;
    std::string Name;
    std::optional<int> Bonus;
};

} // namespace

// The specialization must be declared before the first use of Codec<Progress>, and cannot sit
// inside the unnamed namespace, which is why that namespace is closed above and opened again
// below. The names given here become the JSON keys, in this order.
template <> struct eng::json::Codec<Progress> {
    static constexpr auto Fields = std::make_tuple(
        Field("Level", &Progress::Level), Field("Name", &Progress::Name), Field("Bonus", &Progress::Bonus));
};

namespace {

struct Fixture {
    // storage must stay declared before data: members are initialized in declaration order, and
    // data takes the pointer.
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    DataManager data{storage};
};

} // namespace

TEST(DataManagerTest, BoolReadsOnlyOneAsTrue) {
    struct Case {
        std::optional<int> stored;
        bool def;
        bool expected;
    };
    // Only a stored 1 is true: 2 reads as false, and a stored 0 wins over a default of true. The
    // default counts only when the key is missing.
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{0, true, false},
                          Case{std::nullopt, true, true}, Case{std::nullopt, false, false}}) {
        Fixture f;
        if (c.stored) f.storage->SetInt("k", *c.stored);
        EXPECT_EQ(f.data.GetBool("k", c.def), c.expected);
    }
}

// music_enabled, SessionNumber, gems...: a number read from the wrong slot is a line, a copy and
// the default (once: the value leaves the key); one in its slot is kept.
TEST(DataManagerTest, ANumberHeldInAnotherSlotIsOneLineACopyAndTheDefault) {
    enum class Get { Bool, Int, Float };
    struct Case {
        Get get;
        std::function<void(eng::MemoryStorage&)> store;
        std::string copy; // empty: the value is read
        double expected;
    };
    // The first two rows expect 1 because read() passes true as the default, not because the
    // stored "1" was understood. The Int and Float rows that fail expect their default, 7, in the
    // same way.
    const Case cases[] = {
        {Get::Bool, [](eng::MemoryStorage& s) { s.SetString("k", "1"); }, "1", 1},
        {Get::Bool, [](eng::MemoryStorage& s) { s.SetFloat("k", 1.0f); }, "1", 1},
        {Get::Int, [](eng::MemoryStorage& s) { s.SetString("k", "12"); }, "12", 7},
        {Get::Int, [](eng::MemoryStorage& s) { s.SetFloat("k", 2.5f); }, "2.5", 7},
        {Get::Float, [](eng::MemoryStorage& s) { s.SetString("k", ""); }, "", 7},
        {Get::Float, [](eng::MemoryStorage& s) { s.SetInt("k", 3); }, "3", 7},
        {Get::Bool, [](eng::MemoryStorage& s) { s.SetInt("k", 0); }, "-", 0},
        {Get::Int, [](eng::MemoryStorage& s) { s.SetInt("k", 12); }, "-", 12},
        {Get::Float, [](eng::MemoryStorage& s) { s.SetFloat("k", 2.5f); }, "-", 2.5},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the error count at zero, so the check for exactly one
        // line is not disturbed by earlier cases.
        eng::test::LogCapture log;
        Fixture f;
        c.store(*f.storage);
        const auto read = [&] {
            switch (c.get) {
            case Get::Bool:
                return f.data.GetBool("k", true) ? 1.0 : 0.0;
            case Get::Int:
                return static_cast<double>(f.data.GetInt("k", 7));
            case Get::Float:
                break;
            }
            return static_cast<double>(f.data.GetFloat("k", 7));
        };
        SCOPED_TRACE(static_cast<int>(c.get));
        EXPECT_DOUBLE_EQ(read(), c.expected);
        // The first read took the bad value off its key, so this one finds the key missing and
        // gets the default quietly. The error count below must therefore still be one.
        EXPECT_DOUBLE_EQ(read(), c.expected) << "read again";
        // "-" marks a value found in its own slot, which is read without a line or a copy. An
        // empty string could not serve as the marker, since it is the expected copy in the row
        // that stores "".
        if (c.copy == "-") {
            EXPECT_EQ(log.Errors(), 0u);
            EXPECT_FALSE(f.storage->HasKey("k.corrupt"));
            continue;
        }
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Saved value k cannot be read"));
        EXPECT_EQ(f.storage->GetString("k.corrupt", "(none)"), c.copy);
        EXPECT_FALSE(f.storage->HasKey("k"));
        // The test itself never saves, so a copy that outlives the crash must have been flushed by
        // the read.
        f.storage->SimulateCrash();
        EXPECT_EQ(f.storage->GetString("k.corrupt", "(none)"), c.copy) << "flushed";
    }
}

TEST(DataManagerTest, LongsAreDecimalText) {
    Fixture f;
    // Reading the key back with GetString shows that a long is kept in the string slot.
    f.data.SetLong("n", -5);
    EXPECT_EQ(f.data.GetString("n"), "-5");
    // This is 2^53 + 1, the first positive whole number a double cannot hold; a detour through
    // double would give 9007199254740992.
    f.data.SetString("m", "9007199254740993");
    EXPECT_EQ(f.data.GetLong("m"), 9007199254740993LL);
    EXPECT_EQ(f.data.GetLong("missing", 42), 42);
}

TEST(DataManagerTest, UnreadableStoredValuesGiveTheDefaultWithOneErrorLineAndACopy) {
    // A long, object or date whose text cannot be read, and the JSON null (never written for a
    // date or a plain object): one line naming the key, the text copied aside (flushed), the default.
    struct Case {
        const char* key;
        const char* text;
        const char* line;
    };
    // "12abc" must not be read as 12, and the twenty nines lie beyond the 64-bit range. The null
    // with spaces around it shows that null is recognized after parsing, not by comparing the raw
    // text. Where the expected line stops after the colon, the parser's own wording is left open.
    const Case cases[] = {
        {"long", "12abc", "Long error long: not a whole number"},
        {"long", "99999999999999999999", "Long error long: out of range"},
        {"obj", "{\"Level\": \"high\"", "Object error obj: "},
        {"obj", "null", "Object error obj: null"},
        {"obj", "", "Object error obj: an empty text"},
        {"date", "\"not a date\"", "DateTime error date: "},
        {"date", " null ", "DateTime error date: null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::test::LogCapture log;
        Fixture f;
        f.storage->SetString(c.key, c.text);
        const eng::DateTime def(2023, 1, 1);
        // The key is a const char*, so comparing it with a bare literal would compare addresses;
        // the string_view makes it compare characters.
        if (c.key == std::string_view("long")) {
            EXPECT_EQ(f.data.GetLong("long", 7), 7);
        }
        if (c.key == std::string_view("obj")) {
            const auto p = f.data.GetObject<Progress>("obj", Progress{3, "kept", {}});
            EXPECT_EQ(p.Level, 3);
            EXPECT_EQ(p.Name, "kept");
        }
        if (c.key == std::string_view("date")) {
            EXPECT_EQ(f.data.GetDateTime("date", def), def);
        }
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.line));
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, std::string(c.key) + ".corrupt"));
        f.storage->SimulateCrash();
        EXPECT_EQ(f.storage->GetString(std::string(c.key) + ".corrupt", "(none)"), c.text) << "flushed";
        EXPECT_FALSE(f.storage->HasKey(c.key)) << "taken off";
    }
    // A pointer may be stored as null: that reads as null, with no line.
    eng::test::LogCapture log;
    Fixture f;
    f.storage->SetString("ptr", "null");
    EXPECT_EQ(f.data.GetObject<std::shared_ptr<Progress>>("ptr"), nullptr);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(DataManagerTest, ObjectsRoundTripAndMissingOnesGiveDefaults) {
    Fixture f;
    EXPECT_EQ(f.data.GetObject<std::shared_ptr<Progress>>("none"), nullptr);
    // With no default given, a missing key yields the empty value of the type: a null pointer
    // above, 0 here.
    EXPECT_EQ(f.data.GetObject<int>("none"), 0);
    EXPECT_EQ(f.data.GetObject<int>("none", 11), 11);
    f.storage->SetString("empty", "");
    EXPECT_EQ(f.data.GetObject<int>("empty", 12), 12);

    f.data.SetObject("p", Progress{4, "hostel", {}});
    // An unset optional is written as null and not left out.
    EXPECT_EQ(f.data.GetString("p"), R"({"Level":4,"Name":"hostel","Bonus":null})");
    EXPECT_EQ(f.data.GetObject<Progress>("p").Name, "hostel");
}

TEST(DataManagerTest, DatesKeepTheirKindAndAnEmptyEntryIsTheZeroDateSetAside) {
    Fixture f;
    const eng::DateTime utc(2026, 12, 30, 5, 41, 0, 0, eng::DateTimeKind::Utc);
    f.data.SetDateTime("d", utc);
    // The trailing Z carries the UTC kind through the text. Kind is also checked on its own below,
    // so the test does not rest on what date equality compares.
    EXPECT_EQ(f.data.GetString("d"), "\"2026-12-30T05:41:00Z\"");
    EXPECT_EQ(f.data.GetDateTime("d"), utc);
    EXPECT_EQ(f.data.GetDateTime("d").Kind(), eng::DateTimeKind::Utc);
    const eng::DateTime def(2000, 1, 1);
    EXPECT_EQ(f.data.GetDateTime("missing", def), def);
    f.storage->SetString("blank", "");
    eng::test::LogCapture log;
    // A blank entry differs from a missing one: the passed default is ignored and the zero date
    // comes back. The copy is itself an empty text, so the "(none)" fallback is what tells it from
    // no copy.
    EXPECT_EQ(f.data.GetDateTime("blank", def), eng::DateTime());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "DateTime error blank: an empty text"));
    EXPECT_EQ(f.storage->GetString("blank.corrupt", "(none)"), "") << "the game never writes one";
}

TEST(DataManagerTest, WritesBecomeDurableOnlyWhenSaved) {
    Fixture f;
    f.data.SetObject("a", Progress{1, "a", {}});
    EXPECT_EQ(f.data.GetObject<Progress>("a").Level, 1);
    // The object was readable a line earlier, yet it is lost here because nothing flushed it.
    f.storage->SimulateCrash();
    EXPECT_FALSE(f.storage->HasKey("a"));

    f.data.SetInt("b", 5);
    f.data.ForceSave();
    // The third argument flushes at once. With the ForceSave above that makes two flushes; d comes
    // after both and is lost in the crash.
    f.data.SetInt("c", 6, true);
    f.data.SetInt("d", 7);
    f.storage->SimulateCrash();
    EXPECT_EQ(f.data.GetInt("b"), 5);
    EXPECT_EQ(f.data.GetInt("c"), 6);
    EXPECT_FALSE(f.storage->HasKey("d"));
    EXPECT_EQ(f.storage->FlushCount(), 2u);
}

TEST(DataManagerTest, AConverterAddedLaterServesOnlyCallsWithoutSettings) {
    Fixture f;
    auto& converters = f.data.Converters();
    // Remembered so that the resize at the end drops just the converter added here.
    const size_t before = converters.size();
    auto converter = std::make_shared<eng::json::FunctionConverter<Progress>>(
        [](const Progress& p, eng::json::Json& out, const eng::json::Serializer&) {
            out = "level-" + std::to_string(p.Level);
        },
        [](const eng::json::Json& in, Progress& p, const eng::json::Serializer&) {
            // The text "level-9" has a prefix of six characters, so substr(6) leaves "9". Name is
            // not part of this form and does not come back, which is why the test checks it only
            // on the object saved with its own settings.
            p.Level = std::stoi(in.get<std::string>().substr(6));
        });
    converters.push_back(converter);
    const eng::json::SerializerSettings own;

    f.data.SetObject("shared", Progress{9, "x", {}});
    f.data.SetObject("own", Progress{9, "x", {}}, false, &own);
    EXPECT_EQ(f.data.GetString("shared"), "\"level-9\"");
    EXPECT_EQ(f.data.GetString("own"), R"({"Level":9,"Name":"x","Bonus":null})");
    EXPECT_EQ(f.data.GetObject<Progress>("shared").Level, 9);
    // The settings used for writing are needed for reading too: the added converter expects a JSON
    // string, while this key holds an object.
    EXPECT_EQ(f.data.GetObject<Progress>("own", Progress{}, &own).Name, "x");

    // The data manager's settings are its own: the engine's plain JSON calls do without them.
    const auto plain = eng::json::Serialize(Progress{9, "x", {}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.Value(), R"({"Level":9,"Name":"x","Bonus":null})");
    EXPECT_NE(&f.data.Converters(), &eng::json::SerializerSettings::Default().Converters);

    converters.resize(before);
}

TEST(StoredTextTest, TellsATextFromAValueOfAnotherKind) {
    using Kind = game::StoredText::Kind;
    auto storage = std::make_shared<eng::MemoryStorage>();
    storage->SetString("text", "a");
    storage->SetString("other", "b");
    storage->SetString("empty", "");
    storage->SetInt("int", 1);
    storage->SetFloat("float", 0.5f);
    const DataManager data(storage);
    struct Case {
        const char* key;
        Kind kind;
        std::string text;
    };
    for (const Case& c : {Case{"text", Kind::Text, "a"}, Case{"other", Kind::Text, "b"},
                          Case{"empty", Kind::Text, ""}, Case{"int", Kind::WrongKind, "1"},
                          Case{"float", Kind::WrongKind, "0.5"}, Case{"missing", Kind::Missing, ""}}) {
        // A number is still reported as text, 0.5 as "0.5", with WrongKind beside it. An empty
        // entry and a missing one both give an empty text, so only kind tells them apart.
        const game::StoredText stored = game::StoredText::Read(data, c.key);
        EXPECT_EQ(stored.kind, c.kind) << c.key;
        EXPECT_EQ(stored.text, c.text) << c.key;
    }
}
