#pragma once
// The boxed values that analytics SDKs take: event parameters and user properties.
//
// A Value is null, a 32-bit or 64-bit integer, a float, a double, a boolean or a text; an object
// with a text form travels as its text. A ValueMap keeps its entries in insertion order (the order
// in which a caller filled it), and setting a key that is already there replaces its value in
// place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng::sdk {

using Value = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;

[[nodiscard]] inline bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// The value's text form: "3", "0.5" (the shortest text that reads back the same float or double),
// "True"/"False", the text itself; null gives the empty text (each caller renders null its own way).
[[nodiscard]] std::string TextForm(const Value& value);

class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    // Adds the key at the end, or replaces its value where it stands.
    void Set(std::string_view key, Value value);
    // Null when the key is absent.
    [[nodiscard]] const Value* Find(std::string_view key) const;

    [[nodiscard]] size_t Size() const { return _entries.size(); }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }
    [[nodiscard]] bool operator==(const ValueMap&) const = default;

private:
    std::vector<Entry> _entries;
};

// A map of texts, in insertion order (what the attribution SDK takes).
using TextMap = std::vector<std::pair<std::string, std::string>>;

// The map as compact JSON text: integers, floats and doubles as numbers, booleans, texts, null.
// Throws (nlohmann::json's exception) for a text that is not valid UTF-8.
[[nodiscard]] std::string ToJsonText(const ValueMap& map);

} // namespace eng::sdk
