/*
 * Writes each placeholder by the first means that accepts it: the custom formatters, then a
 * numeric pattern, then the engine's own formatting.
 */
#include "game/ui/indicators/format/Formatter.h"

#include <optional>

#include "game/ui/indicators/format/NumberPattern.h"
#include "game/ui/indicators/format/TruncateFormatter.h"

namespace game {
namespace {

std::string StandardText(const FormatValue& arg, std::string_view format) {
    if (!format.empty() && arg.IsNumber())
        if (const std::optional<NumberPattern> pattern = NumberPattern::Parse(format))
            return pattern->Format(*arg.ToDouble());
    return arg.ToFormatArg().ToString(format);
}

} // namespace

const CustomFormatterAggregator& Formatter::Aggregator() {
    // Built once at the first call and shared by all later ones; it stays constant, so callers may
    // keep the reference.
    static const CustomFormatterAggregator aggregator({std::make_shared<const TruncateFormatter>()});
    return aggregator;
}

std::string Formatter::FormatValues(std::string_view pattern, const std::vector<FormatValue>& elements) {
    return eng::FormatItems(pattern, elements.size(), [&elements](size_t index, std::string_view format) {
        const FormatValue& arg = elements[index];
        std::optional<std::string> text = Aggregator().Format(format, arg);
        return text ? std::move(*text) : StandardText(arg, format);
    });
}

} // namespace game
