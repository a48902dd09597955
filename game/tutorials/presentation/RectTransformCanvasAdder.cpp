/*
 * Puts an interface element on a chosen sorting layer and order through an overriding canvas, and
 * hands back a handle that undoes it. MoveToCanvas picks the handle by what it finds: an existing
 * canvas has its sorting saved and later restored, a missing one is added with a raycaster and
 * later destroyed. The saving handle reads the canvas in its constructor, so it has to be built
 * before the new sorting is written.
 */
#include "game/tutorials/presentation/RectTransformCanvasAdder.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace game {

CanvasReturnerToStateDisposable::CanvasReturnerToStateDisposable(eng::Canvas& canvas)
    : _canvas(&canvas), _oldSortOrder(canvas.SortingOrder()), _oldSortLayer(canvas.SortingLayerName()),
      _overrdied(canvas.OverrideSorting()) {}

void CanvasReturnerToStateDisposable::Dispose() {
    _pointed.Release();
    eng::Canvas* canvas = _canvas.Get();
    // Cleared before the writes, so a second Dispose cannot overwrite sorting that was set in
    // between.
    _canvas = nullptr;
    if (!canvas) return;
    canvas->SetSortingOrder(_oldSortOrder);
    canvas->SetSortingLayerName(_oldSortLayer);
    canvas->SetOverrideSorting(_overrdied);
}

CanvasDestroyerDisposable::CanvasDestroyerDisposable(
    std::vector<eng::ObjectRef<eng::Component>> componentsToRemove)
    : _componentsToRemove(std::move(componentsToRemove)) {}

void CanvasDestroyerDisposable::Dispose() {
    if (!_held) return;
    _held = false;
    _pointed.Release();
    for (const auto& component : std::exchange(_componentsToRemove, {}))
        if (component) eng::Destroy(component.Get());
}

ErrorDisposable::ErrorDisposable() { eng::Log::Error(EmptyElementLine); }

namespace RectTransformCanvasAdder {

TutorialHandle MoveToCanvas(eng::RectTransform& rectTransform, const std::string& layer, int overlay) {
    eng::GameObject& object = rectTransform.gameObject();
    TutorialHandle handle;
    eng::Canvas* canvas = object.GetComponent<eng::Canvas>();
    if (canvas) {
        // An element already lifted at 1001 lands here on a second lift: 1001 is what gets saved,
        // and disposing the second handle returns the element to the first lift.
        handle = std::make_shared<CanvasReturnerToStateDisposable>(*canvas);
    } else {
        canvas = &object.AddComponent<eng::Canvas>();
        auto& raycaster = object.AddComponent<eng::GraphicRaycaster>();
        // Removal follows list order, so the raycaster is destroyed before the canvas.
        handle = std::make_shared<CanvasDestroyerDisposable>(std::vector<eng::ObjectRef<eng::Component>>{
            eng::ObjectRef<eng::Component>(&raycaster), eng::ObjectRef<eng::Component>(canvas)});
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(overlay);
    canvas->SetSortingLayerName(layer);
    return handle;
}

} // namespace RectTransformCanvasAdder

} // namespace game
