/*
 * Finds the glyph, box colour and badge for a sprite name in two tables, one of single sprites and
 * one of chains whose names end in a level. Find goes from the most exact match to the loosest, so
 * a sprite's own entry wins over its chain. A name that matches nothing gives null.
 */
#include "engine/frontend/SpriteGlyphs.h"

#include <algorithm>
#include <charconv>

namespace eng::frontend {
namespace {

std::optional<Color> BoxColor(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ParseHexColor(text);
}

// "sawmill_lumbert_3" -> ("sawmill_lumbert", 3); null without a level of 1 or more at the end.
std::optional<std::pair<std::string_view, int>> ChainLevel(std::string_view name) {
    const size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == name.size())
        return std::nullopt;
    int level = 0;
    const char* begin = name.data() + underscore + 1;
    const char* end = name.data() + name.size();
    const auto [stop, ec] = std::from_chars(begin, end, level);
    // The whole tail must be a number: "3a" stops early, "-2" parses but is below 1, and a number
    // too big for int sets ec.
    if (ec != std::errc() || stop != end || level < 1) return std::nullopt;
    // The name is a view into the caller's text and must not outlive it.
    return std::pair{name.substr(0, underscore), level};
}

} // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth round for alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + i * 2;
        const auto [stop, ec] = std::from_chars(begin, begin + 2, value, 16);
        // A pair such as "1g" parses its first digit without an error, so the stop position is
        // checked too.
        if (ec != std::errc() || stop != begin + 2) return std::nullopt;
        parts[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<SpritePicture> SpriteGlyphs::Find(std::string_view spriteName) const {
    const auto fromEntry = [](const SpriteGlyph& g) {
        return SpritePicture{g.glyph, BoxColor(g.box), g.badge};
    };
    if (const auto it = sprites.find(std::string(spriteName)); it != sprites.end())
        return fromEntry(it->second);
    const size_t slash = spriteName.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1);
    if (const auto it = sprites.find(std::string(last)); it != sprites.end()) return fromEntry(it->second);
    const auto chainLevel = ChainLevel(last);
    if (!chainLevel) return std::nullopt;
    const auto chain = chains.find(std::string(chainLevel->first));
    if (chain == chains.end() || chain->second.glyphs.empty()) return std::nullopt;
    const std::vector<std::string>& glyphs = chain->second.glyphs;
    // Levels past the end take the last glyph: with 3 glyphs, level 5 gives index 2, while the
    // badge still reads "5". The empty check above keeps size() - 1 from wrapping.
    const size_t index = std::min(static_cast<size_t>(chainLevel->second - 1), glyphs.size() - 1);
    return SpritePicture{glyphs[index], BoxColor(chain->second.box),
                         chain->second.badge ? std::to_string(chainLevel->second) : std::string()};
}

} // namespace eng::frontend
