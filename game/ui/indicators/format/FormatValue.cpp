/*
 * Reads the stored value back either as a double, for numeric patterns and custom formatters, or
 * in its own type, for the engine's formatting.
 */
#include "game/ui/indicators/format/FormatValue.h"

#include <charconv>

namespace game {

bool FormatValue::IsNumber() const {
    return std::holds_alternative<int64_t>(_value) || std::holds_alternative<uint64_t>(_value) ||
           std::holds_alternative<double>(_value);
}

// Integers beyond 2^53 can lose their lowest digits in the conversion. A flag gives none.
std::optional<double> FormatValue::ToDouble() const {
    if (const auto* i = std::get_if<int64_t>(&_value)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<uint64_t>(&_value)) return static_cast<double>(*u);
    if (const auto* d = std::get_if<double>(&_value)) return *d;
    if (const auto* text = std::get_if<std::string>(&_value)) {
        double value = 0;
        const char* end = text->data() + text->size();
        const auto [ptr, error] = std::from_chars(text->data(), end, value);
        // from_chars stops quietly at the first foreign character, hence the check on ptr: "12"
        // gives 12, "12 m" gives none.
        if (!text->empty() && error == std::errc() && ptr == end) return value;
    }
    return std::nullopt;
}

eng::FormatArg FormatValue::ToFormatArg() const {
    return std::visit([](const auto& v) { return eng::FormatArg(v); }, _value);
}

} // namespace game
