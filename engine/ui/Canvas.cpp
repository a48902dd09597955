/*
 * Works out what a canvas takes from the canvases above it and fits a root screen-space canvas to
 * the screen. Render mode and camera come from the root, while sorting comes from the nearest
 * canvas that overrides it. Nothing is cached: each query walks up the hierarchy again, so a
 * changed parent or a disabled canvas counts at the next call.
 */
#include "engine/ui/Canvas.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    // Does nothing in WorldSpace mode, so a canvas switched to it keeps its last rectangle.
    FitToScreen();
}

// The search starts at the parent object and passes over disabled canvases, so a canvas under a
// disabled one can be a root.
const Canvas* Canvas::ParentCanvas() const {
    for (const GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (const auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

void Canvas::SetWorldCamera(Camera* camera) { _camera = camera; }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* parent = c->ParentCanvas())
        c = parent;
    return *c;
}

// as_const selects the const overload; without it this would call itself forever. The cast back is
// valid because this canvas is not const here.
Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(std::as_const(*this).RootCanvas()); }

// A canvas with order 5 and no override under a root with order 2 sorts with 2. The root ends the
// walk even without the override flag.
const Canvas& Canvas::SortingSource() const {
    const Canvas* c = this;
    while (!c->_overrideSorting) {
        const Canvas* parent = c->ParentCanvas();
        if (!parent) break;
        c = parent;
    }
    return *c;
}

int Canvas::EffectiveSortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(SortingSource()._sortingLayer);
}

int Canvas::EffectiveSortingOrder() const { return SortingSource()._sortingOrder; }

bool Canvas::DrawsAsOverlay() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::ScreenSpaceOverlay) return true;
    if (root._renderMode == RenderMode::WorldSpace) return false;
    const Camera* camera = root._camera.Get();
    return camera == nullptr || !camera->IsActiveAndEnabled();
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    // The second test covers a camera canvas whose camera is missing or inactive. A world-space
    // root reports its camera even when that is inactive.
    if (root._renderMode == RenderMode::ScreenSpaceOverlay || DrawsAsOverlay()) return nullptr;
    return root._camera.Get();
}

void Canvas::FitToScreen() {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (rt->SizeDelta() == Vector2{width, height} && rt->Pivot() == Vector2{0.5f, 0.5f} &&
        transform().Position() == Vector3{width / 2, height / 2, 0})
        return;
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({width, height});
    // With a centred pivot, half the screen size puts the lower-left corner at the origin: 1920 by
    // 1080 gives (960, 540).
    transform().SetPosition({width / 2, height / 2, 0});
    transform().SetRotation(Quaternion::Identity());
}

void Canvas::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
    // Catches up with size changes missed while disabled, when the signal was not connected.
    FitToScreen();
    _screenChanged = Screen::SizeChanged().Connect([this] { FitToScreen(); });
}

// The handler captures this, so it must not stay connected past the enabled time.
void Canvas::OnDisable() { _screenChanged.Disconnect(); }

} // namespace eng
