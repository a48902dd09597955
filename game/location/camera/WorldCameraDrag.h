#pragma once
// Dragging the settlement pans the world camera.
//
//   CameraInputTouches         reads the primary pointer each frame (the mouse, or the first
//                              finger); a press that starts on the settlement (nothing hit, or a
//                              world-space object) while it is enabled hands its movement to the
//                              controller; a press on the interface pans nothing; disabling it
//                              ends the drag, and a press held from before is not taken up
//   WorldCameraDragController  moves its virtual camera against the pointer's movement, so the
//                              ground under the pointer follows it; while enabled it keeps the
//                              camera's centre in `bounds` every frame, also when the camera was
//                              put elsewhere (back from a building)
#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class WorldCameraDragController final : public eng::Component {
public:
    // A movement of the pointer in screen pixels; nothing while disabled.
    void Drag(eng::Vector2 screenDelta);

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::VirtualCamera> camera;
    eng::Rect bounds; // where the camera's centre may go, in world units (x, y)

protected:
    void Update() override;

private:
    void Clamp(eng::VirtualCamera& target) const;
};

class CameraInputTouches final : public eng::Component {
public:
    eng::ObjectRef<WorldCameraDragController> controller; // scene data

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _drag.reset(); }

private:
    struct Drag {
        int pointerId = 0;
        float clickTime = 0;
        eng::Vector2 last;
    };
    std::optional<Drag> _drag;
    std::map<int, float> _seenPress; // per pointer, the click time of the last press looked at
};

} // namespace game
