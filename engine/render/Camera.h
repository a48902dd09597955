#pragma once
// A camera: a view of the scene from its object's pose, drawn to the screen or into a render
// texture. It looks along its transform's forward axis (+z) with +y up.
//
// Coordinate spaces:
//   viewport  x and y from 0 (left, bottom) to 1 (right, top); z is the distance in front of the
//             camera along its forward axis
//   screen    pixels of the camera's target (the render texture, or the Screen), origin at the
//             bottom-left; z as for the viewport
//   world     the scene's space
//
//   eng::Ray ray = boardCamera.ViewportPointToRay({0.5f, 0.5f});
//   eng::Vector3 vp = camera.WorldToViewportPoint(cellCentre);
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// A base camera draws on its own; overlay cameras draw on top of the base camera whose stack lists
// them, in stack order, into the same target.
enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
public:
    // The world-to-viewport mapping of the camera as it stands, worked out once for the many points
    // of one frame: WorldToViewport().Map(world) is WorldToViewportPoint(world).
    class ViewportMapping {
    public:
        [[nodiscard]] Vector3 Map(Vector3 world) const;
        // Equal mappings map every point alike: a camera that did not move, turn, zoom or change
        // its target's size gives an equal one.
        bool operator==(const ViewportMapping&) const = default;

    private:
        friend class Camera;
        Vector3 _position;
        Quaternion _inverseRotation;
        bool _orthographic = false;
        float _orthographicSize = 0;
        float _tanHalfFieldOfView = 0;
        float _aspect = 1;
    };

    [[nodiscard]] bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    // Half the height of the view, in world units (orthographic).
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value) { _orthographicSize = value; }
    // Vertical field of view in degrees (perspective).
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    [[nodiscard]] float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float value) { _near = value; }
    [[nodiscard]] float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float value) { _far = value; }

    // Base cameras draw in ascending depth.
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float value) { _depth = value; }
    [[nodiscard]] int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    [[nodiscard]] CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // Whether the scene's lights light what the camera draws of the world (its sprites and
    // world-space canvases, not their texts). Off: drawn as they are, as the interface is.
    [[nodiscard]] bool Lit() const { return _lit; }
    void SetLit(bool value) { _lit = value; }

    // Null: the camera draws to the screen.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }

    [[nodiscard]] CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    // The overlay cameras drawn on top of this base camera; destroyed ones are dropped on read.
    [[nodiscard]] std::vector<Camera*> Stack() const;
    // Adding twice or adding itself does nothing.
    void AddToStack(Camera& overlay);
    void RemoveFromStack(const Camera& overlay);
    void ClearStack() { _stack.clear(); }

    // Size of the target in pixels, and its width over its height.
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] ViewportMapping WorldToViewport() const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through the viewport point (its z is ignored): along the forward
    // axis for an orthographic camera, away from the camera's position for a perspective one.
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    [[nodiscard]] Ray ViewportPointToRay(Vector2 viewport) const {
        return ViewportPointToRay({viewport.x, viewport.y, 0});
    }
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const {
        return ScreenPointToRay({screen.x, screen.y, 0});
    }

    // Every active, enabled camera in hierarchy order.
    [[nodiscard]] static std::vector<Camera*> AllCameras();

private:
    // Half width and half height of the view at distance z in front of the camera.
    [[nodiscard]] Vector2 HalfExtents(float z) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    float _depth = 0;
    int _cullingMask = LayerMask::Everything;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _background{0.19f, 0.30f, 0.47f, 1};
    bool _lit = false;
    std::shared_ptr<RenderTexture> _target;
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<ObjectRef<Camera>> _stack;
};

} // namespace eng
