/*
 * Splits marked-up text into runs of uniform style in one pass from left to right. Parse collects
 * characters until ReadTag recognises a tag, closes the current run, then switches style; a stack
 * of open tags remembers what to go back to. Anything that is not a valid tag stays in the text as
 * typed, so bad markup never fails the call. Strip reuses the same parser and keeps only the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace eng {
namespace {

struct Style {
    Color color;
    int size;
    bool bold;
    bool italic;
    std::string link;
};

enum class TagKind { Color, Size, Bold, Italic, Link };

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are matched exactly, so "Red" is not found.
constexpr NamedColor Names[] = {
    {"black", {0, 0, 0, 1}},    {"blue", {0, 0, 1, 1}},          {"cyan", {0, 1, 1, 1}},
    {"green", {0, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"magenta", {1, 0, 1, 1}},
    {"red", {1, 0, 0, 1}},      {"white", {1, 1, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
};

bool HexByte(std::string_view two, float& out) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // The whole piece must be consumed, so "8g" fails although its first digit parses. "80" gives
    // 128 / 255, about 0.5.
    if (ec != std::errc{} || end != two.data() + two.size()) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

// Reads the tag that starts at text[pos] ('<'). On success fills kind/closing/value and returns
// the index after '>'; otherwise 0.
size_t ReadTag(std::string_view text, size_t pos, TagKind& kind, bool& closing, std::string_view& value) {
    const size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return 0;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    // Without '=' eq is npos, and substr then takes the whole body as the name.
    const std::string_view name = body.substr(0, eq);
    value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    // Strips one matching pair of quotes. The length check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "color")
        kind = TagKind::Color;
    else if (name == "size")
        kind = TagKind::Size;
    else if (name == "b")
        kind = TagKind::Bold;
    else if (name == "i")
        kind = TagKind::Italic;
    else if (name == "link")
        kind = TagKind::Link;
    else
        return 0;
    const bool needsValue = kind == TagKind::Color || kind == TagKind::Size || kind == TagKind::Link;
    // Quotes around nothing also end up here as an empty value.
    if (!closing && needsValue && value.empty()) return 0;
    if (closing && !value.empty()) return 0;
    // At least 2 on success, so 0 is free to mean failure.
    return end + 1;
}

} // namespace

bool RichText::ParseColor(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Parsed into a local with alpha 1, so six digits give an opaque colour and a failure
        // halfway leaves the caller's colour unchanged.
        Color c{0, 0, 0, 1};
        if (!HexByte(hex.substr(0, 2), c.r) || !HexByte(hex.substr(2, 2), c.g) ||
            !HexByte(hex.substr(4, 2), c.b))
            return false;
        if (hex.size() == 8 && !HexByte(hex.substr(6, 2), c.a)) return false;
        color = c;
        return true;
    }
    for (const auto& named : Names)
        if (named.name == text) {
            color = named.color;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, int baseSize) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Style>> open; // each open tag with the style before it
    Style style{baseColor, baseSize, false, false, {}};
    std::string current;
    const auto flush = [&] {
        // Adjacent tags would otherwise produce empty runs.
        if (current.empty()) return;
        runs.push_back({std::move(current), style.color, style.size, style.bold, style.italic, style.link});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            current += text[i++];
            continue;
        }
        TagKind kind{};
        bool closing = false;
        std::string_view value;
        const size_t next = ReadTag(text, i, kind, closing, value);
        // Edits go to a copy, so a tag rejected later leaves the current style as it was.
        Style changed = style;
        bool understood = next != 0;
        if (understood && closing) {
            // Closes the innermost open tag of its kind; with none open it is plain text.
            auto it = open.rbegin();
            while (it != open.rend() && it->first != kind)
                ++it;
            understood = it != open.rend();
            if (understood) {
                // Only the closed tag's own attribute goes back to what it was before the tag.
                const Style& before = it->second;
                if (kind == TagKind::Color) changed.color = before.color;
                if (kind == TagKind::Size) changed.size = before.size;
                if (kind == TagKind::Bold) changed.bold = before.bold;
                if (kind == TagKind::Italic) changed.italic = before.italic;
                if (kind == TagKind::Link) changed.link = before.link;
                // A reverse iterator's base is one element further on, so stepping once more lands
                // on the tag itself. It may be in the middle of the stack: in "<b>x<i>y</b>z</i>"
                // y is bold and italic, and z stays italic.
                open.erase(std::next(it).base());
            }
        } else if (understood) {
            if (kind == TagKind::Color) understood = ParseColor(value, changed.color);
            if (kind == TagKind::Size) {
                int size = 0;
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
                // Rejects trailing characters, overflow, zero and negative sizes; the 0 left in
                // the copy is then discarded.
                understood = ec == std::errc{} && end == value.data() + value.size() && size > 0;
                changed.size = size;
            }
            if (kind == TagKind::Bold) changed.bold = true;
            if (kind == TagKind::Italic) changed.italic = true;
            if (kind == TagKind::Link) changed.link = std::string(value);
            // Stores the style from before this tag, which its closing tag reads back.
            if (understood) open.emplace_back(kind, style);
        }
        if (!understood) {
            // Only the '<' becomes text and scanning resumes right after it, so in "<<b>x" the
            // second '<' still starts a bold tag.
            current += text[i++];
            continue;
        }
        // Must precede the style change, because flush stamps the collected text with the current
        // style.
        flush();
        style = changed;
        i = next;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Colour and size do not affect how text is split, so the values passed are arbitrary.
    for (const TextRun& run : Parse(text, Color::White(), 1))
        out += run.text;
    return out;
}

} // namespace eng
