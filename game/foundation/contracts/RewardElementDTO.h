#pragma once
// One reward as it travels on the rewards bus: what is given, how much, and a payload for the
// handler. The count is a number ("25") or "@" and an expression over "{resource_rate}"; the
// payload is empty or a JSON object ({"view": "...", "whole": true}). The reward handlers read them.
#include <string>
#include <tuple>

#include "engine/json/Codec.h"

namespace game {

struct RewardElementDTO {
    std::string key;
    std::string payload;
    std::string count;

    [[nodiscard]] bool operator==(const RewardElementDTO&) const = default;
};

} // namespace game

template <> struct eng::json::Codec<game::RewardElementDTO> {
    static constexpr auto Fields = std::make_tuple(Field("key", &game::RewardElementDTO::key),
                                                   Field("payload", &game::RewardElementDTO::payload),
                                                   Field("count", &game::RewardElementDTO::count));
};
