#pragma once
// A sprite in the interface, stretched (or nine-sliced) over its rectangle and tinted by its
// colour. Without a sprite it is a plain rectangle of its colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
public:
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
};

} // namespace eng
