/*
 * Turns styled runs into lines in three steps. Tokens regroups the characters into words, spaces
 * and line breaks regardless of where runs begin and end; Wrap feeds those tokens to a Lines
 * object, which tracks how much of the open line is used; Take then trims and joins the result.
 * Styles travel with each piece, so a word may hold several styles and still wrap as one.
 */
#include "engine/ui/TextWrap.h"

#include <string>

namespace eng {
namespace {

// Compares everything but the text. The link counts as style, so runs of different links are never
// joined.
bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.link == b.link;
}

// One unbreakable piece: a word (which may change style inside), the spaces between words, or a
// line break.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind = Kind::Word;
    std::vector<TextRun> parts;
};

std::vector<Token> Tokens(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        for (const char c : run.text) {
            const Token::Kind kind = c == '\n'  ? Token::Kind::Break
                                     : c == ' ' ? Token::Kind::Space
                                                : Token::Kind::Word;
            // Neighbouring characters of one kind share a token even across runs, so "ab" followed
            // by a bold "cd" is one word. Each line break gets its own token, so two in a row
            // leave an empty line between them.
            const bool extend = kind != Token::Kind::Break && !tokens.empty() && tokens.back().kind == kind;
            if (!extend) tokens.push_back({kind, {}});
            if (kind == Token::Kind::Break) continue;
            auto& parts = tokens.back().parts;
            if (parts.empty() || !SameStyle(parts.back(), run))
                parts.push_back(TextRun{"", run.color, run.size, run.bold, run.italic, run.link});
            parts.back().text += c;
        }
    }
    return tokens;
}

// Where the UTF-8 character that starts at i ends.
size_t NextChar(const std::string& text, size_t i) {
    // Steps over the first byte unconditionally, so the result is past i even for a stray
    // continuation byte.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Collects the lines. The last entry of _lines is the open one and _used is its width so far,
// spaces included. There is one empty line from the start, so back() is valid before anything is
// added.
class Lines {
public:
    Lines(float width, const TextWrap::Measure& measure) : _width(width), _measure(measure) {}

    // A width of 0 or less makes everything fit, which is how wrapping is switched off.
    [[nodiscard]] bool Fits(float extra) const { return _width <= 0 || _used + extra <= _width; }
    [[nodiscard]] bool LineEmpty() const { return _lines.back().empty(); }
    [[nodiscard]] float Width(const std::vector<TextRun>& parts) const {
        float w = 0;
        for (const TextRun& part : parts)
            w += _measure(part);
        return w;
    }

    // Does not check the width; callers ask Fits first where it matters. Spaces are added
    // unchecked and may run past the width, which makes the next word break the line, and Take
    // then removes them.
    void Add(const std::vector<TextRun>& parts, bool spaces) {
        auto& line = _lines.back();
        for (const TextRun& part : parts)
            line.push_back({part, spaces});
        _used += Width(parts);
    }
    void Break() {
        _lines.emplace_back();
        _used = 0;
    }

    // A word wider than a whole line, cut between characters onto as many lines as it takes.
    void AddCut(const std::vector<TextRun>& parts) {
        for (const TextRun& part : parts) {
            size_t start = 0;
            while (start < part.text.size()) {
                // The longest piece that fits; at least one character.
                size_t end = NextChar(part.text, start);
                TextRun piece = part;
                // Grows the piece a character at a time, measuring the whole piece each time
                // instead of adding up single widths. With width 30 and characters 10 wide,
                // "abcdefg" becomes "abc", "def" and "g".
                for (size_t next = end; next < part.text.size();) {
                    next = NextChar(part.text, next);
                    piece.text = part.text.substr(start, next - start);
                    if (!Fits(_measure(piece))) break;
                    end = next;
                }
                piece.text = part.text.substr(start, end - start);
                // The line may already hold the end of the word's previous part. If not even this
                // piece fits beside it, the same start is tried again on a fresh line. On an empty
                // line the piece is placed even when too wide, otherwise the loop would never end.
                if (!Fits(_measure(piece)) && !LineEmpty()) {
                    Break();
                    continue;
                }
                Add({piece}, false);
                start = end;
                // Breaks only while this part has text left, so the next part of the word can
                // continue on the same line.
                if (start < part.text.size()) Break();
            }
        }
    }

    // The lines without the spaces they end with, touching runs of one style joined.
    [[nodiscard]] std::vector<std::vector<TextRun>> Take() {
        std::vector<std::vector<TextRun>> out;
        for (auto& line : _lines) {
            // Only spaces at the end of a line go; a line left with nothing stays in the result as
            // an empty one.
            while (!line.empty() && line.back().second)
                line.pop_back();
            std::vector<TextRun> runs;
            for (const auto& [run, spaces] : line) {
                // Words and spaces were added as separate pieces, so "ab cd" in one style is three
                // entries here and becomes a single run again.
                if (!runs.empty() && SameStyle(runs.back(), run))
                    runs.back().text += run.text;
                else
                    runs.push_back(run);
            }
            out.push_back(std::move(runs));
        }
        return out;
    }

private:
    float _width;
    // Held by reference, so the measure must outlive this object; Wrap's argument does.
    const TextWrap::Measure& _measure;
    // Each line's runs, marked when they are spaces.
    std::vector<std::vector<std::pair<TextRun, bool>>> _lines{1};
    float _used = 0;
};

} // namespace

std::vector<std::vector<TextRun>> TextWrap::Wrap(const std::vector<TextRun>& runs, float width,
                                                 const Measure& measure) {
    Lines lines(width, measure);
    for (const Token& token : Tokens(runs)) {
        switch (token.kind) {
        case Token::Kind::Break:
            lines.Break();
            break;
        // The check sees only an empty line, so spaces at the start of the text or right after a
        // line break are dropped as well.
        case Token::Kind::Space:
            // Spaces that start a wrapped line are dropped; others wait for the next word.
            if (!lines.LineEmpty()) lines.Add(token.parts, true);
            break;
        case Token::Kind::Word: {
            const float w = lines.Width(token.parts);
            // With width 50 and characters 10 wide, "ab cd efg" fills the first line with "ab cd";
            // the following space brings _used to 60, so "efg" goes to the next line.
            if (!lines.Fits(w) && !lines.LineEmpty()) lines.Break();
            // Asked again because the break has reset _used. A word that still does not fit is
            // wider than a whole line and must be cut.
            if (lines.Fits(w))
                lines.Add(token.parts, false);
            else
                lines.AddCut(token.parts);
            break;
        }
        }
    }
    return lines.Take();
}

} // namespace eng
