/*
 * Keeps two sets of entries: reads and writes go to the live one, and Save copies it whole over
 * the flushed one. SimulateCrash and KilledCopy start again from the flushed set, so they show
 * what a crash would leave.
 */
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

void MemoryStorage::SetInt(std::string_view key, int value) {
    _entries.Set(key, value);
    _changed = true;
}

void MemoryStorage::SetFloat(std::string_view key, float value) {
    if (_entries.SetFloat(key, value)) _changed = true;
}

void MemoryStorage::SetString(std::string_view key, std::string_view value) {
    _entries.Set(key, std::string(value));
    _changed = true;
}

void MemoryStorage::DeleteKey(std::string_view key) {
    _entries.Erase(key);
    _changed = true;
}

void MemoryStorage::DeleteAll() {
    _entries.Clear();
    _changed = true;
}

void MemoryStorage::Save() {
    // The writers must run before the copy, so that their writes join this flush; clearing the
    // mark afterwards covers those writes too.
    if (_changed) RunBeforeSave();
    _flushed = _entries;
    _changed = false;
    ++_flushCount;
}

void MemoryStorage::SimulateCrash() {
    _entries = _flushed;
    _changed = false;
}

std::shared_ptr<MemoryStorage> MemoryStorage::KilledCopy() const {
    auto copy = std::make_shared<MemoryStorage>();
    copy->_entries = _flushed;
    // Filled as well, so that a SimulateCrash on the copy before its first Save returns to this
    // state and not to empty.
    copy->_flushed = _flushed;
    return copy;
}

} // namespace eng
