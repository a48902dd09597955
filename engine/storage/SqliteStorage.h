#pragma once
// The game's device storage: one SQLite file, <data-dir>/progress.sqlite3, with a single table
//   entries(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')),
//           value NOT NULL)
// in WAL mode with synchronous=NORMAL. Every entry is read into memory when the storage opens, so
// reads never touch the file and writes are visible to reads at once. Save() writes every change
// made since the last successful Save() in one transaction; a failed Save() logs an error and keeps
// the changes for the next one.
//
// A file that is not a valid progress database is never overwritten: it is moved aside as
// progress.sqlite3.corrupt-<UTC yyyymmddThhmmssZ> (with its -wal and -shm files) and the storage
// starts empty, with one error line saying so. A row whose value does not match its kind reads as
// missing, with one error line naming the key.
//
// A file that can be read but not written (a read-only file, or a data folder that takes no new
// file, so SQLite cannot make its -wal and -shm) is opened only to read: the saved progress is
// loaded, one error line says that nothing will be saved, and Save() keeps the changes in memory.
// When the file cannot be opened at all the storage starts empty and works in memory, with one
// error line saying so. A Save() that fails logs one error line and keeps its changes; later saves
// that fail the same way say nothing more, and the first one that succeeds says so in an info line.
//
// The destructor does NOT flush: unsaved changes are dropped, as in a crash. The app calls Save()
// on quit itself.
#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/storage/KeyValueStorage.h"

namespace eng {

class SqliteStorage final : public KeyValueStorage {
public:
    static constexpr const char* FileName = "progress.sqlite3";

    // Opens (creating the data dir and the file when missing) and loads every entry. The clock
    // dates a damaged file that is moved aside; it is read only while opening.
    explicit SqliteStorage(const std::filesystem::path& dataDir);
    SqliteStorage(const std::filesystem::path& dataDir, const Clock& clock);
    // Closes the file without saving.
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const override;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // <data-dir>/progress.sqlite3.
    [[nodiscard]] const std::filesystem::path& FilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace eng
