#pragma once
// Custom numeric patterns made of "0", "#", "." and "," ("00", "0.##", "#,##0.0"), in the
// invariant culture: "0" is a digit always written, "#" one written only when it means something,
// "." the decimal point (left out when no decimal is written), "," in the integer part groups the
// thousands. Values are rounded half away from zero at the last decimal place of the pattern,
// after being taken to 15 significant digits.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class NumberPattern {
public:
    // The pattern, or none when it holds other characters (or no digit place at all).
    [[nodiscard]] static std::optional<NumberPattern> Parse(std::string_view pattern);

    [[nodiscard]] std::string Format(double value) const;

    // Shorthand for the patterns built in code; a bad pattern writes the value in full.
    [[nodiscard]] static std::string Format(double value, std::string_view pattern);

private:
    int _minIntegerDigits = 0;
    int _minDecimals = 0;
    int _maxDecimals = 0;
    bool _groupThousands = false;
};

} // namespace game
