#pragma once
// What the window draws in one frame, as a flat list of commands, made from the loaded scenes
// without touching SDL (so the order and the colours can be checked without a window).
//
// Commands come in passes. Each pass starts with a Target command: a render texture a camera draws
// into (drawn first, so images can show it), then the screen. Rectangles are in the target's
// pixels with the origin at the top-left corner and y down, as SDL draws.
//
// Per target: the base cameras in depth order, each clearing as its flags say, then its sprites
// (sorting layer, sorting order, farther first, hierarchy) and the interface of its camera
// canvases and world-space canvases (projected through it, texts scaled with the view), then the
// overlay cameras of its stack the same way. Overlay canvases, and camera
// canvases whose camera drew nothing on the screen, come last. Graphics under a canvas group of
// alpha 0 are left out; alpha below 1 fades their colour.
//
// A sprite (a sprite renderer's, an image's) with a picture in the sprite glyphs is drawn as its
// optional box, its glyph fitted in the sprite's rectangle and its optional badge; one without is
// a rounded box in a colour made from its name, labelled with the name's last part.
//
// A particle system's live particles are one Particles command, in the system renderer's sorting
// place: among the sprites of the cameras that see its layer, or, under a canvas, among the
// interface of that canvas's camera (before the graphics of a later sorting layer or order, after
// those of the same; never below its own canvas's graphics). Each particle is a Quad-like square at its
// centre, turned and tinted, showing the renderer's glyph or a soft round spot; particles of alpha 0 or under
// half a pixel are left out.
//
// An image whose object plays a shine (UIShiny) has a band of light over it while a sweep runs:
// an upright white band a quarter of the image's width at 45 % of its alpha, crossing the image from
// left to right as the sweep goes on, cut to the image's rectangle.
//
// A plain-colour image that is turned (its rectangle no longer lines up with the screen) is drawn
// as a Quad through its four corners; a radially filled image as a Wedge: the slice of the disc in
// its rectangle that its fill amount covers, from its own top (turned with it) clockwise.
//
// The colour a sprite or graphic is drawn in comes from SceneLighting: the scene's lights on what a
// lit camera draws of the world, and the material's colour and glow.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace eng::frontend {

enum class DrawKind { Target, Clear, Box, Label, Image, Glyph, Quad, Wedge, Particles };

// One drawn particle: a square of `size` pixels round its centre, turned `angle` degrees clockwise.
struct ParticleQuad {
    Vector2 centre;
    float size = 0;
    float angle = 0;
    Color color;

    bool operator==(const ParticleQuad&) const = default;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Box;
    uint64_t texture = 0; // Target: render texture id, 0 for the screen; Image: texture shown
    int width = 0;        // Target: size in pixels
    int height = 0;
    Rect rect;        // Box, Label, Image
    Color color;      // Clear, Box, Label (text colour), Image (tint)
    float radius = 0; // Box: corner radius in pixels
    std::string text; // Label; Glyph: the emoji's UTF-8 text
    int fontSize = 0; // Label
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = false;
    float sizeScale = 1; // Label: the window's scale, which rich-text <size=n> tags follow as fontSize does
    bool shrinkToFit = false;        // Label: a smaller font when the text is wider than the rectangle
    Rect uv{0, 0, 1, 1};             // Image: part of the texture, 0..1 with the origin at the bottom-left
    std::array<Vector2, 4> points{}; // Quad: its corners, in order around it
    // Wedge: rect is the disc's square; the slice starts at `angle` and runs `sweep` degrees on,
    // both clockwise on the screen, 0 pointing up.
    float angle = 0;
    float sweep = 0;
    std::vector<ParticleQuad> particles; // Particles; text is the glyph, empty for a soft spot

    bool operator==(const DrawCommand&) const = default;
};

class SpriteGlyphs;

class DrawList {
public:
    // The frame's commands for a screen of the given size.
    // The frame's commands for a screen of the given size; glyphs null: every sprite is a labelled box.
    [[nodiscard]] static std::vector<DrawCommand> Build(int screenWidth, int screenHeight,
                                                        const SpriteGlyphs* glyphs = nullptr);
};

// A stable colour for a sprite name: the same name always gets the same colour.
[[nodiscard]] Color ColorFromName(std::string_view name);
// The label drawn on a sprite: the last part of its name after '/', cut to 14 characters.
[[nodiscard]] std::string ShortLabel(std::string_view name);

} // namespace eng::frontend
