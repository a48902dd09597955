#pragma once
// Pictures for sprite names: the game ships no artwork, so a sprite is drawn as a glyph of the
// colour emoji font, optionally on a coloured box and with a small badge (a chain element's level).
// The designer map is content/common/SpriteGlyphs.json:
//
//   { "$asset": "SpriteGlyphs",
//     "sprites": { "frost": {"glyph": "❄️", "box": "#cfe8f7"},          // by full name or last part
//                  "board/selection": {"box": "#ffd54a"} },             // a plain box, no glyph
//     "chains":  { "sawmill_lumbert": {"glyphs": ["🌿", "🪵"], "badge": true} } }
//
// A sprite name is looked up whole, then by its last part after '/'; a last part "<chain>_<level>"
// of a listed chain takes the chain's glyph for that level (the last one for higher levels) and,
// unless "badge" is false, the level as its badge. A name with no entry has no picture.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"

namespace eng::frontend {

struct SpriteGlyph {
    std::string glyph; // UTF-8 text of the emoji; empty: only the box
    std::string box;   // "#rrggbb" or "#rrggbbaa" drawn under the glyph; empty: none
    std::string badge; // a short text in the lower-right corner; empty: none
};

struct GlyphChain {
    std::vector<std::string> glyphs; // one per level from level 1; the last serves higher levels
    std::string box;
    bool badge = true;
};

// What one sprite draws as.
struct SpritePicture {
    std::string glyph;
    std::optional<Color> box;
    std::string badge;
};

class SpriteGlyphs {
public:
    static constexpr const char* Address = "common/SpriteGlyphs";

    [[nodiscard]] std::optional<SpritePicture> Find(std::string_view spriteName) const;

    std::map<std::string, SpriteGlyph> sprites;
    std::map<std::string, GlyphChain> chains;
};

// "#rrggbb" or "#rrggbbaa"; null when the text is neither.
[[nodiscard]] std::optional<Color> ParseHexColor(std::string_view text);

} // namespace eng::frontend

template <> struct eng::json::Codec<eng::frontend::SpriteGlyph> {
    static constexpr auto Fields = std::make_tuple(Field("glyph", &eng::frontend::SpriteGlyph::glyph),
                                                   Field("box", &eng::frontend::SpriteGlyph::box),
                                                   Field("badge", &eng::frontend::SpriteGlyph::badge));
};
template <> struct eng::json::Codec<eng::frontend::GlyphChain> {
    static constexpr auto Fields = std::make_tuple(Field("glyphs", &eng::frontend::GlyphChain::glyphs),
                                                   Field("box", &eng::frontend::GlyphChain::box),
                                                   Field("badge", &eng::frontend::GlyphChain::badge));
};
template <> struct eng::json::Codec<eng::frontend::SpriteGlyphs> {
    static constexpr auto Fields = std::make_tuple(Field("sprites", &eng::frontend::SpriteGlyphs::sprites),
                                                   Field("chains", &eng::frontend::SpriteGlyphs::chains));
};
