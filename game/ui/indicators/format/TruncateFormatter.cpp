/*
 * Reads the digits after "#", scales the number down by thousands while choosing a suffix, cuts it
 * and hands it to NumberPattern to write.
 */
#include "game/ui/indicators/format/TruncateFormatter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "game/ui/indicators/format/NumberPattern.h"

namespace game {
namespace {

// More decimals than a double holds would only turn the cut into infinities.
constexpr int MaxDecimals = 15;

std::optional<int> ParseSpecifier(std::string_view format) {
    if (format.size() < 2 || format[0] != '#') return std::nullopt;
    int n = 0;
    for (const char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Capped at every digit, so even a very long specifier cannot overflow n.
        n = std::min(n * 10 + (c - '0'), MaxDecimals);
    }
    return n;
}

} // namespace

std::optional<std::string> TruncateFormatter::Format(std::string_view format, const FormatValue& arg) const {
    const std::optional<int> specifier = ParseSpecifier(format);
    if (!specifier) return std::nullopt;
    const std::optional<double> number = arg.ToDouble();
    if (!number) return std::nullopt;
    int n = *specifier;
    double v = *number;
    size_t suffix = 0;
    if (v >= 2000 || v <= -2000) {
        // Stops at the last suffix, so larger numbers just grow in front of it: 5e15 is "5000T".
        while (std::fabs(v) >= 1000 && suffix < suffixes.size() - 1) {
            v /= 1000;
            ++suffix;
        }
        n = std::max(n, 1);
    }
    const double p = std::pow(10.0, n);
    // With n 0 this drops the fraction before the pattern can round it: 1999.7 becomes 1999, not
    // 2000.
    v = std::trunc(p * (v * p)) / p / p;
    return NumberPattern::Format(v, "0." + std::string(static_cast<size_t>(n), '#')) + suffixes[suffix];
}

} // namespace game
