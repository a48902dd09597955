#pragma once
// Where the links of a text lie (<link="id">...</link>, RichText.h): the text's runs laid out in
// its rectangle as the window lays them out (wrapped at spaces to the rectangle's width, aligned as
// the text is, lines from the top), measured by an estimate from the font size that holds headless
// too: a character 0.55 of the size wide, a line 1.2 sizes high.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Text;

class TextLinks {
public:
    // The index (in text order) of the link whose run lies under the local point of the text's
    // rectangle; -1 when none does.
    [[nodiscard]] static int FindIntersectingLink(const Text& text, Vector2 local);
    // The text's links in order, one entry per link tag.
    [[nodiscard]] static std::vector<std::string> LinkIds(const Text& text);
};

} // namespace eng
