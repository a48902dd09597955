#pragma once
// Every interface graphic that is drawn this frame, back to front, with what its canvas and its
// canvas groups make of it. The front end draws this list in order; the event system hit-tests it
// from the end.
//
// Order: camera canvases by their camera's depth, then overlay canvases; within each, the
// canvas's sorting layer, its sorting order, then hierarchy order. Graphics whose nearest canvas
// is disabled or missing are left out, and so are those of a world-space canvas without an active
// camera (its world camera, through which it is drawn and hit).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;

struct UiGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the nearest canvas
    Camera* camera = nullptr; // the camera it draws with; null for overlay canvases
    bool worldSpace = false;  // its rectangle is in world units, seen through camera
    float alpha = 1;          // of its canvas groups
    bool blocksRaycasts = true;
    bool interactable = true;
    // Sort key, in order of precedence.
    bool overlay = true;
    float cameraDepth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int hierarchyIndex = 0;
};

[[nodiscard]] std::vector<UiGraphic> CollectUiGraphics();

// True when the screen point lies in the graphic's rectangle.
[[nodiscard]] bool ContainsScreenPoint(const UiGraphic& entry, Vector2 screen);

} // namespace eng
