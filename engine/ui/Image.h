#pragma once
// A sprite in the interface, stretched (or nine-sliced) over its rectangle and tinted by its
// colour. Without a sprite it is a plain rectangle of its colour. A Filled image shows only the
// part that its fill amount (0..1) covers: of its rectangle from the left edge (Horizontal), or of
// the disc in its rectangle, a slice from its top turning clockwise (Radial360, a dial's wedge).
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Radial360 };

class Image : public Graphic {
public:
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value) { _fillAmount = value < 0 ? 0 : (value > 1 ? 1 : value); }
    [[nodiscard]] FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
};

} // namespace eng
