#include "game/ui/indicators/rewards/BaseHandler.h"

#include <charconv>

namespace game {

bool TryParseRewardCount(const std::string& text, float& value) {
    // Counts are written in the invariant culture; a leading '+' reads as a number does elsewhere.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    if (begin < end && *begin == '+') ++begin;
    float parsed = 0;
    const auto [ptr, error] = std::from_chars(begin, end, parsed);
    if (begin == end || error != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}

} // namespace game
