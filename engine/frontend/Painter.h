#pragma once
// Carries out a frame's draw commands on an SDL renderer: rounded boxes as triangle fans, turned
// rectangles and a dial's wedges as triangles, text with SDL2_ttf (rich-text colour and size tags
// applied), glyphs of the colour emoji font (rendered once at the font's bitmap size and scaled to
// their rectangle), render textures as SDL target textures shown by images. Works on any SDL
// renderer, including a software one drawing onto a surface.
//
// The commands are in the game screen's pixels; a Placement scales them (and the render textures)
// to the output, so a small window draws a small frame, and moves the screen's pass into its box.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/frontend/DrawList.h"

namespace eng::frontend {

// Where the game's screen goes in the output: output pixel = screen pixel * scale + offset.
struct Placement {
    float scale = 1;
    float x = 0;
    float y = 0;
};

class Painter {
public:
    // The colour emoji font's bitmap size: its glyphs are rendered at this size only.
    static constexpr int EmojiSize = 109;

    // fontPath empty: labels are not drawn; emojiFontPath empty: glyphs are not drawn. TTF must
    // be initialised by the caller when either is set.
    Painter(SDL_Renderer* renderer, std::string fontPath, std::string emojiFontPath = {});
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws the commands; the screen's passes go to screenTarget (null: the renderer's own target).
    // The screen's pass is clipped to its box.
    void Paint(const std::vector<DrawCommand>& commands, SDL_Texture* screenTarget, Placement placement = {});

    // True when texts are drawn (a font file was given; one that fails to open is an error line).
    [[nodiscard]] bool HasFont() const { return !_fontPath.empty() && !_fontFailed; }
    // True when glyphs are drawn (an emoji font was given and opens).
    [[nodiscard]] bool HasEmojiFont();

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
        bool opaque = false; // its pass cleared it with an opaque colour: shown without blending
    };

    // The command in output pixels of its pass.
    [[nodiscard]] DrawCommand Placed(const DrawCommand& c) const;
    void SetTarget(const DrawCommand& c, SDL_Texture* screenTarget);
    void Clear(Color color);
    void Glyph(const DrawCommand& c);
    // The glyph rendered at the emoji size (kept), and scaled to a size in pixels (kept while used).
    SDL_Surface* GlyphSurface(const std::string& glyph);
    const CachedText* GlyphTexture(const std::string& glyph, int width, int height);
    void RestoreClip();
    void Box(const DrawCommand& c);
    // A large translucent fill of the screen's pass on the software renderer, as copies of a plain
    // picture of its colour at its alpha: SDL blends a copy several times faster than a fill. False
    // where the bands are filled as rectangles.
    bool PlainCopies(const SDL_FRect (&bands)[3], SDL_Color color);
    void Quad(const DrawCommand& c);
    void Wedge(const DrawCommand& c);
    // All particles of a command in one batch of turned, textured squares; on the software renderer,
    // which fills triangles slowly, each as an upright copy of its picture made once at a size near
    // its own.
    void Particles(const DrawCommand& c);
    void ParticlesAsCopies(const DrawCommand& c);
    // A white spot fading from its centre to its edge, `side` pixels across (kept while used).
    const CachedText* SoftSpot(int side);
    // The particle's picture `side` pixels across: the glyph, or the soft spot when it is empty.
    const CachedText* ParticlePicture(const std::string& glyph, int side);
    void Label(const DrawCommand& c);
    void Image(const DrawCommand& c);
    TTF_Font* Font(int size);
    // The largest size up to `size` at which one line of text fits the width (8 at the least).
    int FittingSize(const std::string& text, int size, float width);
    const CachedText* TextTexture(const std::string& text, int size, int style);
    void Sweep();

    SDL_Renderer* _renderer;
    std::string _fontPath;
    std::map<int, TTF_Font*> _fonts;
    bool _fontFailed = false;
    std::map<std::string, CachedText> _texts;
    std::map<uint64_t, Target> _targets;
    std::string _emojiPath;
    TTF_Font* _emoji = nullptr;
    bool _emojiFailed = false;
    std::map<std::string, SDL_Surface*> _glyphSurfaces; // for the painter's life: a game has few
    std::map<std::string, CachedText> _glyphs;          // by width, height and glyph, while used
    std::map<Uint32, CachedText> _plains;               // plain pictures by colour (0xRRGGBB), while used
    std::map<std::string, int> _fittingSizes;           // "size|width|text" -> size
    bool _software = false; // the renderer draws on the processor, triangles slowly
    std::vector<SDL_Vertex> _particleVertices;
    std::vector<int> _particleIndices;
    Placement _placement;
    Target* _current = nullptr; // the render texture of the pass, null on the screen
    bool _onScreen = true;
    std::optional<SDL_Rect> _passClip;
};

// Writes what the renderer's target (or the given texture) holds as a PNG. False with a message.
// region: only that part of the target (output pixels).
bool SaveScreenshot(SDL_Renderer* renderer, SDL_Texture* target, const std::string& path, std::string& error,
                    const std::optional<SDL_Rect>& region = std::nullopt);

} // namespace eng::frontend
