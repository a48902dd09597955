/*
 * Turns the active scene into a flat, ordered list of draw commands, where later commands cover
 * earlier ones. The Builder's constructor gathers and sorts sprites, particles, interface graphics
 * and cameras; Build then walks the cameras, render textures first and the screen last, and adds
 * the interface that no camera has shown. Target opens each surface and stores its size, which the
 * drawing helpers use to turn positions into y-down pixels, so it has to run before them. The set
 * of cameras drawn to the screen decides what is left for the final overlay pass.
 */
#include "engine/frontend/DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>

#include "engine/frontend/SceneLighting.h"
#include "engine/frontend/SpriteGlyphs.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIShiny.h"
#include "engine/ui/UiGraphics.h"

namespace eng::frontend {
namespace {

// Counted in bytes. A longer name keeps its first 13 and gets an ellipsis.
constexpr size_t MaxLabel = 14;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// 18 percent of the shorter side, at most 16: a box 200 by 50 gets 9, and the cap takes over from
// a shorter side of about 89.
float CornerRadius(const Rect& r) { return std::min(std::min(r.width, r.height) * 0.18f, 16.0f); }

// A y-up rectangle of a target of the given height, flipped to y-down.
Rect Flip(const Rect& r, float height) { return {r.x, height - (r.y + r.height), r.width, r.height}; }

// One entry of a camera's sorted draw order. Exactly one of the two pointers is set, and
// DrawSprites picks the drawing method by testing sprite.
struct SpriteItem {
    const SpriteRenderer* sprite; // or particles
    const ParticleSystem* particles;
    int layer;
    int order;
    float depth;
    int index;
};

// Serves a single Build call: it holds plain pointers into the scene, which must not change in
// between, and Build moves the result out and uses up the drawn marks.
class Builder {
public:
    Builder(int screenWidth, int screenHeight, const SpriteGlyphs* glyphs)
        : _screenW(screenWidth), _screenH(screenHeight), _glyphs(glyphs) {
        // Counts every active object in walk order, with or without something to draw, so sprites
        // and particle systems share one sequence for breaking ties.
        int index = 0;
        ForEachActiveObject([&](GameObject& object) {
            for (SpriteRenderer* s : object.GetComponents<SpriteRenderer>())
                if (s->Enabled() && !s->Sprite().empty()) _sprites.push_back({s, index});
            CollectParticles(object, index);
            ++index;
        });
        // The stable sort leaves systems with equal layer and order in walk order. DrawUiParticles
        // relies on this sorting, since it emits them in list order.
        std::stable_sort(_uiParticles.begin(), _uiParticles.end(),
                         [](const UiParticles& a, const UiParticles& b) {
                             return std::tuple(a.layer, a.order) < std::tuple(b.layer, b.order);
                         });
        _graphics = CollectUiGraphics();
        for (Camera* c : Camera::AllCameras())
            _cameras.push_back(c);
        // Lower depth comes first, so a camera of higher depth draws over it.
        std::stable_sort(_cameras.begin(), _cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    }

    std::vector<DrawCommand> Build() {
        // Render textures first, so the screen's images can show them.
        std::vector<std::shared_ptr<RenderTexture>> textures;
        // Each texture is listed once, however many base cameras render into it. They then all
        // draw under a single Target command, in depth order.
        for (Camera* c : _cameras)
            if (c->RenderType() == CameraRenderType::Base && c->TargetTexture() &&
                std::find(textures.begin(), textures.end(), c->TargetTexture()) == textures.end())
                textures.push_back(c->TargetTexture());
        for (const auto& texture : textures) {
            Target(texture->Id(), texture->Width(), texture->Height());
            for (Camera* c : _cameras)
                if (c->RenderType() == CameraRenderType::Base && c->TargetTexture() == texture) DrawBase(*c);
        }
        // Target id 0 stands for the screen. From here on positions are scaled to the screen's
        // size.
        Target(0, _screenW, _screenH);
        for (Camera* c : _cameras)
            if (c->RenderType() == CameraRenderType::Base && !c->TargetTexture()) DrawBase(*c);
        // A camera canvas whose camera drew nowhere shows as an overlay, except on an overlay
        // camera that no base camera stacks: such a camera draws nothing.
        const auto asOverlay = [this](bool overlay, const Camera* camera) {
            // This reads _drawnCameras, so it gives the right answer only after the loop over the
            // screen's cameras has finished.
            return overlay ||
                   (!_drawnCameras.contains(camera) && camera->RenderType() != CameraRenderType::Overlay);
        };
        // Before each graphic come the particles that sort below it. The call after the loop emits
        // those that sort above all the graphics, or that had no graphic to wait for.
        for (const UiGraphic& g : _graphics)
            if (asOverlay(g.overlay, g.camera)) {
                DrawUiParticles([&](const UiParticles& p) { return asOverlay(p.overlay, p.camera); }, g);
                DrawGraphic(g);
            }
        DrawUiParticles([&](const UiParticles& p) { return asOverlay(p.overlay, p.camera); });
        return std::move(_out);
    }

private:
    struct Indexed {
        const SpriteRenderer* sprite;
        int index;
    };
    struct WorldParticles {
        const ParticleSystem* system;
        const ParticleSystemRenderer* renderer;
        int index;
    };
    // A particle system under a canvas, with its place among the interface.
    struct UiParticles {
        // The plain pointers are borrowed from the scene; renderer may be null.
        const ParticleSystem* system;
        const ParticleSystemRenderer* renderer;
        Camera* camera; // null for overlay canvases
        bool overlay;
        // Chooses the projection: through the camera when true, otherwise positions are taken as
        // screen pixels.
        bool worldSpace;
        float alpha; // of its canvas groups
        int layer;
        int order;
        int index;
        // Set when the system is emitted, so the repeated calls of DrawUiParticles pass it by.
        bool drawn = false;
    };

    void CollectParticles(GameObject& object, int index) {
        // An object can hold several particle systems, so all its components are visited. They
        // share the object's one renderer: if it is disabled none of them shows, and without one
        // they sort at layer 0, order 0.
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* system = CachedCast<ParticleSystem>(&object.ComponentAt(i));
            if (!system || !system->Enabled() || system->ParticleCount() == 0) continue;
            const auto* renderer = object.GetComponent<ParticleSystemRenderer>();
            if (renderer && !renderer->Enabled()) continue;
            const int layer = renderer ? renderer->SortingLayerValue() : 0;
            const int order = renderer ? renderer->SortingOrder() : 0;
            Canvas* canvas = object.GetComponentInParent<Canvas>();
            if (!canvas) {
                _worldParticles.push_back({system, renderer, index});
                continue;
            }
            if (!canvas->Enabled()) continue;
            UiParticles p{system, renderer, nullptr, canvas->DrawsAsOverlay(), false, 1, layer, order, index};
            p.camera = p.overlay ? nullptr : canvas->EventCamera();
            p.worldSpace = canvas->RootCanvas().GetRenderMode() == RenderMode::WorldSpace;
            // A world-space canvas is seen only through its camera, so a missing or inactive
            // camera drops the system here. Other canvases need a camera unless they draw as an
            // overlay.
            if (p.worldSpace && (!p.camera || !p.camera->IsActiveAndEnabled())) continue;
            if (!p.overlay && !p.camera) continue;
            // Never under its own canvas's graphics: at the canvas's place unless the renderer sorts later.
            const auto own =
                std::tuple(canvas->EffectiveSortingLayerValue(), canvas->EffectiveSortingOrder());
            // Layer and order compare as a pair. With the canvas at (0, 5), a renderer at (0, 2)
            // is raised to (0, 5), while one at (1, 0) stays, since its layer already sorts later.
            if (std::tuple(p.layer, p.order) < own) std::tie(p.layer, p.order) = own;
            p.alpha = CanvasGroup::EffectiveAlpha(object);
            if (p.alpha <= 0) continue;
            _uiParticles.push_back(p);
        }
    }

    // The interface particles that `which` takes and that sort before the graphic (all of them
    // without one), not drawn yet.
    template <typename Which> void DrawUiParticles(Which which, const UiGraphic* before = nullptr) {
        for (UiParticles& p : _uiParticles) {
            if (p.drawn || !which(p)) continue;
            // A tie counts as later: particles at the same layer and order as the graphic wait,
            // and so end up over all the canvas's graphics at that place.
            if (before &&
                std::tuple(p.layer, p.order) >= std::tuple(before->sortingLayer, before->sortingOrder))
                continue;
            p.drawn = true;
            if (p.worldSpace) {
                DrawParticles(*p.system, p.renderer, p.camera, p.alpha);
                continue;
            }
            // The canvas's world is the screen's pixels, y up.
            DrawParticles(*p.system, p.renderer, nullptr, p.alpha);
        }
    }
    template <typename Which> void DrawUiParticles(Which which, const UiGraphic& before) {
        DrawUiParticles(which, &before);
    }

    // The live particles in target pixels: through the camera, or as the canvas's pixels.
    void DrawParticles(const ParticleSystem& system, const ParticleSystemRenderer* renderer,
                       const Camera* camera, float alpha) {
        // Through the camera the system's neighbourhood maps onto the target as a plane does: its
        // origin and the steps of one unit along x and y are projected once, not every particle.
        const Vector3 at = system.transform().Position();
        // Without a camera one world unit is one pixel and only y is flipped: on a target 1080
        // high, a system at y 100 has its origin at 980.
        Vector2 origin{at.x, _targetH - at.y};
        Vector2 stepX{1, 0};
        Vector2 stepY{0, -1};
        if (camera) {
            const auto project = [&](Vector3 p) {
                const Vector3 vp = camera->WorldToViewportPoint(p);
                return Vector2{vp.x * _targetW, _targetH - vp.y * _targetH};
            };
            origin = project(at);
            // The differences of projected points are pixel steps, so perspective is taken at the
            // system's own position and depth differences between its particles don't change their
            // size.
            stepX = project(at + Vector3{1, 0, 0}) - origin;
            stepY = project(at + Vector3{0, 1, 0}) - origin;
        }
        // Target pixels per unit of the system's world, where the system is.
        const float unit = std::hypot(stepY.x, stepY.y);
        // Offsets from the system's origin are scaled by the steps. If one unit up moves the point
        // from y 500 to y 400, stepY is (0, -100) and unit is 100, so a particle of size 0.5 is 50
        // pixels large.
        const auto toTarget = [&](Vector3 p) { return origin + stepX * (p.x - at.x) + stepY * (p.y - at.y); };
        DrawCommand c;
        c.kind = DrawKind::Particles;
        if (renderer) c.text = renderer->Glyph();
        c.particles.reserve(system.Particles().size());
        for (const Particle& particle : system.Particles()) {
            Color color = system.ColorOf(particle);
            color.a *= alpha;
            const float size = system.SizeOf(particle) * unit;
            // Faded particles and those under half a pixel are left out; if none remain, no
            // command is emitted.
            if (color.a <= 0 || size < 0.5f) continue;
            c.particles.push_back({toTarget(particle.position), size, particle.rotation, color});
        }
        if (!c.particles.empty()) _out.push_back(std::move(c));
    }

    void Target(uint64_t id, int width, int height) {
        DrawCommand c;
        c.kind = DrawKind::Target;
        c.texture = id;
        c.width = width;
        c.height = height;
        _out.push_back(c);
        // The helpers below read these two to scale and flip, so a draw made before the first
        // Target would collapse to size 0.
        _targetW = static_cast<float>(width);
        _targetH = static_cast<float>(height);
    }

    void DrawBase(Camera& camera) {
        // Taken from the base camera and passed on to its stack, because stacked cameras draw on
        // the base camera's surface whatever their own target is.
        const bool toScreen = !camera.TargetTexture();
        DrawCamera(camera, true, toScreen);
        for (Camera* overlay : camera.Stack())
            if (overlay->IsActiveAndEnabled()) DrawCamera(*overlay, false, toScreen);
    }

    // Overlay cameras draw into their base camera's target.
    void DrawCamera(Camera& camera, bool base, bool toScreen) {
        const CameraClearFlags flags = camera.ClearFlags();
        // Only the base camera clears; a clear by a stacked camera would wipe what the base has
        // just drawn. A skybox is shown as the plain background colour.
        if (base && (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox)) {
            DrawCommand c;
            c.kind = DrawKind::Clear;
            c.color = camera.BackgroundColor();
            _out.push_back(c);
        }
        DrawSprites(camera);
        // The interface is drawn on the screen only. A camera that renders just into a texture is
        // not recorded here, so unless it is an overlay camera its canvases come up in Build's
        // final pass.
        if (toScreen) {
            _drawnCameras.insert(&camera);
            const auto ofCamera = [&camera](const UiParticles& p) {
                return !p.overlay && p.camera == &camera;
            };
            for (const UiGraphic& g : _graphics)
                if (!g.overlay && g.camera == &camera) {
                    DrawUiParticles(ofCamera, g);
                    DrawGraphic(g);
                }
            DrawUiParticles(ofCamera);
        }
    }

    void DrawSprites(const Camera& camera) {
        std::vector<SpriteItem> visible;
        for (const Indexed& item : _sprites) {
            const SpriteRenderer& s = *item.sprite;
            if (!LayerMask::Contains(camera.CullingMask(), LayerOf(s.gameObject()))) continue;
            const float depth = camera.WorldToViewportPoint(s.transform().Position()).z;
            // At or behind the camera's plane, where a projected position means nothing for
            // drawing.
            if (depth <= 0) continue;
            visible.push_back({&s, nullptr, s.SortingLayerValue(), s.SortingOrder(), depth, item.index});
        }
        for (const WorldParticles& item : _worldParticles) {
            const GameObject& object = item.system->gameObject();
            if (!LayerMask::Contains(camera.CullingMask(), LayerOf(object))) continue;
            const float depth = camera.WorldToViewportPoint(object.transform().Position()).z;
            if (depth <= 0) continue;
            visible.push_back({nullptr, item.system, item.renderer ? item.renderer->SortingLayerValue() : 0,
                               item.renderer ? item.renderer->SortingOrder() : 0, depth, item.index});
        }
        // Within a layer and order the farther item goes first: depths 10 and 4 compare as -10 and
        // -4, so the one at 4 is drawn later and covers the other. Equal depths fall back to walk
        // order, across sprites and particles alike.
        std::stable_sort(visible.begin(), visible.end(), [](const SpriteItem& a, const SpriteItem& b) {
            return std::tuple(a.layer, a.order, -a.depth, a.index) <
                   std::tuple(b.layer, b.order, -b.depth, b.index);
        });
        for (const SpriteItem& item : visible) {
            if (item.sprite) {
                DrawSprite(camera, *item.sprite);
                continue;
            }
            // World particles belong to no canvas group, hence the alpha of 1.
            DrawParticles(*item.particles,
                          item.particles->gameObject().GetComponent<ParticleSystemRenderer>(), &camera, 1);
        }
    }

    void DrawSprite(const Camera& camera, const SpriteRenderer& s) {
        // The projected corners are reduced to their upright bounding box, so a rotated sprite is
        // drawn unrotated in the box that encloses it.
        Vector3 corners[4];
        s.GetWorldCorners(corners);
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vector3& corner : corners) {
            // Through the viewport, so an overlay camera lands in its base camera's target.
            const Vector3 vp = camera.WorldToViewportPoint(corner);
            const Vector3 p{vp.x * _targetW, vp.y * _targetH, vp.z};
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // The corners are still y up here. On a target 600 high, a box from y 100 to 150 gets its
        // top edge at 600 - 150 = 450.
        const Rect rect = Flip({minX, minY, maxX - minX, maxY - minY}, _targetH);
        if (rect.width < 1 || rect.height < 1) return;
        Sprite(rect, s.Sprite(), _lighting.SpriteColor(camera, s));
    }

    void DrawGraphic(const UiGraphic& g) {
        if (g.alpha <= 0) return;
        const std::array<Vector2, 4> corners = Corners(g);
        const Rect rect = Bounds(corners);
        if (rect.width <= 0 || rect.height <= 0) return;
        // Target pixels per world unit of the graphic's height: a world-space text scales with the view.
        float scale = 1;
        // Other graphics keep a scale of 1. A world height of 40 drawn 20 pixels high gives 0.5,
        // so a font size of 24 becomes 12. A world height of 0 is not divided by.
        if (g.worldSpace) {
            const float worldHeight = g.graphic->GetRectTransform().WorldRect().height;
            if (worldHeight > 0) scale = rect.height / worldHeight;
        }
        const Color color = _lighting.GraphicColor(g);
        // Tested again because the lit colour can be transparent even when the graphic's group
        // alpha is not.
        if (color.a <= 0) return;
        // The kinds are tried in turn, and a graphic that is none of the three draws nothing.
        if (const auto* text = dynamic_cast<const Text*>(g.graphic)) {
            DrawCommand c;
            c.kind = DrawKind::Label;
            c.rect = rect;
            c.color = color;
            c.text = text->GetText();
            c.fontSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(text->FontSize()) * scale)));
            c.alignment = text->Alignment();
            c.richText = text->RichText();
            if (!c.text.empty()) _out.push_back(std::move(c));
            return;
        }
        if (const auto* raw = dynamic_cast<const RawImage*>(g.graphic)) {
            if (!raw->Texture()) {
                Box(rect, color, {});
                return;
            }
            DrawCommand c;
            c.kind = DrawKind::Image;
            // The same id that Target uses for a render texture, which is why Build fills the
            // textures before it draws the screen.
            c.texture = raw->Texture()->Id();
            c.rect = rect;
            c.color = color;
            c.uv = raw->UvRect();
            _out.push_back(c);
            return;
        }
        if (const auto* image = dynamic_cast<const Image*>(g.graphic)) {
            // Takes the corners, not the bounding box, so the slice turns with the image.
            if (image->Type() == ImageType::Filled && image->Method() == FillMethod::Radial360) {
                Wedge(corners, image->FillAmount(), color);
                return;
            }
            // A plain colour can be drawn as a turned quad. An image with a sprite goes on below
            // in its upright bounding box.
            if (image->Sprite().empty() && Turned(corners)) {
                Quad(corners, color);
                return;
            }
            Rect shown = rect;
            // The left edge stays in place: 200 pixels at a fill of 0.25 leave the left 50. The
            // shine below gets the same cut rectangle, so it doesn't run over the empty part.
            if (image->Type() == ImageType::Filled) shown.width *= image->FillAmount();
            if (shown.width <= 0) return;
            if (image->Sprite().empty())
                Box(shown, color, {});
            else
                Sprite(shown, image->Sprite(), color);
            Shine(*image, shown, color.a);
        }
    }

    // The band of light of a shine playing on the image's object, over the image.
    void Shine(const Image& image, const Rect& rect, float alpha) {
        const auto* shiny = image.gameObject().GetComponent<UIShiny>();
        if (!shiny || !shiny->IsActiveAndEnabled()) return;
        const float progress = shiny->Progress();
        // A negative progress means that no band is shown at the moment.
        if (progress < 0) return;
        constexpr float BandShare = 0.25f;
        constexpr float BandAlpha = 0.45f;
        // From wholly left of the image to wholly right of it, cut to the image.
        const float band = rect.width * BandShare;
        // With x 100 and width 200 the band is 50 wide and its centre runs from 75 at progress 0
        // to 325 at progress 1, so at both ends it lies just outside the image. At 0.1 the centre
        // is 100 and only the right half, 100 to 125, is left after the cut.
        const float centre = rect.x - band / 2 + progress * (rect.width + band);
        const float left = std::max(rect.x, centre - band / 2);
        const float right = std::min(rect.x + rect.width, centre + band / 2);
        if (right - left < 1) return;
        DrawCommand c;
        c.kind = DrawKind::Box;
        c.rect = {left, rect.y, right - left, rect.height};
        c.color = {1, 1, 1, BandAlpha * alpha};
        _out.push_back(c);
    }

    // The graphic's corners in target pixels (y down): bottom-left, top-left, top-right,
    // bottom-right of its own rectangle, wherever it is turned.
    [[nodiscard]] std::array<Vector2, 4> Corners(const UiGraphic& g) const {
        Vector3 corners[4];
        g.graphic->GetRectTransform().GetWorldCorners(corners);
        std::array<Vector2, 4> out;
        for (size_t i = 0; i < 4; ++i) {
            Vector3 p = corners[i];
            // A world-space graphic must carry a camera, which is dereferenced here. The corners
            // of other graphics already are screen pixels and need only the flip.
            if (g.worldSpace) {
                const Vector3 vp = g.camera->WorldToViewportPoint(p);
                p = {vp.x * _targetW, vp.y * _targetH, vp.z};
            }
            out[i] = {p.x, _targetH - p.y};
        }
        return out;
    }

    // The upright rectangle round the corners.
    [[nodiscard]] static Rect Bounds(const std::array<Vector2, 4>& corners) {
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vector2& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    // Whether the rectangle's sides no longer run along the screen's (by more than a hundredth of
    // a pixel).
    [[nodiscard]] static bool Turned(const std::array<Vector2, 4>& c) {
        constexpr float Tolerance = 0.01f;
        // Looks at the left edge's drift in x and the bottom edge's drift in y. An image turned by
        // 180 degrees has neither, so it still counts as upright.
        return std::fabs(c[1].x - c[0].x) > Tolerance || std::fabs(c[3].y - c[0].y) > Tolerance;
    }

    void Quad(const std::array<Vector2, 4>& corners, Color color) {
        DrawCommand c;
        c.kind = DrawKind::Quad;
        c.points = corners;
        c.color = color;
        _out.push_back(c);
    }

    // The disc inscribed in the rectangle, its slice from the rectangle's top edge clockwise.
    void Wedge(const std::array<Vector2, 4>& corners, float fill, Color color) {
        if (fill <= 0) return;
        // Corner 0 is bottom-left and 1 is top-left, so up follows the image's rotation. Upright
        // it is (0, -h), which gives an angle of 0; after a quarter turn clockwise it is (h, 0),
        // which gives 90.
        const Vector2 up = corners[1] - corners[0];
        const Vector2 across = corners[3] - corners[0];
        const float radius = std::min(std::hypot(up.x, up.y), std::hypot(across.x, across.y)) / 2;
        if (radius <= 0) return;
        // The middle of the diagonal, which stays the centre at any rotation.
        const Vector2 centre = (corners[0] + corners[2]) / 2;
        constexpr float Degrees = 57.2957795f;
        DrawCommand c;
        c.kind = DrawKind::Wedge;
        c.rect = {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        c.color = color;
        // Clockwise from the screen's up (y down: up is -y).
        c.angle = std::atan2(up.x, -up.y) * Degrees;
        // A fill of 0.25 sweeps 90 degrees; values above 1 stop at the full circle.
        c.sweep = 360 * std::min(fill, 1.0f);
        _out.push_back(c);
    }

    // The sprite's picture tinted by its colour, else its labelled box.
    void Sprite(const Rect& rect, const std::string& sprite, Color tint) {
        // Both a missing glyph table and an unknown sprite name lead to the labelled box, whose
        // colour comes from the name so that a sprite looks the same in every frame.
        const std::optional<SpritePicture> picture = _glyphs ? _glyphs->Find(sprite) : std::nullopt;
        if (!picture) {
            Box(rect, Multiply(ColorFromName(sprite), tint), sprite);
            return;
        }
        // The glyph and the badge are pushed without an alpha test of their own, so a fully
        // transparent tint has to stop here.
        if (tint.a <= 0) return;
        // Box, glyph and badge are emitted in this order because each is meant to lie over the one
        // before.
        if (picture->box) Box(rect, Multiply(*picture->box, tint), {});
        if (!picture->glyph.empty()) {
            DrawCommand g;
            g.kind = DrawKind::Glyph;
            g.rect = rect;
            g.color = tint;
            g.text = picture->glyph;
            _out.push_back(std::move(g));
        }
        if (!picture->badge.empty()) Badge(rect, picture->badge, tint.a);
    }

    // A small dark disc with white text in the lower-right corner of the rectangle.
    void Badge(const Rect& rect, const std::string& text, float alpha) {
        const float size = std::min(rect.width, rect.height) * 0.36f;
        // The badge is 36 percent of the shorter side, so sprites under about 28 pixels go without
        // one. On a 100 by 100 sprite it is 36 wide and starts 64 from the left and top.
        if (size < 10) return;
        const Rect disc{rect.x + rect.width - size, rect.y + rect.height - size, size, size};
        DrawCommand b;
        b.kind = DrawKind::Box;
        b.rect = disc;
        b.color = {0.12f, 0.14f, 0.2f, 0.85f * alpha};
        // Half the side rounds the square box into a disc.
        b.radius = size / 2;
        _out.push_back(b);
        DrawCommand l;
        l.kind = DrawKind::Label;
        l.rect = disc;
        l.text = text;
        l.fontSize = static_cast<int>(size * 0.72f);
        l.alignment = TextAnchor::MiddleCenter;
        l.color = {1, 1, 1, alpha};
        _out.push_back(std::move(l));
    }

    void Box(const Rect& rect, Color color, std::string_view label) {
        if (color.a <= 0) return;
        DrawCommand c;
        c.kind = DrawKind::Box;
        c.rect = rect;
        c.color = color;
        c.radius = CornerRadius(rect);
        _out.push_back(c);
        // The box stands alone when it has no label or is too small for a readable one.
        if (label.empty() || rect.width < 24 || rect.height < 12) return;
        DrawCommand l;
        l.kind = DrawKind::Label;
        l.rect = rect;
        l.text = ShortLabel(label);
        // 28 percent of the height, kept between 9 and 28: a box 50 high gets 14, one 20 high gets
        // 9. Text that is still too wide is left to shrinkToFit.
        l.fontSize = static_cast<int>(std::clamp(rect.height * 0.28f, 9.0f, 28.0f));
        l.alignment = TextAnchor::MiddleCenter;
        l.shrinkToFit = true;
        // Dark text on light boxes, light text on dark ones.
        const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // The brightness weighs green most. A box of (0.9, 0.8, 0.2) gives about 0.76 and gets
        // dark text; (0.2, 0.3, 0.8) gives about 0.33 and gets white.
        l.color = luma > 0.55f ? Color{0.1f, 0.1f, 0.12f, color.a} : Color{1, 1, 1, color.a};
        _out.push_back(std::move(l));
    }

    int _screenW;
    int _screenH;
    const SpriteGlyphs* _glyphs;
    float _targetW = 0;
    float _targetH = 0;
    std::vector<Indexed> _sprites;
    std::vector<WorldParticles> _worldParticles;
    std::vector<UiParticles> _uiParticles;
    std::vector<UiGraphic> _graphics;
    std::vector<Camera*> _cameras;
    // Cameras that have drawn to the screen in this build, stacked ones included; filled by
    // DrawCamera and compared by address.
    std::set<const Camera*> _drawnCameras;
    std::vector<DrawCommand> _out;
    // Collected while the Builder is constructed, so all the colours of one list come from the
    // same state of the lights.
    const SceneLighting _lighting = SceneLighting::Collect();
};

} // namespace

// glyphs may be null and is only used during the call.
std::vector<DrawCommand> DrawList::Build(int screenWidth, int screenHeight, const SpriteGlyphs* glyphs) {
    return Builder(screenWidth, screenHeight, glyphs).Build();
}

Color ColorFromName(std::string_view name) {
    // A 32-bit FNV-1a hash; the unsigned multiplication wraps, as it needs to. The cast to uint8_t
    // gives bytes above 127 the same hash whether char is signed or not.
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    // Hue from the hash; saturation and value in a band that keeps labels readable.
    const float hue = static_cast<float>(h % 360);
    // Saturation runs from 0.45 to 0.64 and value from 0.72 to 0.89. Both use shifted bits of the
    // hash, so names with the same hue can still differ.
    const float s = 0.45f + static_cast<float>((h >> 9) % 20) / 100.0f;
    const float v = 0.72f + static_cast<float>((h >> 17) % 18) / 100.0f;
    const float c = v * s;
    // HSV to RGB: c is the strongest channel, x the middle one, and m is added to all three at the
    // end so that the strongest reaches v. A hue of 90 gives 1.5 sixths and x = c / 2, and sector
    // 1 sets red to x and green to c.
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    // The hue is below 360, so this is sector 5, from magenta back to red.
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1};
}

std::string ShortLabel(std::string_view name) {
    const size_t slash = name.rfind('/');
    // Only the part after the last slash is kept: "icons/building_fireplace" becomes
    // "building_fireplace", which at 18 characters is cut to "building_fire" and an ellipsis. A
    // name of exactly 14 stays whole.
    if (slash != std::string_view::npos) name = name.substr(slash + 1);
    if (name.size() <= MaxLabel) return std::string(name);
    return std::string(name.substr(0, MaxLabel - 1)) + "\u2026";
}

} // namespace eng::frontend
