/*
 * Writes properties and events to the engine's log. Event values go through TextOf, which gives
 * floats the grouped form of FormatFloat, while properties use the SDK's plain text form.
 * FormatFloat works on strings of decimal digits: it takes seven significant digits, splits them
 * at the decimal point, rounds to five decimals and drops trailing zeros.
 */
#include "game/services/analytics/broadcasters/EditorAnalyticsBroadcaster.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int SignificantDigits = 7; // what a float carries
constexpr size_t Decimals = 5;

std::string TextOf(const eng::sdk::Value& value) {
    if (eng::sdk::IsNull(value)) return "null";
    if (const auto* f = std::get_if<float>(&value)) return EditorAnalyticsBroadcaster::FormatFloat(*f);
    return eng::sdk::TextForm(value);
}

// Adds one unit in the last place of a string of decimal digits; true when it carried out of the
// first digit.
bool IncrementDigits(std::string& digits) {
    // Each trailing 9 turns into 0 until a digit can take the unit: "1299" becomes "1300". "999"
    // becomes "000" with true returned, and the caller must put the 1 in front.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string GroupThousands(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: "1234567" gives "1,234,567". The i > 0 test keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string EditorAnalyticsBroadcaster::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return {};

    // The float's value to its own precision, as d.dddddde±x.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)),
                                         std::chars_format::scientific, SignificantDigits - 1);
    const std::string text(buf, end);
    const size_t e = text.find('e');
    // For 1234.5 the text is "1.234500e+03", so digits is "1234500" and exponent is 3.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Split into the integer digits and the fraction digits.
    const int integerCount = exponent + 1;
    std::string integerPart;
    std::string fraction;
    if (integerCount <= 0) {
        // 0.05 has integerCount -1, so one zero goes before its digits: "05000000".
        fraction = std::string(static_cast<size_t>(-integerCount), '0') + digits;
    } else if (integerCount >= static_cast<int>(digits.size())) {
        // 12345678 is cut to the digits "1234568" and padded to "12345680".
        integerPart = digits + std::string(static_cast<size_t>(integerCount) - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, static_cast<size_t>(integerCount));
        fraction = digits.substr(static_cast<size_t>(integerCount));
    }

    // Five decimals, the half away from zero.
    if (fraction.size() > Decimals) {
        const bool roundUp = fraction[Decimals] >= '5';
        fraction.resize(Decimals);
        if (roundUp) {
            // The two parts are rounded as one string, so a carry can cross the point: 0.999996
            // leaves "99999", which becomes "100000" and splits into "1" and "00000".
            std::string all = integerPart + fraction;
            if (IncrementDigits(all)) all.insert(all.begin(), '1');
            integerPart = all.substr(0, all.size() - Decimals);
            fraction = all.substr(all.size() - Decimals);
        }
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? std::string() : integerPart.substr(firstNonZero);

    // No digit is forced, so a value that rounds to zero writes nothing at all.
    if (integerPart.empty() && fraction.empty()) return {};
    // The digits came from the absolute value. The sign is added after the empty check, so a tiny
    // negative value does not leave a lone minus.
    std::string out = value < 0 ? "-" : "";
    out += GroupThousands(integerPart);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

void EditorAnalyticsBroadcaster::SetProperty(std::string_view key, const eng::sdk::Value& property) {
    eng::Log::Info("<color=\"BLUE\">Sent Property</color> {0}:{1}", key,
                   eng::sdk::IsNull(property) ? std::string("null") : eng::sdk::TextForm(property));
}

void EditorAnalyticsBroadcaster::SendEvent(std::string_view key, const AnalyticsParams& properties) {
    std::string text = "Event key : " + std::string(key) + "\n";
    if (properties)
        for (const auto& [name, value] : *properties)
            text += name + ": " + TextOf(value) + "\n";
    eng::Log::Info("<color=\"RED\">Sent Event</color>\n" + text);
}

} // namespace game
