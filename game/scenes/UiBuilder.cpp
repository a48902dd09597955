/*
 * Puts together the interface objects scene builders ask for, each helper adding the components
 * and the starting values they need. The helpers return references to what they made, so calls
 * chain: a canvas root, a rect inside it, then an image or text on that rect.
 */
#include "game/scenes/UiBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/location/camera/RoofHandler.h"

namespace game::UiBuilder {

eng::GameObject& CanvasRoot(eng::Scene& scene, std::string name, int sortingOrder) {
    eng::GameObject& root = scene.CreateRoot(std::move(name));
    root.AddComponent<eng::RectTransform>();
    auto& canvas = root.AddComponent<eng::Canvas>();
    canvas.SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    return root;
}

// Zero size delta and position leave the anchors alone to decide the rect: (0, 0) to (0.5, 1)
// covers the left half of the parent and follows its size.
eng::GameObject& Rect(eng::GameObject& parent, std::string name, eng::Vector2 anchorMin,
                      eng::Vector2 anchorMax) {
    eng::GameObject& child = eng::GameObject::Create(std::move(name), &parent);
    auto& rect = child.AddComponent<eng::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return child;
}

eng::Image& AddImage(eng::GameObject& object, eng::Color color, std::string sprite) {
    auto& image = object.AddComponent<eng::Image>();
    image.SetColor(color);
    // An empty name sets no sprite, leaving the image with its colour alone.
    if (!sprite.empty()) image.SetSprite(std::move(sprite));
    return image;
}

eng::Text& AddText(eng::GameObject& object, std::string text, int fontSize, eng::Color color) {
    auto& label = object.AddComponent<eng::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // A label takes no taps itself, so one laid over a button does not catch those meant for the
    // button.
    label.SetRaycastTarget(false);
    label.SetAlignment(eng::TextAnchor::MiddleCenter);
    return label;
}

RoofHandler& ShownFromAfar(eng::GameObject& object, eng::Component& shown) {
    auto& roof = object.AddComponent<RoofHandler>();
    // Only the address is kept, so the shown component has to live as long as the handler uses it.
    roof._meshRenderer = &shown;
    return roof;
}

} // namespace game::UiBuilder
