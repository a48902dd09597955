/*
 * Connects the camera's zoom to the roofs' renderers through each roof's reactive flag: the
 * controller writes the flag and the roof's own subscription switches the renderer.
 */
#include "game/location/camera/RoofHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void RoofHandler::Awake() {
    _isVisible
        .Subscribe([this](bool visible) {
            if (eng::Component* renderer = _meshRenderer.Get()) renderer->SetEnabled(visible);
        })
        .AddTo(_subscriptions);
}

void RoofVisibleController::BakeRoofs() {
    // Emptied first, so baking again does not list a roof twice.
    roofHandlers.clear();
    for (eng::GameObject* root : gameObject().GetScene().RootObjects())
        for (RoofHandler* roof : root->GetComponentsInChildren<RoofHandler>(true))
            roofHandlers.emplace_back(roof);
}

void RoofVisibleController::Start() {
    for (const auto& roof : roofHandlers) {
        RoofHandler* handler = roof.Get();
        if (!handler) continue;
        handler->gameObject().SetActive(true);
        // The flag already starts as false, so a plain set would be no change; forcing the
        // notification makes the renderer go off.
        handler->IsVisible().SetValueAndForceNotify(false);
    }
}

void RoofVisibleController::Update() {
    const eng::Camera* real = camera.Get();
    if (!real) return;
    // The comparison is strict: with a threshold of 10, a size of 10 hides the roofs and 10.5
    // shows them.
    const bool visible = real->OrthographicSize() > cameraSizeToEnable;
    for (const auto& roof : roofHandlers)
        if (RoofHandler* handler = roof.Get()) handler->IsVisible().SetValue(visible);
}

} // namespace game
