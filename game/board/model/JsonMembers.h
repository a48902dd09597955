#pragma once
// For the hand-written codecs of the board's designer records: reads one member when present,
// with the member's name on the path of any failure.
#include <string_view>
#include <utility>

#include "engine/json/Serializer.h"

namespace game::detail {

template <typename Fn> void ReadMember(const eng::json::Json& in, std::string_view name, Fn&& read) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    eng::json::detail::AtMember(name, [&] { read(*it); });
}

} // namespace game::detail
