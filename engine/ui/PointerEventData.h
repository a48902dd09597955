#pragma once
// One pointer (the mouse, or one finger) as the event system tracks it, handed to every pointer
// handler. Positions are screen pixels (origin bottom-left).
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace eng {

class Camera;

// What a pointer is over: the object hit, the camera it was seen through (null for overlay
// canvases) and where.
struct RaycastResult {
    ObjectRef<GameObject> gameObject;
    Camera* camera = nullptr;
    float distance = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    [[nodiscard]] bool IsValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    // The mouse is -1; fingers count from 0.
    int pointerId = 0;
    Vector2 position;
    Vector2 delta; // since the last position the event system saw
    Vector2 pressPosition;
    float clickTime = 0; // real time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    ObjectRef<GameObject> pointerEnter;         // the object the pointer is over
    ObjectRef<GameObject> pointerPress;         // the object that took the press (down or click handler)
    ObjectRef<GameObject> rawPointerPress;      // the object hit by the press
    ObjectRef<GameObject> pointerDrag;          // the object that takes the drag events
    ObjectRef<GameObject> lastPress;            // the last pointerPress, for counting clicks
    std::vector<ObjectRef<GameObject>> hovered; // pointerEnter and its ancestors that got enter

    bool used = false;
    void Use() { used = true; }

    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    [[nodiscard]] Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
    [[nodiscard]] Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
};

} // namespace eng
