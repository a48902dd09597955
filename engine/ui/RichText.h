#pragma once
// Splits a rich-text string into runs of plain text with one style each. Understood tags:
// <color=#rrggbb>, <color=#rrggbbaa>, <color=name> (black, blue, cyan, green, grey, magenta, red,
// white, yellow), <size=n>, <b>, <i>, <link="id"> (the runs inside carry the link's id), and their
// closing tags. A tag it does not understand, or a
// closing tag with nothing open, stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
    std::string link = {}; // the id of the link the run belongs to; empty outside links
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in order; a line break stays inside its run's text. Empty runs are left out.
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text, Color baseColor, int baseSize);
    // The text without the tags Parse understands.
    [[nodiscard]] static std::string Strip(std::string_view text);
    // "#rrggbb", "#rrggbbaa" or a colour name; false when it is neither.
    [[nodiscard]] static bool ParseColor(std::string_view text, Color& color);
};

} // namespace eng
