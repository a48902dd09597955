/*
 * Turns worked-out rewards and bus rewards into configured ones, whose count is text. A float
 * amount goes through FloatToInvariantString, while a bus reward's count is already text and is
 * copied as it is, even when it holds an expression.
 */
#include "game/foundation/contracts/ReadyRewardInfo.h"

#include <charconv>
#include <cmath>

namespace game {

std::string FloatToInvariantString(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0 and would otherwise be written as "-0".
    if (value == 0) return "0";
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Large and small values in the exponent form the game writes elsewhere: "1E+15", "1E-07".
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const char sign = exponent[0] == '-' ? '-' : '+';
    if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
    while (exponent.size() < 2)
        exponent.insert(exponent.begin(), '0');
    // For "1e-07" the parts are "1", '-' and "07", giving "1E-07".
    return text.substr(0, e) + "E" + sign + exponent;
}

RewardInfo MakeRewardInfo(std::string element, float count, std::string payload) {
    return RewardInfo{std::move(element), FloatToInvariantString(count), std::move(payload)};
}

RewardInfo MakeRewardInfo(const RewardElementDTO& dto) { return RewardInfo{dto.key, dto.count, dto.payload}; }

RewardInfo ReadyRewardInfo::ToRaw() const { return MakeRewardInfo(element, count, payload); }

} // namespace game
