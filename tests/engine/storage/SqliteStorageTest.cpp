// The SQLite backend's file: what it holds after a reopen, its shape, and how damaged files, odd
// rows and failing saves are handled.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/storage/SqliteStorage.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::SqliteStorage;
using eng::test::LogCapture;
using eng::test::ReadFile;
using eng::test::TempDir;
using eng::test::WriteFile;

// A plain connection to the progress file, as another tool would open it.
class RawDb {
public:
    // Opens for reading and writing and creates the file if it is missing, which the damage cases
    // rely on.
    explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &_db); }
    // Closing also rolls back a transaction left open. The tests that block the storage with BEGIN
    // IMMEDIATE use this: the lock goes when the RawDb leaves its scope.
    ~RawDb() { sqlite3_close(_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Returns the error message, empty on success.
    std::string Exec(const std::string& sql) {
        // SQLite allocates the message, so it has to be copied and then released with
        // sqlite3_free, which accepts null.
        char* error = nullptr;
        sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        return message;
    }
    // Every row of the query, its columns joined by '|'.
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        // A query that does not compile comes back as a single row holding the error, so a
        // comparison fails with the reason in view.
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {sqlite3_errmsg(_db)};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // The pointer is null for an SQL NULL and is valid only until the next step, hence
                // the copy into the row. Text is read up to its first NUL byte.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                row += (i ? "|" : "") + std::string(text ? text : "NULL");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* _db = nullptr;
};

fs::path ProgressFile(const fs::path& dir) { return dir / SqliteStorage::FileName; }

// 30 December 2026, 05:41:00 UTC.
eng::ManualClock PinnedClock() {
    return eng::ManualClock(eng::DateTime(2026, 12, 30, 5, 41, 0, 0, eng::DateTimeKind::Utc));
}
// The clock's time in UTC, written without separators, after the file's name. It must be changed
// together with PinnedClock.
constexpr const char* PinnedAside = "progress.sqlite3.corrupt-20261230T054100Z";

TEST(SqliteStorageTest, ReopenReadsBackEveryValueThatWasSaved) {
    const TempDir tmp;
    // Three levels that do not exist, so the storage has to create the whole path.
    const fs::path dir = tmp.Path() / "not" / "yet" / "there";
    const std::string injection = "x'); DROP TABLE entries;--";
    // 6 letters, the NUL and 5 more make 12. The length must be given, or the string would end at
    // the NUL.
    const std::string withNul("before\0after", 12);
    const std::string longText(100'000, 'q');
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Values that a detour through decimal text or a careless conversion would lose: a negative
    // zero, the smallest denormal, the largest float and both infinities.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<std::string> strings = {
        "it's \"quoted\" ''", "Ünïcödé ❄ 雪 🧊", withNul, longText, "", injection};
    const LogCapture log;
    {
        SqliteStorage storage(dir);
        for (size_t i = 0; i < ints.size(); ++i)
            storage.SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            storage.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i)
            storage.SetString("string" + std::to_string(i), strings[i]);
        storage.SetString(injection, "value of a hostile key");
        storage.SetInt("deleted", 1);
        storage.Save();
        // The key is already in the file by now, so this save has to remove a row and not merely
        // forget a pending change.
        storage.DeleteKey("deleted");
        storage.Save();
    }
    EXPECT_TRUE(fs::exists(ProgressFile(dir)));

    const SqliteStorage reopened(dir);
    // The default 5 is not among the saved values, so a missing key cannot pass as a match.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(reopened.GetInt("int" + std::to_string(i), 5), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float got = reopened.GetFloat("float" + std::to_string(i), 5);
        EXPECT_EQ(got, floats[i]) << i;
        // -0.0f equals 0.0f when compared, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(reopened.GetString("string" + std::to_string(i), "?"), strings[i]) << i;
    }
    EXPECT_EQ(reopened.GetString(injection), "value of a hostile key");
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_EQ(log.Errors(), 0u);

    // The hostile key is a row like any other; the table is still there.
    RawDb raw(ProgressFile(dir));
    // The doubled quote is SQL's way to write one quote inside text, so this looks for exactly the
    // injected key.
    EXPECT_EQ(raw.Rows("SELECT count(*) FROM entries WHERE key = 'x''); DROP TABLE entries;--'"),
              std::vector<std::string>{"1"});
}

TEST(SqliteStorageTest, FileHoldsOneEntriesTableInWalModeWithTheKindOfEachValue) {
    const TempDir tmp;
    {
        SqliteStorage storage(tmp.Path());
        storage.SetInt("i", 1);
        storage.SetFloat("f", 1.0f);
        storage.SetString("s", "1");
        storage.Save();
    }
    RawDb raw(ProgressFile(tmp.Path()));
    // WAL mode is stored in the file itself, so a connection that never asked for it sees it too.
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // SQLite adds an index of its own for the text primary key; it is filtered out so that only
    // what the storage created is compared.
    EXPECT_EQ(raw.Rows("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%'"),
              std::vector<std::string>{"table|entries"});
    // The columns are name, declared type, not-null and primary key. "value" has no declared type,
    // so SQLite keeps each value as it was bound and does not convert it.
    EXPECT_EQ(raw.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('entries')"),
              (std::vector<std::string>{"key|TEXT|1|1", "kind|TEXT|1|0", "value||1|0"}));
    // The kind and SQLite's own type must agree. The float 1.0 stays real and the text "1" stays
    // text, although both look like the integer.
    EXPECT_EQ(raw.Rows("SELECT key, kind, typeof(value) FROM entries ORDER BY key"),
              (std::vector<std::string>{"f|float|real", "i|int|integer", "s|string|text"}));
    EXPECT_NE(raw.Exec("INSERT INTO entries VALUES('b', 'bool', 1)"), "") << "kind is checked";
}

// A damaged or foreign file: how to make it in the data dir.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

std::vector<DamageCase> DamageCases() {
    // Two files that SQLite cannot read and two valid databases whose tables are not the
    // storage's. The temporary RawDb closes at the end of its statement, so the file is complete
    // before a test reads its bytes.
    return {
        {"garbage bytes",
         [](const fs::path& f) { WriteFile(f, "this is not a database \x01\x02\xff at all"); }},
        {"garbage after a valid header",
         [](const fs::path& f) {
             // The first 16 bytes are SQLite's file signature with its closing NUL; 4080 more
             // bring the file to 4096. It passes a check of the signature alone and fails later.
             WriteFile(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a'));
         }},
        {"another program's database",
         [](const fs::path& f) { RawDb(f).Exec("CREATE TABLE scores(name TEXT, points INTEGER)"); }},
        {"entries table of another shape",
         [](const fs::path& f) { RawDb(f).Exec("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT)"); }},
    };
}

TEST(SqliteStorageTest, DamagedFileIsMovedAsideWithItsBytesAndStorageStartsEmpty) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        const TempDir tmp;
        c.make(ProgressFile(tmp.Path()));
        // Taken before the storage opens the file, to prove that the copy set aside has the same
        // bytes, unchanged by the attempt to open it.
        const std::string original = ReadFile(ProgressFile(tmp.Path()));
        const eng::ManualClock clock = PinnedClock();
        LogCapture log;
        {
            SqliteStorage storage(tmp.Path(), clock);
            EXPECT_FALSE(storage.HasKey("key"));
            // One line in total, of any level, and the next check shows that it is the error.
            EXPECT_EQ(log.sink().Lines().size(), 1u);
            ASSERT_EQ(log.Errors(), 1u);
            EXPECT_TRUE(log.Has(LogLevel::Error, ProgressFile(tmp.Path()).string() + " is not a valid"));
            EXPECT_TRUE(log.Has(LogLevel::Error, PinnedAside));
            EXPECT_TRUE(log.Has(LogLevel::Error, "starting with empty progress"));
            EXPECT_EQ(ReadFile(tmp.Path() / PinnedAside), original);

            // A new file must be usable straight away in place of the one moved.
            storage.SetInt("fresh", 1);
            storage.Save();
        }
        const SqliteStorage reopened(tmp.Path(), clock);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        // The second opening adds no error, so the replacement file is valid and is not moved
        // aside in its turn.
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_EQ(ReadFile(tmp.Path() / PinnedAside), original);
    }
}

TEST(SqliteStorageTest, DamagedFileTakesItsWalAndShmAlongAndNeverReplacesAnEarlierCopy) {
    const TempDir tmp;
    const fs::path file = ProgressFile(tmp.Path());
    const eng::ManualClock clock = PinnedClock();
    const LogCapture log;
    // The three files hold plain text, so each can be recognised by its content after the move.
    // Leaving an old WAL behind would put it next to a new database it does not belong to.
    WriteFile(file, "first damaged file");
    WriteFile(tmp.Path() / "progress.sqlite3-wal", "first wal");
    WriteFile(tmp.Path() / "progress.sqlite3-shm", "first shm");
    { const SqliteStorage storage(tmp.Path(), clock); }
    const fs::path aside = tmp.Path() / PinnedAside;
    EXPECT_EQ(ReadFile(aside), "first damaged file");
    EXPECT_EQ(ReadFile(tmp.Path() / (std::string(PinnedAside) + "-wal")), "first wal");
    EXPECT_EQ(ReadFile(tmp.Path() / (std::string(PinnedAside) + "-shm")), "first shm");

    // Damaged again within the same second: the first copy stays as it was.
    fs::remove(tmp.Path() / "progress.sqlite3-wal");
    // The clock is pinned, so the second move would produce the same name as the first.
    fs::remove(tmp.Path() / "progress.sqlite3-shm");
    WriteFile(file, "second damaged file");
    { const SqliteStorage storage(tmp.Path(), clock); }
    EXPECT_EQ(ReadFile(aside), "first damaged file");
    // The name was taken, so a "-2" is added instead of overwriting the first copy.
    EXPECT_EQ(ReadFile(tmp.Path() / (std::string(PinnedAside) + "-2")), "second damaged file");
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(SqliteStorageTest, RowOfTheWrongKindIsReportedByKeyAndReadsAsMissing) {
    struct Case {
        const char* key;
        const char* kind;
        const char* value;
    };
    // Each value disagrees with its kind. 1099511627776 is above the int limit of 2147483647, and
    // 1e300 is above the largest float, about 3.4e38. The 3 under "float" is stored as an integer,
    // not a real, and x'00ff' is a blob. The last case has a kind the storage does not know.
    const Case cases[] = {
        {"coins", "int", "'abc'"},
        {"coins", "int", "1.5"},
        {"coins", "int", "1099511627776"}, // too large for an int
        {"warmth", "float", "'warm'"},
        {"warmth", "float", "3"},
        {"warmth", "float", "1e300"}, // too large for a float
        {"name", "string", "42"},
        {"name", "string", "x'00ff'"},
        {"flag", "bool", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        const TempDir tmp;
        {
            SqliteStorage storage(tmp.Path());
            storage.SetInt("good", 9);
            storage.Save();
        }
        {
            RawDb raw(ProgressFile(tmp.Path()));
            // The table's own check would refuse a row such as the "bool" one. The setting belongs
            // to this connection and does not change the file's schema.
            ASSERT_EQ(raw.Exec("PRAGMA ignore_check_constraints = ON"), "");
            ASSERT_EQ(raw.Exec(std::string("INSERT INTO entries VALUES('") + c.key + "', '" + c.kind + "', " +
                               c.value + ")"),
                      "");
        }
        const LogCapture log;
        {
            SqliteStorage storage(tmp.Path());
            ASSERT_EQ(log.Errors(), 1u);
            EXPECT_TRUE(log.Has(LogLevel::Error, std::string("'") + c.key + "'"));
            // A bad row must look absent through every getter, while the good row beside it still
            // loads.
            EXPECT_FALSE(storage.HasKey(c.key));
            EXPECT_EQ(storage.GetInt(c.key, -1), -1);
            EXPECT_EQ(storage.GetFloat(c.key, -1), -1);
            EXPECT_EQ(storage.GetString(c.key, "-"), "-");
            EXPECT_EQ(storage.GetInt("good"), 9);
            EXPECT_TRUE(fs::exists(ProgressFile(tmp.Path()))) << "the file is kept";

            // Writing the key replaces the bad row.
            storage.SetString(c.key, "mended");
            storage.Save();
        }
        // The same capture is still active, so the count staying at 1 proves that the bad row is
        // gone from the file.
        const SqliteStorage reopened(tmp.Path());
        EXPECT_EQ(reopened.GetString(c.key), "mended");
        EXPECT_EQ(log.Errors(), 1u);
    }
}

TEST(SqliteStorageTest, FailedSaveLogsAndKeepsItsChangesForTheNextSave) {
    const TempDir tmp;
    const LogCapture log;
    {
        SqliteStorage storage(tmp.Path());
        storage.SetInt("old", 1);
        storage.SetInt("other", 2);
        storage.Save();

        // The file still holds "old" and "other". Two changes are now pending: the delete-all,
        // which counts as one however many rows it removes, and the new key.
        storage.DeleteAll();
        storage.SetInt("new", 3);
        {
            // Another connection holds the write lock, as a disk that refuses writes would.
            RawDb blocker(ProgressFile(tmp.Path()));
            // BEGIN IMMEDIATE takes the write lock at once, without writing anything, so the
            // storage cannot start its own transaction. Readers are not blocked in WAL mode.
            ASSERT_EQ(blocker.Exec("BEGIN IMMEDIATE"), "");
            storage.Save();
            ASSERT_EQ(log.Errors(), 1u);
            EXPECT_TRUE(log.Has(LogLevel::Error, "2 changes kept for the next save"));
            // Reads come from memory and show the changes, although the file has not taken them.
            EXPECT_EQ(storage.GetInt("new"), 3);
            EXPECT_FALSE(storage.HasKey("old"));
        }
        {
            // The blocker has closed by now. A second storage shows the file's state: all of the
            // old rows and none of the new ones.
            const SqliteStorage meanwhile(tmp.Path());
            EXPECT_EQ(meanwhile.GetInt("old"), 1) << "nothing of the failed save reached the file";
            EXPECT_FALSE(meanwhile.HasKey("new"));
        }
        // No new change is made before this save, so what it writes is what the failed one kept.
        storage.Save();
        EXPECT_EQ(log.Errors(), 1u);
    }
    const SqliteStorage reopened(tmp.Path());
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_FALSE(reopened.HasKey("other"));
    EXPECT_EQ(reopened.GetInt("new"), 3);
}

TEST(SqliteStorageTest, ChangesAStoreFailingToTheEndCouldNotTakeAreNamedAsLostWhenItCloses) {
    const TempDir tmp;
    LogCapture log;
    // Declared outside the block so that the lock outlasts the storage, whose closing attempt must
    // fail too.
    RawDb blocker(ProgressFile(tmp.Path()));
    {
        SqliteStorage storage(tmp.Path());
        ASSERT_EQ(blocker.Exec("BEGIN IMMEDIATE"), "");
        storage.SetInt("a", 1);
        storage.Save();
        // The first error is for the failed save; the second comes from the destructor, once the
        // block ends.
        ASSERT_EQ(log.Errors(), 1u);
    }
    ASSERT_EQ(log.Errors(), 2u);
    const auto lines = log.sink().Lines();
    EXPECT_NE(lines.back().text.find("Storage: 1 changes could not be saved to"), std::string::npos)
        << lines.back().text;
    EXPECT_NE(lines.back().text.find("they are lost as the game ends"), std::string::npos);
    // Releases the lock while keeping the connection, so the next storage can save.
    ASSERT_EQ(blocker.Exec("ROLLBACK"), "");
    {
        // A store whose last save went through closes without a word.
        SqliteStorage storage(tmp.Path());
        storage.SetInt("a", 1);
        storage.Save();
    }
    // Unchanged from before the block: a storage with nothing pending adds no error when it
    // closes.
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(SqliteStorageTest, SaveFailingHalfwayWritesNoneOfItsChanges) {
    const TempDir tmp;
    const LogCapture log;
    SqliteStorage storage(tmp.Path());
    storage.SetInt("a", 1);
    storage.Save();
    {
        RawDb raw(ProgressFile(tmp.Path()));
        // The trigger rejects the insert of one key, so the transaction has already begun and
        // fails in the middle instead of at its start. Its text should turn up in the log.
        ASSERT_EQ(raw.Exec("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'm' "
                           "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"),
                  "");
    }
    storage.SetInt("a", 2); // written before the failing key
    storage.SetInt("m", 3);
    storage.SetInt("z", 4); // after it
    storage.Save();
    ASSERT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "disk is full"));
    {
        RawDb raw(ProgressFile(tmp.Path()));
        // Only the row from the first save, with its old value: the update of "a" was rolled back
        // along with the rest.
        EXPECT_EQ(raw.Rows("SELECT key, value FROM entries ORDER BY key"), std::vector<std::string>{"a|1"});
        ASSERT_EQ(raw.Exec("DROP TRIGGER refuse"), "");
    }
    // With the trigger gone, the changes that were kept all go in together: "a" becomes 2, and "m"
    // and "z" appear.
    storage.Save();
    EXPECT_EQ(log.Errors(), 1u);
    RawDb raw(ProgressFile(tmp.Path()));
    EXPECT_EQ(raw.Rows("SELECT key, value FROM entries ORDER BY key"),
              (std::vector<std::string>{"a|2", "m|3", "z|4"}));
}

TEST(SqliteStorageTest, UnusableDataDirIsReportedAndStorageStillWorksInMemory) {
    const TempDir tmp;
    // A regular file where a directory should be, so neither the directory nor the database can be
    // made.
    const fs::path notADir = tmp.Path() / "file";
    WriteFile(notADir, "a file where the data dir should be");
    const LogCapture log;
    SqliteStorage storage(notADir);
    ASSERT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, notADir.string()));

    storage.SetInt("k", 1);
    EXPECT_EQ(storage.GetInt("k"), 1);
    // Repeated saves must not repeat the message given at opening, or a game saving every frame
    // would fill the log.
    for (int frame = 0; frame < 3; ++frame)
        storage.Save();
    EXPECT_EQ(log.Errors(), 1u) << "said once, when it opened";
    EXPECT_EQ(ReadFile(notADir), "a file where the data dir should be");
}

TEST(SqliteStorageTest, AProgressFileThatIsNotAFileIsReportedOnceForAllItsSaves) {
    const TempDir tmp;
    // The data directory is fine here, but a directory has the database's name, so the failure
    // comes from opening the file.
    fs::create_directories(ProgressFile(tmp.Path()));
    LogCapture log;
    SqliteStorage storage(tmp.Path());
    ASSERT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot open " + ProgressFile(tmp.Path()).string()));
    EXPECT_TRUE(log.Has(LogLevel::Error, "will not be saved"));
    for (int frame = 0; frame < 300; ++frame) {
        // Each save has a new change to write, so the silence is not just a matter of having
        // nothing to do.
        storage.SetInt("frame", frame);
        storage.Save();
    }
    EXPECT_EQ(storage.GetInt("frame"), 299);
    EXPECT_EQ(log.sink().Lines().size(), 1u);
}

TEST(SqliteStorageTest, SavesThatKeepFailingTheSameWayAreOneLineUntilTheStateChanges) {
    const TempDir tmp;
    LogCapture log;
    SqliteStorage storage(tmp.Path());
    // Sets a new value before each save so that it has something to write. The counter starts from
    // 0 on each call, which decides the final value checked at the end.
    const auto saveFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            storage.SetInt("frame", frame);
            storage.Save();
        }
    };
    {
        RawDb blocker(ProgressFile(tmp.Path()));
        ASSERT_EQ(blocker.Exec("BEGIN IMMEDIATE"), "");
        // Fifty saves fail for the same reason and give one error line.
        saveFrames(50);
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(LogLevel::Error, "failed at begin (database is locked)"));
    }
    // The blocker is closed, so the first of these saves succeeds and logs the recovery; the other
    // four stay quiet. That makes 2 lines: one error and one info.
    saveFrames(5);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "works again"));
    EXPECT_EQ(log.sink().Lines().size(), 2u);
    {
        RawDb blocker(ProgressFile(tmp.Path()));
        ASSERT_EQ(blocker.Exec("BEGIN IMMEDIATE"), "");
        // The recovery ended the earlier run of failures, so the same error is reported once more,
        // as the third line.
        saveFrames(50);
        EXPECT_EQ(log.Errors(), 2u) << "failing again is a new state";
    }
    // One more recovery gives the fourth line. The value saved is 0, not the 49 left by the
    // blocked frames, since the counter started again.
    saveFrames(1);
    const SqliteStorage reopened(tmp.Path());
    EXPECT_EQ(reopened.GetInt("frame"), 0);
    EXPECT_EQ(log.sink().Lines().size(), 4u);
}

// Runs `open` in a child process that may read the progress file but write neither it nor (unless
// `folderWritable`) the folder: as the user nobody when the tests run as root (root writes
// anywhere), with the write permissions taken away otherwise. The child's answer comes back.
std::optional<std::string> WithoutWriteAccess(const fs::path& dir, bool folderWritable,
                                              const std::function<std::string()>& open) {
    // Permission bits do not stop root, so in that case the child has to become another user.
    const bool root = ::geteuid() == 0;
    const fs::path file = ProgressFile(dir);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Three outcomes: a writable folder under root is opened to everyone, because the child will
    // not be its owner; a writable folder otherwise needs only the owner's rights; a folder that
    // is not writable keeps read and enter rights for all, so that the file can still be reached.
    fs::permissions(dir, folderWritable && root ? fs::perms::all
                         : folderWritable
                             ? fs::perms::owner_all
                             : fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        constexpr uid_t Nobody = 65534;
        // The groups go first and the user last, because after giving up root the process may no
        // longer change its groups. If a step fails, the child exits with 2 and no answer is used.
        if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                     ::setresuid(Nobody, Nobody, Nobody) != 0))
            ::_exit(2);
        const std::string answer = open();
        // The exit code tells the parent whether the full answer was written. The child leaves
        // through _exit, so it does not run the exit handlers and static destructors it inherited
        // from the test program.
        const bool written =
            ::write(pipeFds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeFds[1]);
    std::string answer;
    char buffer[512];
    // The loop ends at end-of-file, which comes only when every write end is closed, so the parent
    // has to close its own beforehand. Reading before waiting also keeps a child with a long
    // answer from blocking on a full pipe.
    for (ssize_t n = 0; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Write access is given back so that the caller can open the storage again and the temporary
    // directory can be deleted.
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // A child that was killed or left with a code other than 0 gives no answer, even if some bytes
    // arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

TEST(SqliteStorageTest, ProgressThatCannotBeWrittenIsLoadedToReadAndSaysOnceThatNothingIsSaved) {
    struct Case {
        const char* name;
        bool folderWritable;
    };
    // The folder matters apart from the file, because in WAL mode SQLite may have to create files
    // next to the database.
    for (const Case c : {Case{"a folder that takes no new file", false}, Case{"a read-only file", true}}) {
        SCOPED_TRACE(c.name);
        const TempDir tmp;
        {
            // The block closes the storage, so its content is settled in the file before the bytes
            // are read and the permissions change.
            SqliteStorage storage(tmp.Path());
            storage.SetInt("level", 7);
            storage.SetString("name", "keep");
            storage.Save();
        }
        const std::string before = ReadFile(ProgressFile(tmp.Path()));
        // This runs in the child, whose memory is separate: checks and log lines there would not
        // reach the parent, so everything is packed into one string.
        const auto answer = WithoutWriteAccess(tmp.Path(), c.folderWritable, [&] {
            LogCapture log;
            SqliteStorage storage(tmp.Path());
            const std::string loaded =
                std::to_string(storage.GetInt("level")) + " " + storage.GetString("name");
            for (int frame = 0; frame < 300; ++frame) {
                storage.SetInt("level", 8);
                storage.Save();
            }
            // Both parts must be found: the reason and what it means for the player's progress.
            const bool said = log.Has(LogLevel::Error, "cannot be written") &&
                              log.Has(LogLevel::Error, "nothing of this run will be saved");
            return loaded + " | " + std::to_string(log.sink().Lines().size()) + (said ? " said" : " silent") +
                   " | " + std::to_string(storage.GetInt("level"));
        });
        // Where the child cannot be set up, the test is skipped, since that says nothing about the
        // storage.
        if (!answer) GTEST_SKIP() << "no child process could be run without write access to the folder";
        EXPECT_EQ(*answer, "7 keep | 1 said | 8") << "loaded; one line for 300 saves; changes kept in memory";
        EXPECT_EQ(ReadFile(ProgressFile(tmp.Path())), before) << "the file is as it was";
        // Opened with write access restored: the file still has level 7, not the 8 the child held
        // in memory.
        const SqliteStorage reopened(tmp.Path());
        EXPECT_EQ(reopened.GetInt("level"), 7);
    }
}

} // namespace
