#pragma once
// A sprite in the world: a named picture drawn as a rectangle of Size world units centred on its
// object, scaled by the object's transform. Sprites have no art yet; the front end draws a rounded
// rectangle in a colour made from the sprite name, tinted by Color, with the name as a label.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer, public AnimatedColorTarget {
public:
    // Empty: nothing is drawn.
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] Color AnimatedColor() const override { return _color; }
    void SetAnimatedColor(Color color) override { _color = color; }
    [[nodiscard]] SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    [[nodiscard]] Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

private:
    std::string _sprite;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1, 1};
};

} // namespace eng
