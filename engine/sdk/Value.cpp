/*
 * Turns boxed values into text or JSON and implements the ordered map that holds them. TextForm
 * and ToJson each pick the rendering with a visitor over the variant, and both pass floats through
 * FloatAsWrittenDouble, so the two forms start from the same number. ToJsonText builds the JSON
 * tree through both ToJson overloads, then dumps it.
 */
#include "engine/sdk/Value.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/sdk/ValueJson.h"

namespace eng::sdk {
namespace {

// The float's own shortest text read back as a double, so that 0.1f stays 0.1 rather than the
// 0.100000001490116 of its double widening.
double FloatAsWrittenDouble(float value) {
    // NaN and the infinities have no decimal digits to shorten, so they are only widened.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[32];
    // A float's shortest text has at most nine digits, so with sign, point and exponent it fits
    // easily in the buffer and ec needs no check.
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double out = 0;
    std::from_chars(buf, ptr, out);
    return out;
}

} // namespace

std::string TextForm(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return ToInvariantString(FloatAsWrittenDouble(v)); }
        std::string operator()(double v) const { return ToInvariantString(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    // Going through Set keeps keys unique: {a:1, b:2, a:3} ends as a:3, b:2.
    for (const Entry& entry : entries)
        Set(entry.first, entry.second);
}

void ValueMap::Set(std::string_view key, Value value) {
    for (Entry& entry : _entries) {
        if (entry.first != key) continue;
        entry.second = std::move(value);
        return;
    }
    _entries.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the entry vector, so it must not be kept across a Set that adds a key.
const Value* ValueMap::Find(std::string_view key) const {
    for (const Entry& entry : _entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

json::Json ToJson(const Value& value) {
    struct Visitor {
        json::Json operator()(std::monostate) const { return nullptr; }
        json::Json operator()(int32_t v) const { return v; }
        json::Json operator()(int64_t v) const { return v; }
        json::Json operator()(float v) const { return FloatAsWrittenDouble(v); }
        json::Json operator()(double v) const { return v; }
        json::Json operator()(bool v) const { return v; }
        json::Json operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

json::Json ToJson(const ValueMap& map) {
    // Made an object up front, so that an empty map gives {} and not null.
    json::Json out = json::Json::object();
    for (const auto& [key, value] : map)
        out[key] = ToJson(value);
    return out;
}

std::string ToJsonText(const ValueMap& map) { return ToJson(map).dump(); }

} // namespace eng::sdk
