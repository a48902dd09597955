#pragma once
// Breaks styled text into lines no wider than a width: at line breaks, and at spaces where the next
// word would pass the width (the spaces at a break are dropped). A word wider than the whole width
// is cut between characters, so no line is ever wider than the width unless a single character is.
// Widths come from the caller's measure, the font's own.
//
//   auto lines = eng::TextWrap::Wrap(runs, rect.width, [&](const eng::TextRun& r) { return Width(r); });
#include <functional>
#include <vector>

#include "engine/ui/RichText.h"

namespace eng {

class TextWrap {
public:
    // The width of a run's text in its style.
    using Measure = std::function<float(const TextRun& run)>;

    // The lines in order, each its runs (no line breaks inside); an empty text gives one empty line.
    // A width of 0 or less wraps nothing (only line breaks split).
    [[nodiscard]] static std::vector<std::vector<TextRun>> Wrap(const std::vector<TextRun>& runs, float width,
                                                                const Measure& measure);
};

} // namespace eng
