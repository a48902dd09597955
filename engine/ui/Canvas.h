#pragma once
// The root of a piece of interface. Every Graphic draws with (and is hit-tested through) the
// nearest Canvas on its object or above it.
//
// Screen-space canvases (overlay, or camera with a camera set) lay out in screen pixels: a root
// canvas of either mode keeps its RectTransform at the screen's size, its lower-left corner at the
// screen's origin. Overlay canvases draw over every camera; camera canvases draw with their camera,
// in its depth order. A camera canvas whose camera is missing acts as an overlay. A world-space
// canvas keeps its own rectangle, in world units, and is drawn and hit through its camera
// (SetWorldCamera); without an active one it is neither drawn nor hit.
//
// Drawing order between canvases: sorting layer, then sorting order, then hierarchy. A nested
// canvas takes its parent's sorting unless it overrides it.
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    [[nodiscard]] RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera of a screen-space camera canvas (the "press camera" of its pointer events).
    [[nodiscard]] Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera);
    [[nodiscard]] float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    [[nodiscard]] const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // No enabled canvas above it.
    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    [[nodiscard]] const Canvas& RootCanvas() const;
    // The sorting the canvas draws with: its own when root or overriding, else its parent canvas's.
    [[nodiscard]] int EffectiveSortingLayerValue() const;
    [[nodiscard]] int EffectiveSortingOrder() const;
    // True for overlay canvases and camera canvases without a usable camera.
    [[nodiscard]] bool DrawsAsOverlay() const;
    // The camera pointer events on this canvas report: the root's camera in camera mode, else null.
    [[nodiscard]] Camera* EventCamera() const;

    // Sizes a root screen-space canvas to the screen now (it also follows Screen::SetSize).
    void FitToScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] const Canvas* ParentCanvas() const;
    [[nodiscard]] const Canvas& SortingSource() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> _camera;
    float _planeDistance = 100;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Connection _screenChanged;
};

} // namespace eng
