#pragma once
// Small helpers for building interface objects in scene builders.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
class Text;
class Image;
class Component;
} // namespace eng

namespace game {
class RoofHandler;
}

namespace game::UiBuilder {

// A root object with an overlay canvas of the given sorting order, sized to the screen.
eng::GameObject& CanvasRoot(eng::Scene& scene, std::string name, int sortingOrder);
// A child rect stretched over its parent between the anchors (0..1), inset by no margin.
eng::GameObject& Rect(eng::GameObject& parent, std::string name, eng::Vector2 anchorMin = {0, 0},
                      eng::Vector2 anchorMax = {1, 1});
eng::Image& AddImage(eng::GameObject& object, eng::Color color, std::string sprite = {});
eng::Text& AddText(eng::GameObject& object, std::string text, int fontSize,
                   eng::Color color = eng::Color::White());
// What the object draws (shown) shows, as a roof does, only on the view of the whole settlement:
// the location's camera zoomed out past its roofs' size.
RoofHandler& ShownFromAfar(eng::GameObject& object, eng::Component& shown);

} // namespace game::UiBuilder
