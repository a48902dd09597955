/*
 * Walks the object trees of the current scenes and the persistent scene, gathers the enabled
 * graphics and sorts them into drawing order. Visit goes depth first, handing the nearest canvas
 * and the accumulated group effect down to the children, and Add turns each graphic into an entry
 * with its sort key. The entry also keeps the camera, so that ContainsScreenPoint tests a point
 * through the same one.
 */
#include "engine/ui/UiGraphics.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {
namespace {

// Passed by value down the tree, so what one object changes reaches its descendants but not its
// siblings.
struct WalkState {
    Canvas* canvas = nullptr; // nearest canvas component, enabled or not
    CanvasGroup::Effect group;
};

struct Walker {
    std::vector<UiGraphic> out;
    int index = 0;

    void Visit(GameObject& object, WalkState state) {
        // An inactive object hides its whole subtree.
        if (!object.ActiveSelf()) return;
        // A disabled canvas replaces the outer one too, so the graphics below it are left out
        // instead of falling back to the outer canvas.
        if (auto* canvas = object.GetComponent<Canvas>()) state.canvas = canvas;
        bool ignoreParents = false;
        CanvasGroup::Effect own;
        // Enabled groups on one object combine: alphas multiply, and a flag holds only if all of
        // them set it. A single group that ignores its parents is enough to discard the inherited
        // effect for the object and its descendants.
        for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            own.alpha *= g->Alpha();
            own.interactable = own.interactable && g->Interactable();
            own.blocksRaycasts = own.blocksRaycasts && g->BlocksRaycasts();
            ignoreParents = ignoreParents || g->IgnoreParentGroups();
        }
        if (ignoreParents)
            state.group = own;
        else {
            state.group.alpha *= own.alpha;
            state.group.interactable = state.group.interactable && own.interactable;
            state.group.blocksRaycasts = state.group.blocksRaycasts && own.blocksRaycasts;
        }
        // Taken before the children are visited, so a parent sorts before, and is drawn behind,
        // its children when the rest of the key is equal. The counter runs on across roots and
        // scenes.
        const int myIndex = index++;
        if (state.canvas && state.canvas->Enabled()) {
            for (size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* graphic = CachedCast<Graphic>(&object.ComponentAt(i));
                if (graphic && graphic->Enabled()) Add(*graphic, state, myIndex);
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i)
            Visit(object.Child(i), state);
    }

    void Add(Graphic& graphic, const WalkState& state, int hierarchyIndex) {
        Canvas& canvas = *state.canvas;
        UiGraphic e;
        e.graphic = &graphic;
        e.canvas = &canvas;
        e.overlay = canvas.DrawsAsOverlay();
        e.camera = e.overlay ? nullptr : canvas.EventCamera();
        e.worldSpace = canvas.RootCanvas().GetRenderMode() == RenderMode::WorldSpace;
        // A world-space canvas is seen only through its camera.
        if (e.worldSpace && (!e.camera || !e.camera->IsActiveAndEnabled())) return;
        // Entries without a camera share depth 0, so sorting layer and order decide between them.
        e.cameraDepth = e.camera ? e.camera->Depth() : 0;
        e.alpha = state.group.alpha;
        e.blocksRaycasts = state.group.blocksRaycasts;
        e.interactable = state.group.interactable;
        e.sortingLayer = canvas.EffectiveSortingLayerValue();
        e.sortingOrder = canvas.EffectiveSortingOrder();
        e.hierarchyIndex = hierarchyIndex;
        out.push_back(e);
    }
};

} // namespace

std::vector<UiGraphic> CollectUiGraphics() {
    Walker walker;
    if (!SceneManager::HasCurrent()) return {};
    SceneManager& manager = SceneManager::Current();
    std::vector<Scene*> scenes = manager.Scenes();
    // Visited last, so on otherwise equal keys its graphics come after those of the other scenes.
    scenes.push_back(&manager.PersistentScene());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->RootObjects())
            walker.Visit(*root, WalkState{});
    // False sorts before true, so a camera canvas of depth 5 still comes before an overlay one of
    // depth 0. The sort must be stable because graphics on the same object share a hierarchy index
    // and keep their component order only that way.
    std::stable_sort(walker.out.begin(), walker.out.end(), [](const UiGraphic& a, const UiGraphic& b) {
        return std::tuple(a.overlay, a.cameraDepth, a.sortingLayer, a.sortingOrder, a.hierarchyIndex) <
               std::tuple(b.overlay, b.cameraDepth, b.sortingLayer, b.sortingOrder, b.hierarchyIndex);
    });
    return walker.out;
}

// Tests the rectangle alone; alpha and blocksRaycasts are left to the caller.
bool ContainsScreenPoint(const UiGraphic& entry, Vector2 screen) {
    return RectTransformUtility::RectangleContainsScreenPoint(entry.graphic->GetRectTransform(), screen,
                                                              entry.camera);
}

} // namespace eng
