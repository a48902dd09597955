#pragma once
// The one entry through which counters and labels write numbers: composite formatting
// ("{0:#1}/{1:#1}", "+{0:#1} /m", "{0:00}:{1:00}") with the game's "#N" specifier (TruncateFormatter)
// besides the standard ones. Each placeholder goes first to the custom formatters; one they do not
// take is written by the standard rules: custom numeric patterns of "0", "#", "." and ","
// (NumberPattern), else the engine's composite formatting (general, F, N, D, P). Placeholders are
// {index[,alignment][:format]}; "{{" and "}}" are braces; an index without argument stays as written.
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/indicators/format/CustomFormatterAggregator.h"
#include "game/ui/indicators/format/FormatValue.h"

namespace game {

class Formatter {
public:
    Formatter() = delete;

    template <typename... Args>
    [[nodiscard]] static std::string Format(std::string_view formatString, const Args&... elements) {
        return FormatValues(formatString, std::vector<FormatValue>{FormatValue(elements)...});
    }
    [[nodiscard]] static std::string FormatValues(std::string_view formatString,
                                                  const std::vector<FormatValue>& elements);

    // Holds one TruncateFormatter, made at the first use.
    [[nodiscard]] static const CustomFormatterAggregator& Aggregator();
};

} // namespace game
