/*
 * Turns pointer movement into camera movement in two parts. CameraInputTouches follows one press
 * at a time, identified by pointer id and click time, and passes the pixel deltas to
 * WorldCameraDragController::Drag. The controller converts them to world units, moves the camera
 * and clamps it to the bounds.
 */
#include "game/location/camera/WorldCameraDrag.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace game {
namespace {

// A press on the settlement: on nothing, or on an object of a world-space canvas or of the world.
bool OnSettlement(const eng::PointerEventData& pointer) {
    const eng::GameObject* hit = pointer.pointerPressRaycast.gameObject.Get();
    if (!hit) return true;
    const auto* canvas = hit->GetComponentInParent<eng::Canvas>(true);
    return !canvas || canvas->RootCanvas().GetRenderMode() == eng::RenderMode::WorldSpace;
}

} // namespace

void WorldCameraDragController::Drag(eng::Vector2 screenDelta) {
    eng::VirtualCamera* target = camera.Get();
    if (!IsActiveAndEnabled() || !target) return;
    // The orthographic size is half the view's height, so twice the size spans the screen. With
    // size 5 and a height of 1000 pixels, one pixel is 0.01 units, and a drag of 100 pixels to the
    // right moves the camera 1 unit against its own right axis.
    const float unitsPerPixel = 2 * target->OrthographicSize() / static_cast<float>(eng::Screen::Height());
    const eng::Quaternion rotation = target->transform().Rotation();
    const eng::Vector3 position = target->transform().Position() -
                                  rotation.Rotate(eng::Vector3::Right()) * (screenDelta.x * unitsPerPixel) -
                                  rotation.Rotate(eng::Vector3::Up()) * (screenDelta.y * unitsPerPixel);
    target->transform().SetPosition(position);
    Clamp(*target);
}

void WorldCameraDragController::Update() {
    if (eng::VirtualCamera* target = camera.Get()) Clamp(*target);
}

// Limits x and y and leaves z alone: bounds with x -10 and width 20 allow -10 to 10. The width and
// height must not be negative, since std::clamp needs its low end no greater than its high end.
void WorldCameraDragController::Clamp(eng::VirtualCamera& target) const {
    eng::Vector3 position = target.transform().Position();
    position.x = std::clamp(position.x, bounds.x, bounds.x + bounds.width);
    position.y = std::clamp(position.y, bounds.y, bounds.y + bounds.height);
    target.transform().SetPosition(position);
}

// Records presses already held at this moment, so that Update takes them for seen and waits for a
// new one.
void CameraInputTouches::OnEnable() {
    const eng::EventSystem* events = eng::EventSystem::Current();
    if (!events) return;
    for (const int pointerId : {eng::EventSystem::MousePointerId, 0})
        if (const eng::PointerEventData* pointer = events->GetPointer(pointerId); pointer && pointer->pressed)
            _seenPress[pointerId] = pointer->clickTime;
}

void CameraInputTouches::Update() {
    const eng::EventSystem* events = eng::EventSystem::Current();
    if (!events) {
        _drag.reset();
        return;
    }
    if (_drag) {
        const eng::PointerEventData* pointer = events->GetPointer(_drag->pointerId);
        // A different click time means the pointer was released and pressed again between two
        // frames; the old drag then ends and the loop below looks at the new press.
        if (pointer && pointer->pressed && pointer->clickTime == _drag->clickTime) {
            const eng::Vector2 delta = pointer->position - _drag->last;
            _drag->last = pointer->position;
            if ((delta.x != 0 || delta.y != 0) && controller) controller->Drag(delta);
            return;
        }
        _drag.reset();
    }
    for (const int pointerId : {eng::EventSystem::MousePointerId, 0}) {
        const eng::PointerEventData* pointer = events->GetPointer(pointerId);
        if (!pointer || !pointer->pressed) continue;
        const auto seen = _seenPress.find(pointerId);
        if (seen != _seenPress.end() && seen->second == pointer->clickTime) continue;
        // Marked as seen before the settlement test, so a press that began on the interface is not
        // taken up later when the pointer slides off it.
        _seenPress[pointerId] = pointer->clickTime;
        if (!OnSettlement(*pointer)) continue;
        // The drag starts where the press was, so the movement of the press's own frame counts.
        _drag = Drag{pointerId, pointer->clickTime, pointer->position};
        const eng::Vector2 delta = pointer->position - pointer->pressPosition;
        if ((delta.x != 0 || delta.y != 0) && controller) controller->Drag(delta);
        return;
    }
}

} // namespace game
