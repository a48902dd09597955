#pragma once
// One argument of Formatter::Format: a number, a flag or a text, kept as given so that a custom
// formatter can read it as a number and the standard formatting can write it as it is.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Format.h"

namespace game {

class FormatValue {
public:
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&std::is_signed_v<T> FormatValue(T v)
        : _value(static_cast<int64_t>(v)) {}
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&std::is_unsigned_v<T> FormatValue(T v)
        : _value(static_cast<uint64_t>(v)) {}
    template <typename T>
    requires std::is_floating_point_v<T> FormatValue(T v) : _value(static_cast<double>(v)) {}
    FormatValue(bool v) : _value(v) {}
    FormatValue(std::string_view v) : _value(std::string(v)) {}
    FormatValue(const std::string& v) : _value(v) {}
    FormatValue(const char* v) : _value(std::string(v ? v : "")) {}

    [[nodiscard]] bool IsNumber() const;
    // The value as a number: numbers by value, a text when it reads whole as an invariant number.
    [[nodiscard]] std::optional<double> ToDouble() const;
    [[nodiscard]] eng::FormatArg ToFormatArg() const;

private:
    std::variant<int64_t, uint64_t, double, bool, std::string> _value;
};

} // namespace game
