#pragma once
// Asks its formatters in order and gives the first text one of them makes, none when none does.
#include <memory>
#include <vector>

#include "game/ui/indicators/format/ICustomFormatter.h"

namespace game {

class CustomFormatterAggregator final : public ICustomFormatter {
public:
    explicit CustomFormatterAggregator(std::vector<std::shared_ptr<const ICustomFormatter>> formatters)
        : _formatters(std::move(formatters)) {}

    [[nodiscard]] std::optional<std::string> Format(std::string_view format,
                                                    const FormatValue& arg) const override {
        for (const auto& formatter : _formatters)
            if (std::optional<std::string> text = formatter->Format(format, arg)) return text;
        return std::nullopt;
    }

private:
    const std::vector<std::shared_ptr<const ICustomFormatter>> _formatters;
};

} // namespace game
