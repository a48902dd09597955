#pragma once
// A small camera rig: virtual cameras describe how the scene could be seen (a pose, a lens, a
// target to follow and where that target sits on the screen); the brain on the real camera takes
// the live one, the enabled virtual camera of the highest priority (the first of them in creation
// order on a tie), and gives the real camera its pose and lens. The rig moves only when its brain
// is stepped (ManualUpdate), so the scene decides when in the frame the camera moves.
//
//   virtual camera  follow set: stands FollowDistance behind its target along its own forward
//                   axis, shifted along its up axis so that the target shows at ScreenY of the
//                   view (0 the top edge, 0.5 the middle, 1 the bottom edge; needs HasFraming);
//                   each step of the brain moves its transform there; follow empty: keeps its
//                   transform's pose
//   brain           cuts to the live virtual camera at once (no blend)
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace eng {

class Camera;

class VirtualCamera : public Component {
public:
    [[nodiscard]] int Priority() const { return _priority; }
    void SetPriority(int value) { _priority = value; }

    // The object followed; null when the virtual camera stays where its transform puts it.
    [[nodiscard]] GameObject* Follow() const { return _follow.Get(); }
    void SetFollow(GameObject* target) { _follow = target; }
    [[nodiscard]] float FollowDistance() const { return _followDistance; }
    void SetFollowDistance(float value) { _followDistance = value; }

    // The lens: orthographic or not, and its half height in world units.
    [[nodiscard]] bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value) { _orthographicSize = value; }
    // The perspective lens's vertical field of view in degrees (used when not orthographic).
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // The framing body: where on the view the followed target is placed.
    [[nodiscard]] bool HasFraming() const { return _hasFraming; }
    void SetHasFraming(bool value) { _hasFraming = value; }
    [[nodiscard]] float ScreenY() const { return _screenY; }
    void SetScreenY(float value) { _screenY = value; }

    // Where the virtual camera stands to frame its target (its own position without one).
    [[nodiscard]] Vector3 ViewPosition() const;
    [[nodiscard]] Quaternion ViewRotation() const;

    // Every active and enabled virtual camera, in creation order.
    [[nodiscard]] static std::vector<VirtualCamera*> All();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _priority = 10;
    ObjectRef<GameObject> _follow;
    float _followDistance = 10;
    bool _orthographic = true;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    bool _hasFraming = false;
    float _screenY = 0.5f;
};

class CameraBrain : public Component {
public:
    // The virtual camera that drives the real one: the highest priority; null when none is live.
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const;
    // Moves the real camera (on this object) to the live virtual camera's pose and lens.
    void ManualUpdate();
};

} // namespace eng
