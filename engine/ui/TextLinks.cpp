/*
 * Estimates where each line and run of a text falls and reports which link a point hits. Both
 * entry points get their runs from Runs, then count links by watching the link id change from run
 * to run. The hit test first wraps the runs with the estimated Width as the measure, then walks
 * the lines from top to bottom and the runs from left to right.
 */
#include "engine/ui/TextLinks.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWrap.h"

namespace eng {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
size_t Characters(const std::string& text) {
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

float Width(const TextRun& run) {
    return 0.55f * static_cast<float>(run.size) * static_cast<float>(Characters(run.text));
}

float LineHeight(int size) { return 1.2f * static_cast<float>(size); }

// With rich text off the whole string is one run without a link, so any tags in it count as
// visible characters and nothing can be hit.
std::vector<TextRun> Runs(const Text& text) {
    return text.RichText() ? RichText::Parse(text.GetText(), Color::White(), text.FontSize())
                           : std::vector<TextRun>{{text.GetText(), Color::White(), text.FontSize()}};
}

} // namespace

std::vector<std::string> TextLinks::LinkIds(const Text& text) {
    std::vector<std::string> ids;
    std::string previous;
    for (const TextRun& run : Runs(text)) {
        if (!run.link.empty() && run.link != previous) ids.push_back(run.link);
        // Remembers empty ids too: a link split into several runs by a style change is listed
        // once, but the same id met again after plain text is a new entry.
        previous = run.link;
    }
    return ids;
}

int TextLinks::FindIntersectingLink(const Text& text, Vector2 local) {
    const auto* rectTransform = text.gameObject().GetComponent<RectTransform>();
    if (!rectTransform) return -1;
    const Rect rect = rectTransform->GetRect();
    // Each run's link index, found again after the wrap by the runs' order.
    const std::vector<TextRun> runs = Runs(text);
    const auto lines = TextWrap::Wrap(runs, rect.width, Width);
    std::vector<float> heights;
    float total = 0;
    for (const auto& line : lines) {
        int size = text.FontSize();
        for (const TextRun& run : line)
            size = std::max(size, run.size);
        // The tallest run sets the height, never below the text's own size, so an empty line still
        // takes up room: at size 20 it is 24 high.
        heights.push_back(LineHeight(size));
        total += heights.back();
    }
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 2
    // and row 1.
    const int column = static_cast<int>(text.Alignment()) % 3;
    const int row = static_cast<int>(text.Alignment()) / 3;
    const float top = rect.y + rect.height;
    // The top edge of the first line, with y growing upwards. For the lower row the block's total
    // height is added to the bottom edge, so the last line ends on it.
    float y = row == 0 ? top : row == 1 ? top - (rect.height - total) / 2 : rect.y + total;
    int linkIndex = -1;
    std::string previousLink;
    int found = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        float lineWidth = 0;
        for (const TextRun& run : lines[i])
            lineWidth += Width(run);
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - lineWidth) / 2
                                : rect.x + rect.width - lineWidth;
        // The lower edge is excluded, so a point on the border of two lines belongs to the lower
        // one.
        const bool onLine = local.y <= y && local.y > y - heights[i];
        for (const TextRun& run : lines[i]) {
            const float w = Width(run);
            if (!run.link.empty() && run.link != previousLink) ++linkIndex;
            // Carried over from line to line, so a link wrapped onto a second line keeps its
            // index.
            previousLink = run.link;
            if (found < 0 && onLine && !run.link.empty() && local.x >= x && local.x < x + w)
                found = linkIndex;
            x += w;
        }
        y -= heights[i];
    }
    return found;
}

} // namespace eng
