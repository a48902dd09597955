#pragma once
// Composite formatting in the manner the game's texts are written: "Config error {0} for level {1}".
// Items are {index[,alignment][:format]}; "{{" and "}}" stand for braces. Numbers use the general
// format (shortest text that reads back the same, "32" rather than "32.000000"); the format strings
// F<n>, N<n>, D<n>, P<n> and G are understood. An item whose index has no argument is written as is.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class FormatArg {
public:
    enum class Kind { Int, UInt, Double, Bool, Text };

    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&std::is_signed_v<T> FormatArg(T v)
        : _kind(Kind::Int), _int(v) {}
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&std::is_unsigned_v<T> FormatArg(T v)
        : _kind(Kind::UInt), _uint(v) {}
    template <typename T>
    requires std::is_floating_point_v<T> FormatArg(T v)
        : _kind(Kind::Double), _double(static_cast<double>(v)) {}
    FormatArg(bool v) : _kind(Kind::Bool), _bool(v) {}
    FormatArg(std::string_view v) : _kind(Kind::Text), _text(v) {}
    FormatArg(const std::string& v) : _kind(Kind::Text), _text(v) {}
    FormatArg(const char* v) : _kind(Kind::Text), _text(v ? v : "") {}
    template <typename T>
    requires std::is_enum_v<T> FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& v) : _kind(Kind::Text), _text(v.ToString()) {}

    // The argument's text for a format string (empty = general format).
    [[nodiscard]] std::string ToString(std::string_view format = {}) const;

private:
    Kind _kind;
    int64_t _int = 0;
    uint64_t _uint = 0;
    double _double = 0;
    bool _bool = false;
    std::string _text;
};

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

// The composite walk with the text of each item supplied by the caller: item(index, format) for
// every {index[,alignment][:format]} whose index is below count; alignment and braces as above.
using FormatItem = std::function<std::string(size_t index, std::string_view format)>;
std::string FormatItems(std::string_view pattern, size_t count, const FormatItem& item);

template <typename... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// The general ("G") text of a number, as the game shows numbers by default.
std::string ToInvariantString(double value);

// Outside text for a log line: as it is up to max bytes, else its first max bytes (not splitting a
// UTF-8 sequence) followed by "... (N characters)"; its control characters escaped (Escaped).
std::string Excerpt(std::string_view text, size_t max = 200);

// Outside text with its control characters written as escapes (\n, \r, \t, \xHH): in a log line
// it can neither drive the terminal nor start a line of its own.
std::string Escaped(std::string_view text);

} // namespace eng
