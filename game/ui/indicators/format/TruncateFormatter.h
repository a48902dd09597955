#pragma once
// The "#N" specifier: a number shortened with a thousands suffix ("K", "M", "B", "T") from 2000 on
// (and from -2000 down), and cut to a few decimals. Without a suffix N decimals are kept (0 for a
// whole number); with one at least one. The value is cut toward zero at 2N decimals, then written
// with at most N decimals rounded half away from zero, trailing zeros left out:
//   #0 1999.7 -> "1999", #0 2500 -> "2.5K", #1 12399 -> "12.4K", #1 999999 -> "1000K", #2 2.996 -> "3".
#include <array>

#include "game/ui/indicators/format/ICustomFormatter.h"

namespace game {

class TruncateFormatter final : public ICustomFormatter {
public:
    static constexpr std::array<const char*, 5> suffixes{"", "K", "M", "B", "T"};

    // None unless the specifier is "#" and digits, and the argument a number.
    [[nodiscard]] std::optional<std::string> Format(std::string_view format,
                                                    const FormatValue& arg) const override;
};

} // namespace game
