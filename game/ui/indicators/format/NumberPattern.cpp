/*
 * Parses a numeric pattern into digit counts and writes doubles by them. Format turns the value
 * into a string of decimal digits with an exponent, rounds that string, splits it at the decimal
 * point, and then pads, trims and groups the two halves. Rounding works on decimal digits rather
 * than on the binary value, so 1.005 with two decimals becomes 1.01 although the nearest double
 * lies slightly below 1.005.
 */
#include "game/ui/indicators/format/NumberPattern.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Format.h"

namespace game {
namespace {

// |value| as significant digits and the power of ten of the first: 1234.5 is "123450..." and 3.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits Decompose(double magnitude) {
    char buffer[64];
    // One digit before the point and 14 after it make the 15 significant digits. The magnitude
    // must be finite, since the exponent is looked up by its 'e'; Format returns early for NaN and
    // infinity.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    const std::string text = buffer;
    const size_t e = text.find('e');
    Digits out;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') out.digits += text[i];
    out.exponent = std::atoi(text.c_str() + e + 1);
    return out;
}

// Keeps the digits up to `decimals` places after the point, rounding half away from zero.
void RoundAt(Digits& d, int decimals) {
    // The number of leading digits that survive: 1234.5 has exponent 3, so one decimal keeps 5
    // digits.
    const int keep = d.exponent + 1 + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last place and so cannot round up: 0.004 at one decimal
    // gives -1 and becomes zero. At exactly 0 the first digit still decides, and 0.06 at one
    // decimal becomes 0.1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        if (d.digits[static_cast<size_t>(i)] != '9') {
            ++d.digits[static_cast<size_t>(i)];
            break;
        }
        d.digits[static_cast<size_t>(i)] = '0';
    }
    // The carry ran past the first digit, or no digit was kept. 9.96 at one decimal leaves "99",
    // which turns to "00" and then "100" with exponent 1, that is 10.0.
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    }
}

std::string Group(const std::string& integer) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is still to come: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

} // namespace

std::optional<NumberPattern> NumberPattern::Parse(std::string_view pattern) {
    NumberPattern out;
    bool point = false;
    bool anyDigit = false;
    int optionalIntegerRun = 0;
    for (const char c : pattern) {
        switch (c) {
        case '0':
            anyDigit = true;
            if (point) {
                ++out._maxDecimals;
                // A '0' also makes the optional places before it compulsory: "0.#0" always writes
                // two decimals, "0.0#" one or two.
                out._minDecimals = out._maxDecimals;
            } else {
                out._minIntegerDigits += 1 + optionalIntegerRun;
                optionalIntegerRun = 0;
            }
            break;
        case '#':
            anyDigit = true;
            if (point)
                ++out._maxDecimals;
            else if (out._minIntegerDigits > 0)
                ++out._minIntegerDigits; // "0#" writes two integer digits, as "00" does
            else
                ++optionalIntegerRun;
            break;
        case '.':
            if (point) return std::nullopt;
            point = true;
            break;
        case ',':
            if (!point) out._groupThousands = true;
            break;
        default:
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    return out;
}

std::string NumberPattern::Format(double value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    Digits d = Decompose(std::fabs(value));
    if (value == 0) d.digits.clear();
    RoundAt(d, _maxDecimals);
    // Judged after rounding, so that -0.004 under "0.00" is written "0.00" without a minus sign.
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;

    std::string integer;
    std::string decimals;
    const int integerDigits = d.exponent + 1;
    for (int i = 0; i < static_cast<int>(d.digits.size()); ++i) {
        if (i < integerDigits)
            integer += d.digits[static_cast<size_t>(i)];
        else
            decimals += d.digits[static_cast<size_t>(i)];
    }
    if (!zero) {
        // Large values have more integer places than digits: 1e20 needs 21 places, so six zeros
        // follow the 15 digits.
        if (integerDigits > static_cast<int>(d.digits.size()))
            integer.append(static_cast<size_t>(integerDigits - static_cast<int>(d.digits.size())), '0');
        // Restores the zeros between the point and the first digit: 0.05 has exponent -2, so "5"
        // becomes "05".
        if (integerDigits < 0) decimals.insert(0, static_cast<size_t>(-integerDigits), '0');
    } else {
        integer.clear();
        decimals.clear();
    }
    if (static_cast<int>(decimals.size()) > _maxDecimals) decimals.resize(static_cast<size_t>(_maxDecimals));
    // Drops optional zeros only, down to the compulsory places: 2.5 under "0.##" loses the second
    // decimal of "50".
    while (static_cast<int>(decimals.size()) > _minDecimals && !decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    while (static_cast<int>(decimals.size()) < _minDecimals)
        decimals += '0';
    const size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? std::string() : integer.substr(firstDigit);
    while (static_cast<int>(integer.size()) < _minIntegerDigits)
        integer.insert(integer.begin(), '0');
    if (_groupThousands) integer = Group(integer);

    std::string out = (value < 0 && !zero) ? "-" : "";
    out += integer;
    if (!decimals.empty()) out += "." + decimals;
    // Keeps the result from being empty: zero under "#" is "0", while 0.5 under "#.#" stays ".5".
    if (integer.empty() && decimals.empty()) out += "0";
    return out;
}

std::string NumberPattern::Format(double value, std::string_view pattern) {
    const std::optional<NumberPattern> parsed = Parse(pattern);
    return parsed ? parsed->Format(value) : eng::ToInvariantString(value);
}

} // namespace game
