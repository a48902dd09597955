/*
 * Plays a frame's command list on an SDL renderer, one command at a time and in order. Each
 * command is first scaled and moved to where the window shows the frame, then handed to the method
 * for its kind; a Target command switches the texture, clip and offset that the commands after it
 * depend on. Text, glyphs, plain fills and camera targets are kept as textures between frames,
 * each with a used flag. Drawing sets the flag, and the sweep at the end of the frame destroys
 * what was left unused. The software renderer gets paths of its own that copy ready pictures
 * instead of drawing triangles or blended fills.
 */
#include "engine/frontend/Painter.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextWrap.h"

namespace eng::frontend {
namespace {

// Bounds the triangles of a rounded box: at most 6 in each corner, 24 in all.
constexpr int MaxArcSegments = 6;

// Clamped before scaling, so a glow colour of 1.7 gives 255 rather than wrapping round; 0.5 gives
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A stretch of one wrapped line in a single colour, size and style, with the style already turned
// into SDL_ttf's bits.
struct Piece {
    std::string text;
    Color color;
    int size;
    int style;
};

int Style(const TextRun& run) {
    return (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
}

// Drops the textures no command of the frame used; marks the others for the next frame.
template <typename Map> void SweepUnused(Map& textures) {
    // A texture made in one frame outlives that frame's sweep with its flag lowered, and goes at
    // the end of the next frame unless something raised the flag again.
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        // erase returns the element after the removed one, so the loop must not step forward here
        // as well.
        it = textures.erase(it);
    }
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, std::string fontPath, std::string emojiFontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)), _emojiPath(std::move(emojiFontPath)) {
    SDL_RendererInfo info{};
    // If the renderer cannot be asked, it is taken as not software and gets the general drawing
    // paths.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer itself is not destroyed here. It has to outlive the painter, since SDL destroys a
// renderer's textures along with it, and SDL_ttf has to be still running when the fonts are
// closed.
Painter::~Painter() {
    for (auto& [key, t] : _texts)
        SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : _glyphs)
        SDL_DestroyTexture(t.texture);
    for (auto& [rgb, t] : _plains)
        SDL_DestroyTexture(t.texture);
    for (auto& [key, surface] : _glyphSurfaces)
        SDL_FreeSurface(surface);
    if (_emoji) TTF_CloseFont(_emoji);
    for (auto& [id, t] : _targets)
        SDL_DestroyTexture(t.texture);
    for (auto& [size, font] : _fonts)
        TTF_CloseFont(font);
}

void Painter::Paint(const std::vector<DrawCommand>& commands, SDL_Texture* screenTarget,
                    Placement placement) {
    // The state of a pass is reset here, so commands that come before any Target go to
    // screenTarget with the screen's offset and no clip.
    _placement = placement;
    _onScreen = true;
    _passClip.reset();
    SDL_SetRenderTarget(_renderer, screenTarget);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : commands) {
        // Placed reads _onScreen, which the last Target command set, so the commands have to be
        // placed one by one as they are played and not all beforehand.
        const DrawCommand c = Placed(command);
        switch (c.kind) {
        case DrawKind::Target:
            SetTarget(c, screenTarget);
            break;
        case DrawKind::Clear:
            Clear(c.color);
            break;
        case DrawKind::Box:
            Box(c);
            break;
        case DrawKind::Label:
            Label(c);
            break;
        case DrawKind::Image:
            Image(c);
            break;
        case DrawKind::Glyph:
            Glyph(c);
            break;
        case DrawKind::Quad:
            Quad(c);
            break;
        case DrawKind::Wedge:
            Wedge(c);
            break;
        case DrawKind::Particles:
            Particles(c);
            break;
        }
    }
    _passClip.reset();
    // _current points into _targets, and Sweep may erase entries there, so the pointer is dropped
    // first.
    _current = nullptr;
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The caller gets the renderer back with screenTarget bound and no clip, whichever target the
    // last pass drew into.
    SDL_SetRenderTarget(_renderer, screenTarget);
    Sweep();
}

// Turns the frame's units into pixels of the window. Lengths are scaled everywhere, while the
// offset is added only on the screen, because a camera's texture has its own origin at 0,0.
DrawCommand Painter::Placed(const DrawCommand& c) const {
    if (c.kind == DrawKind::Target) {
        DrawCommand out = c;
        if (c.texture != 0) {
            // A camera's texture is rounded up and is at least one pixel, so that it can be
            // created and holds the whole view. With a scale of 0.25, 101 pixels become 26 here,
            // but 25 for the screen below.
            out.width =
                std::max(1, static_cast<int>(std::ceil(static_cast<float>(c.width) * _placement.scale)));
            out.height =
                std::max(1, static_cast<int>(std::ceil(static_cast<float>(c.height) * _placement.scale)));
        } else {
            out.width = static_cast<int>(std::lround(static_cast<float>(c.width) * _placement.scale));
            out.height = static_cast<int>(std::lround(static_cast<float>(c.height) * _placement.scale));
        }
        return out;
    }
    // Placement at the origin with scale 1 changes nothing, so the command goes through as it is.
    if (_placement.scale == 1 && _placement.x == 0 && _placement.y == 0) return c;
    DrawCommand out = c;
    const float s = _placement.scale;
    const float dx = _onScreen ? _placement.x : 0;
    const float dy = _onScreen ? _placement.y : 0;
    out.rect = {c.rect.x * s + dx, c.rect.y * s + dy, c.rect.width * s, c.rect.height * s};
    for (size_t i = 0; i < c.points.size(); ++i)
        out.points[i] = {c.points[i].x * s + dx, c.points[i].y * s + dy};
    out.radius = c.radius * s;
    // A size of 0 or less stays as it was; a real size never shrinks below 1.
    if (c.fontSize > 0)
        out.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(c.fontSize) * s)));
    // Scaled together with fontSize, so that size tags inside a rich text keep their proportion to
    // the rest of the label.
    out.sizeScale = c.sizeScale * s;
    for (ParticleQuad& p : out.particles) {
        p.centre = {p.centre.x * s + dx, p.centre.y * s + dy};
        p.size *= s;
    }
    return out;
}

// Puts back the clip of the whole pass: the screen's box, or none inside a camera's texture. Label
// calls it after narrowing the clip to its own rectangle.
void Painter::RestoreClip() {
    if (_passClip)
        SDL_RenderSetClipRect(_renderer, &*_passClip);
    else
        SDL_RenderSetClipRect(_renderer, nullptr);
}

// Starts a pass. For the screen it binds the caller's target and sets the clip box; for a camera
// it finds or makes the texture kept under the command's id, and empties it.
void Painter::SetTarget(const DrawCommand& c, SDL_Texture* screenTarget) {
    _onScreen = c.texture == 0;
    _current = nullptr;
    if (c.texture == 0) {
        SDL_SetRenderTarget(_renderer, screenTarget);
        // The screen's pass stays in its box: the bars around it are the window's.
        _passClip = SDL_Rect{static_cast<int>(std::lround(_placement.x)),
                             static_cast<int>(std::lround(_placement.y)), c.width, c.height};
        RestoreClip();
        return;
    }
    // The box belongs to the window and would cut the camera's texture at unrelated places.
    _passClip.reset();
    RestoreClip();
    Target& t = _targets[c.texture];
    // A texture cannot change its size, so a new window scale or camera size means a new texture
    // under the same id.
    if (t.texture && (t.width != c.width || t.height != c.height)) {
        SDL_DestroyTexture(t.texture);
        t.texture = nullptr;
    }
    if (!t.texture) {
        // In the frame's own format: the software renderer copies and blends between textures of one
        // format several times faster than it converts between two.
        t.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, c.width,
                                      c.height);
        if (!t.texture) {
            Log::Error("Window: cannot make a {0}x{1} render texture: {2}", c.width, c.height,
                       SDL_GetError());
            // The empty entry is removed, so that the id is tried afresh next frame and Image
            // finds nothing to show for it.
            _targets.erase(c.texture);
            return;
        }
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.width = c.width;
        t.height = c.height;
    }
    // Only being drawn into keeps a target through the sweep; being shown by an Image does not.
    t.used = true;
    // Stays false until a Clear of full alpha covers the texture. Image relies on it when it
    // chooses whether to blend.
    t.opaque = false;
    _current = &t;
    SDL_SetRenderTarget(_renderer, t.texture);
    // A new target starts see-through; a camera's clear paints it.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
}

void Painter::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    // On the screen _current is null and there is nothing to note. A later clear with a lower
    // alpha takes the mark away again.
    if (_current) _current->opaque = c.a == 255;
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    if (_passClip) {
        // SDL_RenderClear ignores the clip: fill the screen's box only, replacing what is there.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, &*_passClip);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_RenderClear(_renderer);
}

// Opens the emoji font the first time a glyph needs it. A failure is remembered, so it is logged
// once and not every frame.
bool Painter::HasEmojiFont() {
    if (_emoji) return true;
    if (_emojiPath.empty() || _emojiFailed) return false;
    _emoji = TTF_OpenFont(_emojiPath.c_str(), EmojiSize);
    if (!_emoji) {
        Log::Error("Window: cannot open the emoji font {0}: {1}; sprites are drawn as labelled boxes",
                   _emojiPath, TTF_GetError());
        _emojiFailed = true;
        return false;
    }
    return true;
}

// Gives the glyph at the font's own size, from which GlyphTexture makes each scaled copy. The
// surfaces stay until the painter is destroyed, and the caller must not free them.
SDL_Surface* Painter::GlyphSurface(const std::string& glyph) {
    if (auto it = _glyphSurfaces.find(glyph); it != _glyphSurfaces.end()) return it->second;
    SDL_Surface*& entry = _glyphSurfaces[glyph]; // a glyph that does not render is tried once
    if (!HasEmojiFont()) return nullptr;
    // Drawn in white, so that the colour modulation applied when copying gives the tint.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_emoji, glyph.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    // SDL_SoftStretchLinear wants source and destination in the same 32-bit format, and
    // GlyphTexture's destination is ARGB8888.
    entry = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return entry;
}

// Returns the glyph stretched to exactly width by height, without regard to its shape; Glyph works
// out a fitting size beforehand. The pointer belongs to the cache and is good until the sweep.
const Painter::CachedText* Painter::GlyphTexture(const std::string& glyph, int width, int height) {
    // The numbers come first and the glyph last, so no glyph text can make two different keys look
    // alike.
    const std::string key = std::to_string(width) + "|" + std::to_string(height) + "|" + glyph;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        it->second.used = true;
        return &it->second;
    }
    SDL_Surface* source = GlyphSurface(glyph);
    if (!source) return nullptr;
    // Scaled once to the size it is drawn at: a scaled copy every frame costs the software
    // renderer more than the rest of a board.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return nullptr;
    SDL_SoftStretchLinear(source, nullptr, scaled, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, scaled);
    SDL_FreeSurface(scaled);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &_glyphs.emplace(key, CachedText{texture, width, height, true}).first->second;
}

// For example, a 136 by 128 source in a 64 by 64 rectangle gets the factor 0.9 * 64/136, about
// 0.424, and becomes 58 by 54, placed 3 pixels in from the left and 5 from the top.
void Painter::Glyph(const DrawCommand& c) {
    SDL_Surface* source = GlyphSurface(c.text);
    if (!source || source->w <= 0 || source->h <= 0) return;
    // Fitted into the rectangle with a small margin, keeping the glyph's shape.
    const float fit = 0.9f * std::min(c.rect.width / static_cast<float>(source->w),
                                      c.rect.height / static_cast<float>(source->h));
    const int w = static_cast<int>(std::lround(static_cast<float>(source->w) * fit));
    const int h = static_cast<int>(std::lround(static_cast<float>(source->h) * fit));
    // A glyph that rounds to nothing is left out, since no texture can be made without a width and
    // a height.
    if (w < 1 || h < 1) return;
    const CachedText* t = GlyphTexture(c.text, w, h);
    if (!t) return;
    const SDL_Rect dst{static_cast<int>(std::lround(c.rect.x + (c.rect.width - static_cast<float>(w)) / 2)),
                       static_cast<int>(std::lround(c.rect.y + (c.rect.height - static_cast<float>(h)) / 2)),
                       w, h};
    const SDL_Color col = ToSdl(c.color);
    // Set before each copy, because every draw of this glyph at this size shares one texture and
    // may have left another tint on it.
    SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->texture, col.a);
    SDL_RenderCopy(_renderer, t->texture, nullptr, &dst);
}

// Draws a rounded box from three rectangles and four corner fans that meet without overlapping, so
// a see-through colour is not blended twice along the seams.
void Painter::Box(const DrawCommand& c) {
    // Whole pixels, so that the parts below meet without gaps or overlaps.
    const float x0 = std::round(c.rect.x);
    const float y0 = std::round(c.rect.y);
    // The far edges are rounded, not the width. A box from 10.4 with width 20.3 covers 10 to 31,
    // and a neighbour starting at 30.7 begins at 31 too.
    const float x1 = std::round(c.rect.x + c.rect.width);
    const float y1 = std::round(c.rect.y + c.rect.height);
    const float w = x1 - x0;
    const float h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // At most half the shorter side, so opposite corners do not run into each other. A box of 100
    // by 40 with radius 8 gets a middle band of 84 by 40 and two side bands of 8 by 24.
    const float r = std::round(std::clamp(c.radius, 0.0f, std::min(w, h) / 2));
    const SDL_Color color = ToSdl(c.color);
    // Rectangles for the body: the software renderer rasterises triangles slowly, so only the
    // four corners are triangle fans.
    const SDL_FRect bands[3] = {
        {x0 + r, y0, w - 2 * r, h}, {x0, y0 + r, r, h - 2 * r}, {x1 - r, y0 + r, r, h - 2 * r}};
    // PlainCopies either draws all the bands or none, so the fills here run only when it declined.
    // The corners below are drawn in both cases.
    if (!PlainCopies(bands, color)) {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        // An opaque fill needs no blending; the software renderer fills it at memory speed.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        for (const SDL_FRect& band : bands)
            if (band.w > 0 && band.h > 0) SDL_RenderFillRectF(_renderer, &band);
        // Blending is what the other drawing methods count on, so it is switched back on after an
        // opaque fill.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    // Without a radius the middle band alone covers the box.
    if (r < 1) return;
    // A quarter circle at each corner, clockwise from the top-left one (y down).
    const SDL_FPoint centres[4] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}};
    constexpr float Pi = 3.14159265358979f;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Small corners need few segments: each triangle has a cost of its own.
    const int segments = std::clamp(static_cast<int>(r / 2), 1, MaxArcSegments);
    vertices.reserve(static_cast<size_t>(4 * (segments + 2)));
    indices.reserve(static_cast<size_t>(4 * segments * 3));
    for (int corner = 0; corner < 4; ++corner) {
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back({centres[corner], color, {0, 0}});
        // Pi points left, and with y down a growing angle turns clockwise. The first arc therefore
        // runs from the left to the top, and each corner starts a quarter turn further on.
        const float start = Pi + static_cast<float>(corner) * Pi / 2;
        for (int i = 0; i <= segments; ++i) {
            const float a = start + (Pi / 2) * static_cast<float>(i) / static_cast<float>(segments);
            // The arc's ends exactly on the bands' edges: a hair inside leaves a column unfilled.
            const float dx = std::round(r * std::cos(a) * 1024) / 1024;
            const float dy = std::round(r * std::sin(a) * 1024) / 1024;
            vertices.push_back({{centres[corner].x + dx, centres[corner].y + dy}, color, {0, 0}});
            // The first point of an arc has no point before it to form a triangle with. From then
            // on each triangle joins the centre, the previous point and this one.
            if (i == 0) continue;
            indices.push_back(centre);
            indices.push_back(centre + i);
            indices.push_back(centre + i + 1);
        }
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Draws large see-through fills on the software renderer by copying a ready picture of the colour.
// Returns false without having drawn anything when that does not apply or the picture cannot be
// made, and Box then fills the bands itself.
bool Painter::PlainCopies(const SDL_FRect (&bands)[3], SDL_Color color) {
    // Only where the target's alpha is not shown later: the copy leaves the screen's pixels opaque.
    if (!_software || !_onScreen || !_passClip || color.a == 255 || color.a == 0) return false;
    SDL_Rect inPass[3]{};
    int width = 0;
    int height = 0;
    int area = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Box has already rounded the edges and the radius, so these casts lose nothing.
        const SDL_Rect band{static_cast<int>(bands[i].x), static_cast<int>(bands[i].y),
                            static_cast<int>(bands[i].w), static_cast<int>(bands[i].h)};
        if (band.w <= 0 || band.h <= 0 || !SDL_IntersectRect(&band, &*_passClip, &inPass[i])) continue;
        width = std::max(width, inPass[i].w);
        height = std::max(height, inPass[i].h);
        // Only the part inside the screen's box counts. The 100 by 40 box with radius 8 has 3360 +
        // 192 + 192 = 3744 pixels, under the limit of 4096, and is left to the ordinary fill.
        area += inPass[i].w * inPass[i].h;
    }
    // A small fill costs little either way; a picture for it would cost more.
    constexpr int LargeFill = 64 * 64;
    if (area < LargeFill) return false;
    // The key leaves out the alpha, which is applied when copying, so fills of one colour at
    // different strengths share a picture.
    const Uint32 rgb = static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
    CachedText& plain = _plains[rgb];
    // Happens when the screen's box has grown since the picture was made. Copying from a picture
    // that is too small would leave part of the band unpainted.
    if (plain.texture && (plain.width < width || plain.height < height)) {
        SDL_DestroyTexture(plain.texture);
        plain.texture = nullptr;
    }
    if (!plain.texture) {
        // Sized to the screen's box, so that one picture serves every fill of the colour.
        width = std::max(width, _passClip->w);
        height = std::max(height, _passClip->h);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        if (surface) {
            SDL_FillRect(surface, nullptr, 0xFF000000u | rgb);
            plain = {SDL_CreateTextureFromSurface(_renderer, surface), width, height, true};
            SDL_FreeSurface(surface);
        }
        // No entry without a texture is left behind; the next large fill of this colour tries
        // again.
        if (!plain.texture) {
            _plains.erase(rgb);
            return false;
        }
    }
    plain.used = true;
    SDL_SetTextureBlendMode(plain.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(plain.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(plain.texture, color.a);
    for (const SDL_Rect& dst : inPass) {
        // Bands that were empty or lay outside the pass have no area here.
        if (dst.w <= 0 || dst.h <= 0) continue;
        // The picture is one colour throughout, so its top-left part of the right size does for a
        // band anywhere, and nothing is scaled.
        const SDL_Rect src{0, 0, dst.w, dst.h};
        SDL_RenderCopy(_renderer, plain.texture, &src, &dst);
    }
    return true;
}

void Painter::Quad(const DrawCommand& c) {
    const SDL_Color color = ToSdl(c.color);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i)
        vertices[i] = {{c.points[i].x, c.points[i].y}, color, {0, 0}};
    // Split along the diagonal from corner 0 to corner 2, which is right only while the corners
    // are given in order around the shape.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, indices, 6);
}

// Draws the slice as a fan of triangles round the centre. A sweep over 360 is a full disc, and one
// of 0 or less draws nothing.
void Painter::Wedge(const DrawCommand& c) {
    const float r = std::min(c.rect.width, c.rect.height) / 2;
    const float sweep = std::clamp(c.sweep, 0.0f, 360.0f);
    if (r <= 0 || sweep <= 0) return;
    const SDL_Color color = ToSdl(c.color);
    const SDL_FPoint centre{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
    constexpr float Radians = 3.14159265358979f / 180;
    // About one segment every 4 degrees, fewer for small discs.
    const int segments = std::max(1, static_cast<int>(std::ceil(sweep / 4 * std::min(1.0f, r / 40))));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<size_t>(segments + 2));
    indices.reserve(static_cast<size_t>(segments * 3));
    vertices.push_back({centre, color, {0, 0}});
    for (int i = 0; i <= segments; ++i) {
        // Clockwise from up on a y-down screen.
        const float a = (c.angle + sweep * static_cast<float>(i) / static_cast<float>(segments)) * Radians;
        // Sine goes with x and minus cosine with y, so 0 degrees is straight up and 90 is to the
        // right.
        vertices.push_back({{centre.x + r * std::sin(a), centre.y - r * std::cos(a)}, color, {0, 0}});
        if (i == 0) continue;
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Makes a white disc that fades out towards its edge, for particles without a glyph. It is kept
// among the glyph pictures under a key whose glyph part is empty, and is swept with them.
const Painter::CachedText* Painter::SoftSpot(int side) {
    const std::string key = std::to_string(side) + "|" + std::to_string(side) + "|";
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        it->second.used = true;
        return &it->second;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const float half = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's middle and divided by the half side, so the spot is
            // symmetric and its rim lies at distance 1. The corners lie beyond it and clamp to no
            // alpha.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // A smooth step instead of a straight slope, so neither the centre nor the rim shows
            // an edge. Halfway out fade is 0.5, which gives 0.25 * 2 = 0.5 and an alpha of 128.
            const auto alpha = static_cast<Uint32>(std::lround(255 * fade * fade * (3 - 2 * fade)));
            // The pitch is in bytes and the pixels are four bytes each, hence the division. The
            // colour is white throughout and only the alpha varies, which lets any tint apply.
            pixels[y * surface->pitch / 4 + x] = alpha << 24 | 0xFFFFFFu;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &_glyphs.emplace(key, CachedText{texture, side, side, true}).first->second;
}

// Particles are square, so a glyph is stretched to the square as well.
const Painter::CachedText* Painter::ParticlePicture(const std::string& glyph, int side) {
    return glyph.empty() ? SoftSpot(side) : GlyphTexture(glyph, side, side);
}

// Draws all the command's particles in one call that shares one picture, with turn, size and tint
// carried by the vertices. The software renderer takes the copying path instead.
void Painter::Particles(const DrawCommand& c) {
    if (_software) {
        ParticlesAsCopies(c);
        return;
    }
    // Pictures are made once at a size near the largest particle's, so that the batch mostly shrinks.
    float largest = 0;
    for (const ParticleQuad& p : c.particles)
        largest = std::max(largest, p.size);
    int side = 16;
    // Doubling keeps the number of different pictures small while sizes change from frame to
    // frame. A largest particle of 40 pixels gives 64; above 128 the picture is magnified.
    while (side < static_cast<int>(largest) && side < 128)
        side *= 2;
    const CachedText* picture = ParticlePicture(c.text, side);
    if (!picture) return;
    constexpr float Radians = 3.14159265358979f / 180;
    // The two buffers are members and keep their memory from one command to the next.
    _particleVertices.clear();
    _particleIndices.clear();
    for (const ParticleQuad& p : c.particles) {
        const float h = p.size / 2;
        const float cs = p.angle == 0 ? 1 : std::cos(p.angle * Radians);
        const float sn = p.angle == 0 ? 0 : std::sin(p.angle * Radians);
        // The tint goes into the vertices because SDL_RenderGeometry ignores a texture's colour
        // and alpha modulation. A tint left on the shared picture by Glyph therefore has no effect
        // here.
        const SDL_Color color = ToSdl(p.color);
        const int first = static_cast<int>(_particleVertices.size());
        constexpr float Corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : Corners) {
            const float x = corner[0] * h;
            const float y = corner[1] * h;
            // Clockwise on a y-down screen.
            _particleVertices.push_back({{p.centre.x + x * cs - y * sn, p.centre.y + x * sn + y * cs},
                                         color,
                                         {(corner[0] + 1) / 2, (corner[1] + 1) / 2}});
        }
        // The indices count from this particle's first vertex, since all particles share one
        // vertex list.
        for (const int i : {0, 1, 2, 0, 2, 3})
            _particleIndices.push_back(first + i);
    }
    SDL_RenderGeometry(_renderer, picture->texture, _particleVertices.data(),
                       static_cast<int>(_particleVertices.size()), _particleIndices.data(),
                       static_cast<int>(_particleIndices.size()));
}

// Draws each particle as an upright copy of the nearest ready size; the angle is not used on this
// path.
void Painter::ParticlesAsCopies(const DrawCommand& c) {
    // A few sizes of picture serve every particle: each is copied without scaling, which the
    // software renderer does at memory speed.
    constexpr int Sides[] = {3, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};
    constexpr size_t Count = std::size(Sides);
    // Looked up once a command per size.
    std::array<const CachedText*, Count> pictures{};
    for (const ParticleQuad& p : c.particles) {
        const int wanted = static_cast<int>(p.size + 0.5f);
        // Takes the first size not below the wanted one: 9 pixels use the picture of 10. Sizes
        // must stay in rising order for this search, and anything over 128 falls back to the last.
        const int* side = std::lower_bound(std::begin(Sides), std::end(Sides), wanted);
        if (side == std::end(Sides)) --side;
        // A reference to the slot, so the picture found for this size is remembered for the
        // command's other particles.
        const CachedText*& picture = pictures[static_cast<size_t>(side - std::begin(Sides))];
        if (!picture) picture = ParticlePicture(c.text, *side);
        if (!picture) return;
        const SDL_Color color = ToSdl(p.color);
        // The particles share the picture, so each one sets its own tint before copying.
        SDL_SetTextureColorMod(picture->texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(picture->texture, color.a);
        // Centred on whole pixels: a centre of 100.3 with side 10 covers 95 to 105.
        const SDL_Rect dst{static_cast<int>(p.centre.x + 0.5f) - *side / 2,
                           static_cast<int>(p.centre.y + 0.5f) - *side / 2, *side, *side};
        SDL_RenderCopy(_renderer, picture->texture, nullptr, &dst);
    }
}

// Opens each size once and keeps it until the painter is destroyed. Sizes are held between 4 and
// 256, so a request for 300 gets the font of 256. After one failure no further size is tried and
// the error is not logged again.
TTF_Font* Painter::Font(int size) {
    if (_fontPath.empty() || _fontFailed) return nullptr;
    size = std::clamp(size, 4, 256);
    if (auto it = _fonts.find(size); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), size);
    if (!font) {
        Log::Error("Window: cannot open the font {0}: {1}", _fontPath, TTF_GetError());
        _fontFailed = true;
        return nullptr;
    }
    _fonts[size] = font;
    return font;
}

// Returns the text as a white texture in one size and style. The colour is not part of the key,
// because Label tints the texture as it draws, so the same words in two colours share one entry.
const Painter::CachedText* Painter::TextTexture(const std::string& text, int size, int style) {
    const std::string key = std::to_string(size) + "|" + std::to_string(style) + "|" + text;
    if (auto it = _texts.find(key); it != _texts.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* font = Font(size);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, style);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The font is shared by everything of this size, and FittingSize measures with it, so the
    // style must not stay behind.
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    CachedText entry{texture, surface->w, surface->h, true};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &_texts.emplace(key, entry).first->second;
}

// Steps the size down one by one until the text takes at most 92 % of the width: in a rectangle of
// 100 pixels it has to measure 92 or less. It stops at 8 whether or not the text fits, and a size
// already at 8 or below comes back unchanged.
int Painter::FittingSize(const std::string& text, int size, float width) {
    constexpr int MinSize = 8;
    const std::string key = std::to_string(size) + "|" + std::to_string(std::lround(width)) + "|" + text;
    if (auto it = _fittingSizes.find(key); it != _fittingSizes.end()) return it->second;
    // These entries have no used flag and are not swept, so the whole table is emptied once it has
    // grown too large. That has to come before the reference below is taken, which it would leave
    // dangling.
    if (_fittingSizes.size() > 4096) _fittingSizes.clear();
    int& fitting = _fittingSizes[key];
    for (; size > MinSize; --size) {
        TTF_Font* font = Font(size);
        int w = 0;
        // Without a font or a measurement the size reached so far is kept.
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0) break;
        if (static_cast<float>(w) <= width * 0.92f) break;
    }
    fitting = size;
    return size;
}

// Goes from text to runs, from runs to wrapped lines and from lines to textures, then places the
// lines by the alignment and copies them inside the rectangle's clip.
void Painter::Label(const DrawCommand& c) {
    if (!HasFont()) return;
    const int size = c.shrinkToFit ? FittingSize(c.text, c.fontSize, c.rect.width) : c.fontSize;
    std::vector<TextRun> runs = c.richText ? RichText::Parse(c.text, c.color, size)
                                           : std::vector<TextRun>{{c.text, c.color, size, false, false}};
    // A size tag is in the interface's units, as the label's own size is.
    if (c.richText && c.sizeScale != 1 && c.text.find("<size=") != std::string::npos) {
        // Parsed again with 0 as the base size, so that runs no tag has sized can be told apart.
        // They get the label's size, which is already scaled; the tagged ones are multiplied, so a
        // tag of 20 at a scale of 2 gives 40.
        runs = RichText::Parse(c.text, c.color, 0);
        for (TextRun& run : runs)
            run.size =
                run.size == 0
                    ? size
                    : std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * c.sizeScale)));
    }
    // The pointers lead into _texts while more textures may still be added there, so its container
    // must not move its elements when it grows.
    struct Placed {
        const CachedText* texture;
        Color color;
    };
    std::vector<std::vector<Placed>> lines;
    std::vector<int> widths;
    std::vector<int> heights;
    // Wrapped at spaces to the rectangle's width; a label that shrinks to fit stays on its lines.
    std::vector<std::vector<Piece>> wrapped;
    // Measures with the same cached textures that are drawn later, so the wrapping agrees with
    // what appears. Text that cannot be rendered counts as having no width.
    const auto measure = [this](const TextRun& run) {
        const CachedText* t = TextTexture(run.text, run.size, Style(run));
        return t ? static_cast<float>(t->width) : 0.0f;
    };
    for (const auto& line : TextWrap::Wrap(runs, c.shrinkToFit ? 0 : c.rect.width, measure)) {
        std::vector<Piece>& pieces = wrapped.emplace_back();
        for (const TextRun& run : line)
            if (!run.text.empty()) pieces.push_back({run.text, run.color, run.size, Style(run)});
    }
    for (const auto& line : wrapped) {
        std::vector<Placed> placed;
        int width = 0;
        int height = 0;
        for (const Piece& piece : line) {
            const CachedText* t = TextTexture(piece.text, piece.size, piece.style);
            if (!t) continue;
            placed.push_back({t, piece.color});
            width += t->width;
            height = std::max(height, t->height);
        }
        // A line without any drawn piece still takes up the height of one line, so blank lines
        // push the following text down.
        if (height == 0) {
            TTF_Font* font = Font(size);
            height = font ? TTF_FontLineSkip(font) : size;
        }
        lines.push_back(std::move(placed));
        widths.push_back(width);
        heights.push_back(height);
    }
    int total = 0;
    for (const int h : heights)
        total += h;

    // Relies on TextAnchor listing its values left to right and then top to bottom: value 5 gives
    // column 2 and row 1, the right side of the middle row.
    const int column = static_cast<int>(c.alignment) % 3; // left, centre, right
    const int row = static_cast<int>(c.alignment) / 3;    // upper, middle, lower
    const Rect& r = c.rect;
    // The lines are placed as one block by their total height. A block taller than the rectangle
    // sticks out, and the clip below cuts it.
    float y = row == 0   ? r.y
              : row == 1 ? r.y + (r.height - static_cast<float>(total)) / 2
                         : r.y + r.height - static_cast<float>(total);
    const SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    SDL_Rect inPass = clip;
    // The label's clip replaces the pass's clip instead of adding to it, so the two are
    // intersected by hand. A label wholly outside the screen's box ends here, before any clip has
    // been changed.
    if (_passClip && !SDL_IntersectRect(&clip, &*_passClip, &inPass)) return;
    SDL_RenderSetClipRect(_renderer, &inPass);
    for (size_t i = 0; i < lines.size(); ++i) {
        const float w = static_cast<float>(widths[i]);
        // Each line is aligned by its own width, so lines of different length are centred or set
        // right separately.
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
        for (const Placed& p : lines[i]) {
            const SDL_Color col = ToSdl(p.color);
            SDL_SetTextureColorMod(p.texture->texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(p.texture->texture, col.a);
            // Pieces of one line share its baseline only roughly: they sit on its bottom edge.
            const float h = static_cast<float>(p.texture->height);
            const SDL_FRect dst{x, y + static_cast<float>(heights[i]) - h,
                                static_cast<float>(p.texture->width), h};
            SDL_RenderCopyF(_renderer, p.texture->texture, nullptr, &dst);
            x += static_cast<float>(p.texture->width);
        }
        y += static_cast<float>(heights[i]);
    }
    // Otherwise the commands after this label would be cut to its rectangle.
    RestoreClip();
}

// Shows a camera's texture. The target's pass has to come earlier in the list for the picture to
// be this frame's, and an id without a texture draws nothing.
void Painter::Image(const DrawCommand& c) {
    const auto it = _targets.find(c.texture);
    if (it == _targets.end() || !it->second.texture) return;
    const Target& t = it->second;
    const float tw = static_cast<float>(t.width);
    const float th = static_cast<float>(t.height);
    // uv has its origin at the bottom-left; texture rows run from the top.
    const SDL_Rect src{static_cast<int>(c.uv.x * tw), static_cast<int>((1 - c.uv.y - c.uv.height) * th),
                       static_cast<int>(c.uv.width * tw), static_cast<int>(c.uv.height * th)};
    const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
    const SDL_Color col = ToSdl(c.color);
    SDL_SetTextureColorMod(t.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t.texture, col.a);
    // Blending is skipped only when neither the texture nor the tint lets anything through. The
    // mode is set each time, since the same texture may be shown again with another alpha.
    SDL_SetTextureBlendMode(t.texture, t.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(_renderer, t.texture, &src, &dst);
}

// Runs once a frame, after the last command. Fonts, full-size glyph surfaces and fitting sizes are
// not touched by it.
void Painter::Sweep() {
    SweepUnused(_texts);
    SweepUnused(_glyphs);
    SweepUnused(_plains);
    SweepUnused(_targets);
}

// Writes the target's pixels, or the window's when target is null, to a PNG file. A region limits
// it to that rectangle; on failure the reason is left in error and the result is false.
bool SaveScreenshot(SDL_Renderer* renderer, SDL_Texture* target, const std::string& path, std::string& error,
                    const std::optional<SDL_Rect>& region) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    int width = 0;
    int height = 0;
    if (target)
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(renderer, &width, &height);
    if (region) {
        width = region->w;
        height = region->h;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // RGBA32 is R, G, B, A in memory whatever the machine, as PNG wants.
    const int read = SDL_RenderReadPixels(renderer, region ? &*region : nullptr, SDL_PIXELFORMAT_RGBA32,
                                          pixels.data(), width * 4);
    // The earlier target is put back before the result is looked at, so a failed read restores it
    // too.
    SDL_SetRenderTarget(renderer, previous);
    if (read != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // Starts at the first pixel's alpha byte and steps from pixel to pixel. The picture is saved
    // opaque whatever alpha the drawing left in the target.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace eng::frontend
