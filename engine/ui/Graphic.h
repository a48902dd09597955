#pragma once
// Something an interface canvas draws in its RectTransform's rectangle: an image, a raw image or
// a text. A graphic with RaycastTarget takes pointer hits inside its rectangle. A graphic may hold a
// material of its own (null: the default look); effects read its float properties.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component, public AnimatedColorTarget {
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] Color AnimatedColor() const override { return _color; }
    void SetAnimatedColor(Color color) override { _color = color; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // The object's RectTransform (added with the graphic).
    [[nodiscard]] RectTransform& GetRectTransform() const;
    // The nearest canvas on the object or above it, null when there is none.
    [[nodiscard]] Canvas* GetCanvas() const;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

} // namespace eng
