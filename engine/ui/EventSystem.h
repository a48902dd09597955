#pragma once
// Turns pointer input into pointer events on scene objects. One active, enabled EventSystem
// object serves the game (the first in hierarchy order); deactivate its object, or disable it, and
// no pointer reaches anything: Current() is null and the input is dropped.
//
// Each pointer action is hit-tested: interface graphics first (topmost canvas, then hierarchy;
// canvas groups that do not block raycasts let the pointer through), then the box colliders seen
// by cameras that carry a PhysicsRaycaster (highest depth first). The hit object gets, through the
// handler interfaces of EventHandlers.h:
//
//   down    pointer down (or, without a down handler, the press goes to the click handler), then
//           the object's drag handler is remembered
//   move    enter/exit as the pointer crosses objects, move to hovered objects; once the pointer
//           is PixelDragThreshold away from the press: begin drag, then drag on every move (the
//           pressed object gets its up first when another object takes the drag)
//   up      pointer up to the pressed object, click when released over the object that took the
//           press (unless another object took the drag), end drag when dragging; a finger then
//           leaves (exit), the mouse keeps hovering
//
// The mouse is pointer -1 and hovers without a press; fingers (0, 1, ...) exist from down to up.
// Call these from the App's Input stage (the front end and the input replay do). A switched-off
// event system ignores them.
#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class EventSystem : public Component {
public:
    static constexpr int MousePointerId = -1;

    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    [[nodiscard]] static EventSystem* Current();

    [[nodiscard]] int PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    void PointerDown(int pointerId, Vector2 screen);
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);

    // The topmost object under the screen point, as a press there would hit it.
    [[nodiscard]] std::optional<RaycastResult> Raycast(Vector2 screen) const;
    // Null when the pointer is not tracked (a finger that is not down).
    [[nodiscard]] const PointerEventData* GetPointer(int pointerId) const;

protected:
    void OnDisable() override;

private:
    PointerEventData& Track(int pointerId, Vector2 screen);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);

    int _dragThreshold = 10;
    std::map<int, PointerEventData> _pointers;
};

} // namespace eng
