#pragma once
// The typed slots behind both storage backends: one entry per key, holding an int, a float or a
// string. Setting another kind replaces the entry; reading through the wrong slot gives the
// caller's default.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using StorageValue = std::variant<int, float, std::string>;

class StorageEntries {
public:
    using Map = std::map<std::string, StorageValue, std::less<>>;

    [[nodiscard]] bool Has(std::string_view key) const { return _map.find(key) != _map.end(); }
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // Null when the key is missing.
    [[nodiscard]] const StorageValue* Find(std::string_view key) const;

    void Set(std::string_view key, StorageValue value);
    // A NaN has no durable form (SQLite stores it as NULL), so it is refused with an error line
    // naming the key; returns whether the value was taken.
    bool SetFloat(std::string_view key, float value);
    // Returns whether the key was there.
    bool Erase(std::string_view key);
    void Clear() { _map.clear(); }

    [[nodiscard]] const Map& All() const { return _map; }
    [[nodiscard]] size_t Size() const { return _map.size(); }

private:
    Map _map;
};

// The kind names as stored: "int", "float", "string".
[[nodiscard]] const char* KindName(const StorageValue& value);

} // namespace eng
