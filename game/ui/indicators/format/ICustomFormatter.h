#pragma once
// A formatter of the game's own placeholder specifiers: the text of an argument for a specifier it
// knows, none for any other (the standard formatting then writes the placeholder).
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/indicators/format/FormatValue.h"

namespace game {

class ICustomFormatter {
public:
    virtual ~ICustomFormatter() = default;
    [[nodiscard]] virtual std::optional<std::string> Format(std::string_view format,
                                                            const FormatValue& arg) const = 0;
};

} // namespace game
