/*
 * Paints from Awake and again on each palette signal: the base fetches the colour and handles
 * opacity, the derived classes choose the graphics. Without a palette nothing is painted.
 */
#include "game/gui/style/GraphicColorAppliers.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void BaseGraphicColorApplier::ApplyColor(eng::Graphic& graphic, eng::Color color) const {
    // A graphic at opacity 0.4 painted with (0, 1, 0, 1) becomes (0, 1, 0, 0.4).
    if (!applyAlphaFromColor) color.a = graphic.GetColor().a;
    graphic.SetColor(color);
}

void BaseGraphicColorApplier::Awake() {
    ApplyColor();
    _colorChanged = UiStyleVisualizer::OnColorChanged().Connect([this] { ApplyColor(); });
}

bool BaseGraphicColorApplier::PaletteColor(ColorUiPaletteType type, eng::Color& color) {
    const UiStyleVisualizer* palette = UiStyleVisualizer::Instance();
    if (!palette) return false;
    // A type without an entry still counts as success and yields the palette's errorColor.
    color = palette->TryGetColor(type);
    return true;
}

void BaseGraphicColorApplier::LogEmpty() const { eng::Log::Error("Empty image on " + gameObject().Name()); }

void GraphicsColorApplier::ApplyColor() {
    eng::Color colour;
    if (!PaletteColor(color, colour)) return;
    for (const auto& graphic : graphics) {
        if (!graphic) {
            LogEmpty();
            continue;
        }
        // Qualified because the override without parameters hides the base's two-argument
        // overload.
        BaseGraphicColorApplier::ApplyColor(*graphic, colour);
    }
}

void ImageColorApplier::Awake() {
    // Has to precede the base Awake, which paints at once and would find the image empty.
    if (!image) image = GetComponent<eng::Image>();
    BaseGraphicColorApplier::Awake();
}

void ImageColorApplier::ApplyColor() {
    eng::Color colour;
    if (!PaletteColor(color, colour)) return;
    if (!image) {
        LogEmpty();
        return;
    }
    BaseGraphicColorApplier::ApplyColor(*image, colour);
}

} // namespace game
