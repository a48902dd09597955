/*
 * Walks the scene trees depth first through a recursive helper.
 */
#include "engine/render/SceneWalk.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {
namespace {

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    // Testing the object's own flag is enough: an inactive parent has already ended the recursion
    // above its children.
    if (!object.ActiveSelf()) return;
    visit(object);
    // The visitor may add children; index so that the walk survives a reallocation.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Visit(object.Child(i), visit);
}

void VisitScene(Scene& scene, const std::function<void(GameObject&)>& visit) {
    for (GameObject* root : scene.RootObjects())
        Visit(*root, visit);
}

} // namespace

void ForEachActiveObject(const std::function<void(GameObject&)>& visit) {
    // Checked before Current() is called, so a walk without a manager just returns.
    if (!SceneManager::HasCurrent()) return;
    SceneManager& manager = SceneManager::Current();
    for (Scene* scene : manager.Scenes())
        VisitScene(*scene, visit);
    VisitScene(manager.PersistentScene(), visit);
}

} // namespace eng
