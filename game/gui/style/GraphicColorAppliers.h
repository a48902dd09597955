#pragma once
// Components that paint graphics with a palette colour (UiStyleVisualizer): when created, and
// again whenever the palette changes. Unless applyAlphaFromColor is set a graphic keeps its own
// opacity and takes only the colour's red, green and blue.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/style/UiStyleVisualizer.h"

namespace eng {
class Graphic;
class Image;
} // namespace eng

namespace game {

class BaseGraphicColorApplier : public eng::Component {
public:
    void ApplyColor(eng::Graphic& graphic, eng::Color color) const;
    // Paints with the palette's current colour.
    virtual void ApplyColor() = 0;

    bool applyAlphaFromColor = false;

protected:
    void Awake() override;
    void OnDestroy() override { _colorChanged.Disconnect(); }
    // The palette colour of type; none without a palette.
    [[nodiscard]] static bool PaletteColor(ColorUiPaletteType type, eng::Color& color);
    // An empty entry: the error line naming the object.
    void LogEmpty() const;

private:
    eng::Connection _colorChanged;
};

class GraphicsColorApplier final : public BaseGraphicColorApplier {
public:
    void ApplyColor() override;

    std::vector<eng::ObjectRef<eng::Graphic>> graphics;
    ColorUiPaletteType color = ColorUiPaletteType::None;
};

class ImageColorApplier final : public BaseGraphicColorApplier {
public:
    void ApplyColor() override;

    eng::ObjectRef<eng::Image> image; // the object's own image when empty at creation
    ColorUiPaletteType color = ColorUiPaletteType::None;

protected:
    void Awake() override;
};

} // namespace game
