#pragma once
// Key-value storage held in memory, for tests. It counts flushes and can simulate a crash: what
// was not flushed by Save() is lost, as on a device that dies before the flush.
#include <cstddef>
#include <memory>

#include "engine/storage/KeyValueStorage.h"
#include "engine/storage/StorageEntries.h"

namespace eng {

class MemoryStorage final : public KeyValueStorage {
public:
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

    // How many times Save() was called.
    [[nodiscard]] size_t FlushCount() const { return _flushCount; }
    // Drops every write and delete made since the last Save(): the entries go back to what that
    // Save() flushed (empty before the first one).
    void SimulateCrash();
    // A new storage holding what was flushed, as a device whose game is killed now leaves it; this
    // one goes on (and may still flush, as a game's teardown would).
    [[nodiscard]] std::shared_ptr<MemoryStorage> KilledCopy() const;

private:
    StorageEntries _entries;
    StorageEntries _flushed;
    bool _changed = false; // a write or delete since the last Save()
    size_t _flushCount = 0;
};

} // namespace eng
