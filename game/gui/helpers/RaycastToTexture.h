#pragma once
// On a raw image that shows what a second camera renders into a texture: lets a touch on the image
// reach the three-dimensional object under it. Each pointer event (click, down, up, begin drag,
// drag, end drag) is taken into the image's rectangle, cast as a ray from secondaryCamera through
// that viewport point against raycastLayerMask, and, when it hits a collider, delivered as the same
// kind of event to the collider's object, at the point's screen position in the second camera
// (whose camera the event then names). A touch over an empty part of the texture reaches nothing.
#include <optional>

#include "engine/render/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Camera;
class GameObject;
class RawImage;
} // namespace eng

namespace game {

class RaycastToTexture final : public eng::Component,
                               public eng::IPointerClickHandler,
                               public eng::IPointerDownHandler,
                               public eng::IPointerUpHandler,
                               public eng::IBeginDragHandler,
                               public eng::IDragHandler,
                               public eng::IEndDragHandler {
public:
    void OnPointerClick(eng::PointerEventData& data) override;
    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;
    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;

    // The object hit through the image at a screen point seen by the event camera, and the point's
    // screen position in the second camera; none when nothing is hit.
    struct Hit {
        eng::GameObject* object = nullptr;
        eng::Vector2 screen;
    };
    [[nodiscard]] std::optional<Hit> Cast(eng::Vector2 screen, const eng::Camera* eventCamera) const;

    // ---- scene data ---------------------------------------------------------------------------
    int raycastLayerMask = eng::LayerMask::DefaultRaycastLayers;
    eng::ObjectRef<eng::Camera> secondaryCamera;
    eng::ObjectRef<eng::RawImage> rawImage; // the object's own raw image when empty

private:
    template <typename Handler>
    void Forward(eng::PointerEventData& data, void (Handler::*method)(eng::PointerEventData&));
};

} // namespace game
