/*
 * Fills numbered items in a pattern with text, and makes outside text fit for a log line.
 * FormatArgs gives FormatItems a callback that looks up an argument; FormatItems walks the pattern
 * once and asks the callback for the text of each valid item. FormatArg::ToString then chooses by
 * kind and format letter between plain digits, Fixed, GroupThousands and ToInvariantString. No
 * state is kept between calls.
 */
#include "engine/core/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {

// Commas go where the count of integer digits still to come is a multiple of three: "-1234567.5"
// has seven, so they fall before the second and fifth, giving "-1,234,567.5".
std::string GroupThousands(const std::string& digits) {
    // digits: optional '-', integer part, optional fraction starting with '.'
    const size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    std::string out = digits.substr(0, start);
    const std::string integer = digits.substr(start, end - start);
    for (size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    out += digits.substr(end);
    return out;
}

std::string Fixed(double v, int precision) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", precision, v);
    std::string s = buf;
    // A small negative can round to zero: -0.004 at two places prints as "-0.00" and becomes
    // "0.00". "-0.01" holds another digit and keeps its sign.
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos))
        s.erase(0, 1);
    return s;
}

// "N3" gives 3. A lone letter, trailing characters as in "N3x" or a number too large for int give
// the fallback.
int ParsePrecision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int p = 0;
    auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
    if (ec != std::errc() || ptr != format.data() + format.size()) return fallback;
    return p;
}

} // namespace

std::string ToInvariantString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0) return "0";
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, ptr);
    // to_chars may choose exponent form for large/small values; .NET writes "E+XX".
    const size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        std::string exp = s.substr(e + 1);
        // The sign comes off first so that padding zeros land next to the digits, not before the
        // sign: "1e+20" becomes "1E+20".
        const char sign = exp[0] == '-' ? '-' : '+';
        if (exp[0] == '-' || exp[0] == '+') exp.erase(0, 1);
        while (exp.size() < 2)
            exp.insert(exp.begin(), '0');
        s = mant + "E" + sign + exp;
    }
    return s;
}

std::string FormatArg::ToString(std::string_view format) const {
    const char spec =
        format.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    switch (_kind) {
    case Kind::Text:
        return _text;
    case Kind::Bool:
        return _bool ? "True" : "False";
    case Kind::Int:
    case Kind::UInt: {
        const std::string digits = _kind == Kind::Int ? std::to_string(_int) : std::to_string(_uint);
        // F, N and P work on this double, which holds whole numbers exactly up to 2^53; D and the
        // general format use the digits.
        const double asDouble = _kind == Kind::Int ? static_cast<double>(_int) : static_cast<double>(_uint);
        switch (spec) {
        case 'D': {
            const int width = ParsePrecision(format, 0);
            // The sign is set aside so that zeros go after it: -42 with "D5" gives "-00042".
            const bool neg = !digits.empty() && digits[0] == '-';
            std::string body = neg ? digits.substr(1) : digits;
            while (static_cast<int>(body.size()) < width)
                body.insert(body.begin(), '0');
            return neg ? "-" + body : body;
        }
        case 'F':
            return Fixed(asDouble, ParsePrecision(format, 2));
        case 'N':
            return GroupThousands(Fixed(asDouble, ParsePrecision(format, 2)));
        case 'P':
            return Fixed(asDouble * 100, ParsePrecision(format, 2)) + " %";
        default:
            return digits;
        }
    }
    case Kind::Double:
        switch (spec) {
        case 'F':
            return Fixed(_double, ParsePrecision(format, 2));
        case 'N':
            return GroupThousands(Fixed(_double, ParsePrecision(format, 2)));
        case 'P':
            return Fixed(_double * 100, ParsePrecision(format, 2)) + " %";
        case 'D':
            return Fixed(std::trunc(_double), 0);
        default:
            return ToInvariantString(_double);
        }
    }
    return {};
}

std::string FormatItems(std::string_view pattern, size_t count, const FormatItem& item) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A lone '}' fails this test and is copied as ordinary text by the next one.
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        // For "{1,-8:N0}" the head is "1,-8" and the format "N0". The comma is sought in the head
        // only, so one inside the format is left alone.
        const std::string_view body = pattern.substr(i + 1, close - i - 1);
        const size_t colon = body.find(':');
        const std::string_view head = body.substr(0, colon);
        const std::string_view fmt =
            colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
        const size_t comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        int alignment = 0;
        if (comma != std::string_view::npos) {
            std::string_view a = head.substr(comma + 1);
            // from_chars does not skip spaces. If it finds no number, the alignment stays 0 and
            // nothing is padded.
            while (!a.empty() && a.front() == ' ')
                a.remove_prefix(1);
            std::from_chars(a.data(), a.data() + a.size(), alignment);
        }
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be the whole text before the comma or colon, so "{}" and "{name}" are
        // copied with their braces and item is not called.
        if (ec != std::errc() || ptr != indexText.data() + indexText.size() || index >= count) {
            out += pattern.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text = item(index, fmt);
        // Width counts bytes and never shortens: "ab" at 5 gets three spaces in front, at -5 three
        // behind.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            text = alignment < 0 ? text + pad : pad + text;
        }
        out += text;
        i = close;
    }
    return out;
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    return FormatItems(pattern, args.size(), [&args](size_t index, std::string_view format) {
        return args[index].ToString(format);
    });
}

std::string Excerpt(std::string_view text, size_t max) {
    if (text.size() <= max) return Escaped(text);
    size_t end = max;
    // text[end] is the first byte left out; while it is a UTF-8 continuation byte (10xxxxxx) the
    // cut moves back. Cutting precedes escaping, so no escape is split, though the result may
    // exceed max.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return Escaped(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " characters)";
}

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned, so UTF-8 bytes from 0x80 up pass unchanged even where char is
        // signed.
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            static constexpr char Hex[] = "0123456789abcdef";
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    return out;
}

} // namespace eng
