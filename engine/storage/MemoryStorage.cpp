#include "engine/storage/MemoryStorage.h"

namespace eng {

bool MemoryStorage::HasKey(std::string_view key) const { return _entries.Has(key); }

int MemoryStorage::GetInt(std::string_view key, int defaultValue) const {
    return _entries.GetInt(key, defaultValue);
}

float MemoryStorage::GetFloat(std::string_view key, float defaultValue) const {
    return _entries.GetFloat(key, defaultValue);
}

std::string MemoryStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return _entries.GetString(key, defaultValue);
}

void MemoryStorage::SetInt(std::string_view key, int value) { _entries.Set(key, value); }

void MemoryStorage::SetFloat(std::string_view key, float value) { _entries.SetFloat(key, value); }

void MemoryStorage::SetString(std::string_view key, std::string_view value) {
    _entries.Set(key, std::string(value));
}

void MemoryStorage::DeleteKey(std::string_view key) { _entries.Erase(key); }

void MemoryStorage::DeleteAll() { _entries.Clear(); }

void MemoryStorage::Save() {
    RunBeforeSave();
    _flushed = _entries;
    ++_flushCount;
}

void MemoryStorage::SimulateCrash() { _entries = _flushed; }

} // namespace eng
