/*
 * Passes pointer events on an image to the object that a second camera shows at that spot. Each
 * handler goes through Forward, which calls Cast to find the object and the matching screen point,
 * then sends it an adjusted copy of the event. Nothing is kept between events.
 */
#include "game/gui/helpers/RaycastToTexture.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Physics.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

std::optional<RaycastToTexture::Hit> RaycastToTexture::Cast(eng::Vector2 screen,
                                                            const eng::Camera* eventCamera) const {
    const eng::RawImage* image = rawImage ? rawImage.Get() : GetComponent<eng::RawImage>();
    const eng::Camera* camera = secondaryCamera.Get();
    // Without an image or a second camera there is nothing to cast through, so the touch counts as
    // a miss.
    if (!image || !camera) return std::nullopt;
    const eng::RectTransform& rect = image->GetRectTransform();
    eng::Vector2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, eventCamera, local))
        return std::nullopt;
    const eng::Rect r = rect.GetRect();
    // Guards the divisions below against a collapsed rectangle.
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    // Subtracting the rectangle's corner makes the result independent of the pivot. With r.x =
    // -100 and a width of 200, a local x of 50 gives (50 + 100) / 200 = 0.75.
    const eng::Vector2 viewport{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ViewportPointToRay(viewport), hit, eng::Physics::Infinity,
                               raycastLayerMask))
        return std::nullopt;
    const eng::Vector3 point = camera->ViewportToScreenPoint({viewport.x, viewport.y, 0});
    return Hit{hit.gameObject(), {point.x, point.y}};
}

template <typename Handler>
void RaycastToTexture::Forward(eng::PointerEventData& data, void (Handler::*method)(eng::PointerEventData&)) {
    const std::optional<Hit> hit = Cast(data.position, data.pressEventCamera());
    if (!hit || !hit->object) return;
    // The hit object sees the event as its own camera would have.
    eng::PointerEventData forwarded = data;
    forwarded.position = hit->screen;
    forwarded.pointerCurrentRaycast.camera = secondaryCamera.Get();
    forwarded.pointerCurrentRaycast.gameObject = hit->object;
    // Only the camera is replaced here; the press raycast's object stays the one from the incoming
    // event.
    forwarded.pointerPressRaycast.camera = secondaryCamera.Get();
    eng::ExecuteEvents::Execute<Handler>(hit->object, forwarded, method);
}

void RaycastToTexture::OnPointerClick(eng::PointerEventData& data) {
    Forward(data, &eng::IPointerClickHandler::OnPointerClick);
}
void RaycastToTexture::OnPointerDown(eng::PointerEventData& data) {
    Forward(data, &eng::IPointerDownHandler::OnPointerDown);
}
// The ray is cast anew for each event, so the release goes to the object under the pointer now,
// which may differ from the one that got the press, or to none.
void RaycastToTexture::OnPointerUp(eng::PointerEventData& data) {
    Forward(data, &eng::IPointerUpHandler::OnPointerUp);
}
void RaycastToTexture::OnBeginDrag(eng::PointerEventData& data) {
    Forward(data, &eng::IBeginDragHandler::OnBeginDrag);
}
void RaycastToTexture::OnDrag(eng::PointerEventData& data) { Forward(data, &eng::IDragHandler::OnDrag); }
void RaycastToTexture::OnEndDrag(eng::PointerEventData& data) {
    Forward(data, &eng::IEndDragHandler::OnEndDrag);
}

} // namespace game
