#include "engine/storage/SqliteStorage.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/StorageEntries.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr const char* CreateTableSql =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL)";
// Not an upsert (ON CONFLICT DO UPDATE): that checks the kind twice per row, and SQLite builds a
// temporary index for each IN check, which made a flush of 100 keys several times slower.
constexpr const char* WriteSql = "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Why a file could not be used: a damaged or foreign file (moved aside) or any other failure
// (disk, permissions, locks: the file is left alone).
struct Problem {
    bool damaged = false;
    std::string reason;
};

[[nodiscard]] bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[nodiscard]] Problem Failure(sqlite3* db, int rc) {
    return Problem{IsDamage(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

[[nodiscard]] std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

[[nodiscard]] const char* TypeName(int sqliteType) {
    switch (sqliteType) {
    case SQLITE_INTEGER:
        return "integer";
    case SQLITE_FLOAT:
        return "real";
    case SQLITE_TEXT:
        return "text";
    case SQLITE_BLOB:
        return "blob";
    default:
        return "null";
    }
}

// Why a row cannot be read as its kind.
struct BadRow {
    std::string reason;
};

[[nodiscard]] std::variant<StorageValue, BadRow> ReadValue(sqlite3_stmt* stmt, const std::string& kind) {
    const int type = sqlite3_column_type(stmt, 2);
    const BadRow mismatch{"kind '" + kind + "' holds a " + TypeName(type) + " value"};
    if (kind == "int") {
        if (type != SQLITE_INTEGER) return mismatch;
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < INT_MIN || v > INT_MAX) return BadRow{"int value " + std::to_string(v) + " is out of range"};
        return StorageValue(static_cast<int>(v));
    }
    if (kind == "float") {
        if (type != SQLITE_FLOAT) return mismatch;
        const double v = sqlite3_column_double(stmt, 2);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return BadRow{"float value is out of range"};
        return StorageValue(static_cast<float>(v));
    }
    if (kind == "string") {
        if (type != SQLITE_TEXT) return mismatch;
        return StorageValue(ColumnText(stmt, 2));
    }
    return BadRow{"unknown kind '" + kind + "'"};
}

[[nodiscard]] std::string UtcStamp(const DateTime& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

[[nodiscard]] fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path p = file;
    p += std::string(suffix);
    return p;
}

[[nodiscard]] bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// True for a missing or empty file too: SQLite makes a new database there.
[[nodiscard]] bool HasSqliteHeader(const fs::path& file) {
    static constexpr char Magic[] = "SQLite format 3"; // with its terminating zero: 16 bytes
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return true;
    std::ifstream in(file, std::ios::binary);
    char header[sizeof Magic] = {};
    in.read(header, sizeof header);
    return in.gcount() == static_cast<std::streamsize>(sizeof header) &&
           std::memcmp(header, Magic, sizeof Magic) == 0;
}

// How a file is opened: for reading and writing (made when missing), or only read. A read-only
// database in WAL mode still needs its -shm beside it, which a folder that cannot be written does
// not give; "immutable" reads the main file alone, which holds all of the progress once the last
// connection has closed (its -wal is then gone).
enum class OpenMode { ReadWrite, ReadOnly, Immutable };

// file:<path>?<query>, the path percent-encoded as SQLite's URI filenames want.
[[nodiscard]] std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    for (const char ch : file.string()) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?" + query;
}

// A -wal holding changes not yet in the main file: reading the main file alone would miss them.
[[nodiscard]] bool HasPendingWal(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(WithSuffix(file, "-wal"), ec);
    return !ec && size > 0;
}

const Clock& DefaultClock() {
    static const SystemClock clock;
    return clock;
}

} // namespace

struct SqliteStorage::Impl {
    fs::path file;
    Db db;
    Stmt begin, commit, rollback, write, remove, removeAll;
    StorageEntries entries;
    // Keys written or deleted since the last successful Save(); their current state is in entries.
    std::set<std::string, std::less<>> dirty;
    bool clearPending = false;
    // Opened only for reading: the progress was loaded, nothing is written.
    bool readOnly = false;
    // Why the last Save() failed ("" while saves succeed): a failure is logged when it differs from
    // this, so a store that keeps failing the same way is one line, not one a frame.
    std::string failing;

    void Open(const fs::path& dataDir, const Clock& clock);
    [[nodiscard]] std::optional<Problem> TryOpen(OpenMode mode = OpenMode::ReadWrite);
    // After the file could not be opened for writing (why): opens it only to read, and says so.
    [[nodiscard]] bool OpenToRead(const std::string& why);
    [[nodiscard]] std::optional<Problem> CheckIntegrity() const;
    // Whether the table must be created (an empty database), or why the file is not ours.
    [[nodiscard]] std::variant<bool, Problem> CheckSchema() const;
    [[nodiscard]] std::optional<Problem> Exec(const char* sql) const;
    [[nodiscard]] std::optional<Problem> Prepare(const char* sql, Stmt& stmt) const;
    [[nodiscard]] std::optional<Problem> Load();
    // Moves the damaged file and its -wal/-shm aside; the new name, or why it could not be done.
    [[nodiscard]] std::variant<fs::path, std::string> MoveAside(const Clock& clock) const;
    void Close();

    void Touch(std::string_view key) {
        if (dirty.find(key) == dirty.end()) dirty.emplace(key);
    }
    [[nodiscard]] int Run(sqlite3_stmt* stmt) const {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc;
    }
    [[nodiscard]] bool WriteChanges(const char*& failedStep);
    void Save();
};

void SqliteStorage::Impl::Open(const fs::path& dataDir, const Clock& clock) {
    file = dataDir / FileName;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("Storage: cannot create the data dir {0} ({1}); progress will not be saved",
                   dataDir.string(), ec.message());
        return;
    }
    const std::optional<Problem> problem = TryOpen();
    if (!problem) return;
    Close();
    if (!problem->damaged) {
        if (OpenToRead(problem->reason)) return;
        Log::Error("Storage: cannot open {0} ({1}); starting with empty progress that will not be saved",
                   file.string(), problem->reason);
        return;
    }
    const auto moved = MoveAside(clock);
    if (const auto* why = std::get_if<std::string>(&moved)) {
        Log::Error("Storage: {0} is not a valid progress database ({1}) and could not be moved aside ({2}); "
                   "starting with empty progress that will not be saved",
                   file.string(), problem->reason, *why);
        return;
    }
    if (const std::optional<Problem> again = TryOpen()) {
        Close();
        Log::Error(
            "Storage: {0} is not a valid progress database ({1}); moved it aside to {2}, but a new file "
            "cannot be opened ({3}); starting with empty progress that will not be saved",
            file.string(), problem->reason, std::get<fs::path>(moved).string(), again->reason);
        return;
    }
    Log::Error("Storage: {0} is not a valid progress database ({1}); moved it aside to {2} and starting with "
               "empty progress",
               file.string(), problem->reason, std::get<fs::path>(moved).string());
}

std::optional<Problem> SqliteStorage::Impl::TryOpen(OpenMode mode) {
    // A file that is not SQLite at all is caught before SQLite sees it: SQLite would reset a -wal
    // and -shm beside it, and those bytes belong to the copy that is kept.
    if (!HasSqliteHeader(file)) return Problem{true, "file is not a database"};
    sqlite3* raw = nullptr;
    int rc = SQLITE_OK;
    if (mode == OpenMode::ReadWrite) {
        rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else {
        const std::string uri = FileUri(file, mode == OpenMode::ReadOnly ? "mode=ro" : "immutable=1");
        rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    db.reset(raw);
    if (rc != SQLITE_OK) return Failure(db.get(), rc);
    // SQLite opens a file it may not write for reading only, without an error.
    if (mode == OpenMode::ReadWrite && sqlite3_db_readonly(db.get(), "main") == 1)
        return Problem{false, "the file is read-only"};

    // Only reads until the file is known to be ours, so a foreign file is moved aside untouched.
    if (auto problem = CheckIntegrity()) return problem;
    const auto schema = CheckSchema();
    if (const auto* problem = std::get_if<Problem>(&schema)) return *problem;
    if (mode != OpenMode::ReadWrite) {
        // A database with no table yet holds no progress: there is nothing to load.
        if (std::get<bool>(schema)) return std::nullopt;
        return Load();
    }
    if (auto problem = Exec("PRAGMA journal_mode=WAL")) return problem;
    if (auto problem = Exec("PRAGMA synchronous=NORMAL")) return problem;
    if (std::get<bool>(schema)) {
        if (auto problem = Exec(CreateTableSql)) return problem;
    }
    if (auto problem = Load()) return problem;
    for (const auto& [sql, stmt] : {std::pair<const char*, Stmt*>{"BEGIN IMMEDIATE", &begin},
                                    {"COMMIT", &commit},
                                    {"ROLLBACK", &rollback},
                                    {WriteSql, &write},
                                    {"DELETE FROM entries WHERE key = ?1", &remove},
                                    {"DELETE FROM entries", &removeAll}}) {
        if (auto problem = Prepare(sql, *stmt)) return problem;
    }
    return std::nullopt;
}

bool SqliteStorage::Impl::OpenToRead(const std::string& why) {
    std::optional<Problem> problem = TryOpen(OpenMode::ReadOnly);
    if (problem && !HasPendingWal(file)) {
        Close();
        problem = TryOpen(OpenMode::Immutable);
    }
    if (problem) {
        Close();
        return false;
    }
    readOnly = true;
    Log::Error("Storage: {0} cannot be written ({1}); the saved progress is loaded, but nothing of this run "
               "will be saved",
               file.string(), why);
    return true;
}

std::optional<Problem> SqliteStorage::Impl::CheckIntegrity() const {
    // A row whose kind breaks the CHECK is one bad entry, reported when it is loaded, not a damaged
    // file: the check leaves CHECK constraints out.
    if (auto problem = Exec("PRAGMA ignore_check_constraints=ON")) return problem;
    Stmt check;
    if (auto problem = Prepare("PRAGMA quick_check(1)", check)) return problem;
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Failure(db.get(), rc);
    const std::string verdict = ColumnText(check.get(), 0);
    check.reset();
    if (auto problem = Exec("PRAGMA ignore_check_constraints=OFF")) return problem;
    if (verdict != "ok") return Problem{true, "integrity check: " + verdict};
    return std::nullopt;
}

std::variant<bool, Problem> SqliteStorage::Impl::CheckSchema() const {
    Stmt tables;
    if (auto problem =
            Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                    "ESCAPE '\\' ORDER BY name",
                    tables)) {
        return *problem;
    }
    std::vector<std::string> names;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW)
        names.push_back(ColumnText(tables.get(), 0));
    if (rc != SQLITE_DONE) return Failure(db.get(), rc);
    if (names.empty()) return true;
    if (names != std::vector<std::string>{"entries"}) {
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") + name;
        return Problem{true, "unexpected tables: " + list};
    }

    struct Column {
        std::string name;
        std::string type;
        int notNull;
        int primaryKey;
        bool operator==(const Column&) const = default;
    };
    const std::vector<Column> expected = {{"key", "TEXT", 1, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};
    Stmt info;
    if (auto problem = Prepare("PRAGMA table_info(entries)", info)) return *problem;
    std::vector<Column> columns;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        std::string type = ColumnText(info.get(), 2);
        for (char& c : type)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        columns.push_back(Column{ColumnText(info.get(), 1), std::move(type),
                                 sqlite3_column_int(info.get(), 3), sqlite3_column_int(info.get(), 5)});
    }
    if (rc != SQLITE_DONE) return Failure(db.get(), rc);
    if (columns != expected) return Problem{true, "table entries has the wrong columns"};
    return false;
}

std::optional<Problem> SqliteStorage::Impl::Exec(const char* sql) const {
    const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db.get(), rc);
    return std::nullopt;
}

std::optional<Problem> SqliteStorage::Impl::Prepare(const char* sql, Stmt& stmt) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    stmt.reset(raw);
    if (rc != SQLITE_OK) return Failure(db.get(), rc);
    return std::nullopt;
}

std::optional<Problem> SqliteStorage::Impl::Load() {
    Stmt select;
    if (auto problem = Prepare("SELECT key, kind, value FROM entries", select)) return problem;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(select.get(), 0);
        auto value = ReadValue(select.get(), ColumnText(select.get(), 1));
        if (const auto* bad = std::get_if<BadRow>(&value)) {
            Log::Error("Storage: entry '{0}' in {1} cannot be read ({2}); treating it as missing", key,
                       file.string(), bad->reason);
            continue;
        }
        entries.Set(key, std::move(std::get<StorageValue>(value)));
    }
    if (rc != SQLITE_DONE) return Failure(db.get(), rc);
    return std::nullopt;
}

std::variant<fs::path, std::string> SqliteStorage::Impl::MoveAside(const Clock& clock) const {
    const std::string stamp = ".corrupt-" + UtcStamp(clock.UtcNow().ToUniversalTime());
    // Never replace an earlier damaged copy: a second one in the same second gets a number.
    fs::path target = WithSuffix(file, stamp);
    for (int n = 2;
         Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm")); ++n) {
        target = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    // The -wal goes first: left beside a new empty file it would be replayed into it.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path from = WithSuffix(file, suffix);
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, WithSuffix(target, suffix), ec);
        if (ec) return from.string() + ": " + ec.message();
    }
    return target;
}

void SqliteStorage::Impl::Close() {
    begin.reset();
    commit.reset();
    rollback.reset();
    write.reset();
    remove.reset();
    removeAll.reset();
    db.reset();
    entries.Clear();
}

bool SqliteStorage::Impl::WriteChanges(const char*& failedStep) {
    failedStep = "begin";
    if (Run(begin.get()) != SQLITE_DONE) return false;
    failedStep = "delete all";
    if (clearPending && Run(removeAll.get()) != SQLITE_DONE) return false;
    for (const std::string& key : dirty) {
        const StorageValue* value = entries.Find(key);
        sqlite3_stmt* stmt = value ? write.get() : remove.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_text(stmt, 2, KindName(*value), -1, SQLITE_STATIC);
            if (const int* i = std::get_if<int>(value)) {
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(value)) {
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        failedStep = value ? "write" : "delete";
        if (Run(stmt) != SQLITE_DONE) return false;
    }
    failedStep = "commit";
    return Run(commit.get()) == SQLITE_DONE;
}

void SqliteStorage::Impl::Save() {
    if (dirty.empty() && !clearPending) return;
    // The opening said once that nothing will be saved; the changes stay in memory.
    if (!db || readOnly) return;
    const size_t changes = dirty.size() + (clearPending ? 1 : 0);
    const char* failedStep = "";
    if (WriteChanges(failedStep)) {
        dirty.clear();
        clearPending = false;
        if (!failing.empty()) {
            Log::Info("Storage: saving progress to {0} works again; every change kept is saved",
                      file.string());
            failing.clear();
        }
        return;
    }
    const std::string reason = sqlite3_errmsg(db.get());
    if (!sqlite3_get_autocommit(db.get())) (void)Run(rollback.get());
    const std::string state = std::string(failedStep) + " (" + reason + ")";
    if (state == failing) return;
    failing = state;
    Log::Error(
        "Storage: saving progress to {0} failed at {1}; {2} changes kept for the next save (said again "
        "only when this changes)",
        file.string(), state, changes);
}

SqliteStorage::SqliteStorage(const fs::path& dataDir) : SqliteStorage(dataDir, DefaultClock()) {}

SqliteStorage::SqliteStorage(const fs::path& dataDir, const Clock& clock) : _impl(std::make_unique<Impl>()) {
    _impl->Open(dataDir, clock);
}

SqliteStorage::~SqliteStorage() {
    // The store failed until the end (locked, full): what it still holds is lost with this run, and
    // the last line says so rather than the hope of a next save. A read-only folder said it at the start.
    const Impl& impl = *_impl;
    if (!impl.db || impl.readOnly || (impl.dirty.empty() && !impl.clearPending)) return;
    Log::Error("Storage: {0} changes could not be saved to {1}; they are lost as the game ends",
               impl.dirty.size() + (impl.clearPending ? 1 : 0), impl.file.string());
}

bool SqliteStorage::HasKey(std::string_view key) const { return _impl->entries.Has(key); }

int SqliteStorage::GetInt(std::string_view key, int defaultValue) const {
    return _impl->entries.GetInt(key, defaultValue);
}

float SqliteStorage::GetFloat(std::string_view key, float defaultValue) const {
    return _impl->entries.GetFloat(key, defaultValue);
}

std::string SqliteStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return _impl->entries.GetString(key, defaultValue);
}

void SqliteStorage::SetInt(std::string_view key, int value) {
    _impl->entries.Set(key, value);
    _impl->Touch(key);
}

void SqliteStorage::SetFloat(std::string_view key, float value) {
    if (_impl->entries.SetFloat(key, value)) _impl->Touch(key);
}

void SqliteStorage::SetString(std::string_view key, std::string_view value) {
    _impl->entries.Set(key, std::string(value));
    _impl->Touch(key);
}

// Marked even when the key is not loaded: a row that could not be read is deleted too.
void SqliteStorage::DeleteKey(std::string_view key) {
    _impl->entries.Erase(key);
    _impl->Touch(key);
}

void SqliteStorage::DeleteAll() {
    _impl->entries.Clear();
    _impl->dirty.clear();
    _impl->clearPending = true;
}

void SqliteStorage::Save() {
    if (!_impl->dirty.empty() || _impl->clearPending) RunBeforeSave();
    _impl->Save();
}

const fs::path& SqliteStorage::FilePath() const { return _impl->file; }

} // namespace eng
