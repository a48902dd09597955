/*
 * Keeps the values in one ordered map and answers typed reads by matching both the key and the
 * kind held. The typed getters go through Slot, which builds on Find, so a missing key and a key
 * of another kind both end in the caller's default, with no conversion between int and float.
 * SetFloat filters its input before handing it to Set, the one place that writes a value.
 */
#include "engine/storage/StorageEntries.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {

template <typename T> const T* Slot(const StorageEntries& entries, std::string_view key) {
    const StorageValue* value = entries.Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

} // namespace

const StorageValue* StorageEntries::Find(std::string_view key) const {
    const auto it = _map.find(key);
    return it == _map.end() ? nullptr : &it->second;
}

int StorageEntries::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Slot<int>(*this, key);
    return value ? *value : defaultValue;
}

float StorageEntries::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Slot<float>(*this, key);
    return value ? *value : defaultValue;
}

std::string StorageEntries::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Slot<std::string>(*this, key);
    return value ? *value : std::string(defaultValue);
}

void StorageEntries::Set(std::string_view key, StorageValue value) {
    const auto it = _map.find(key);
    if (it != _map.end()) {
        it->second = std::move(value);
        return;
    }
    // The map's std::less<> lets find take the string_view directly, so a std::string key is built
    // only here, when the entry is new.
    _map.emplace(std::string(key), std::move(value));
}

bool StorageEntries::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Error("Storage: refused to store NaN under key '{0}'; the entry is unchanged", key);
        return false;
    }
    Set(key, value);
    return true;
}

bool StorageEntries::Erase(std::string_view key) {
    const auto it = _map.find(key);
    if (it == _map.end()) return false;
    _map.erase(it);
    return true;
}

const char* KindName(const StorageValue& value) {
    // The indices follow the order of the alternatives in StorageValue, so reordering the variant
    // would silently change the names given here.
    switch (value.index()) {
    case 0:
        return "int";
    case 1:
        return "float";
    default:
        return "string";
    }
}

} // namespace eng
