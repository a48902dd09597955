/*
 * Connects the generic pool to popups by switching canvases as instances come and go, giving new
 * ones the empty camera and handing them to the controller as active objects.
 */
#include "game/gui/popups/PopupsPool.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

BasePopup* PopupPoolingComponent::Popup() {
    // The flag records the lookup itself, so an object without a popup is not searched again.
    if (!_looked) {
        _looked = true;
        _popup = gameObject().GetComponent<BasePopup>();
    }
    return _popup.Get();
}

void PopupPoolingComponent::OnActivateAction() {
    if (BasePopup* popup = Popup()) popup->SetEnabledCanvases(true);
}

void PopupPoolingComponent::OnDeactivateAction() {
    if (BasePopup* popup = Popup()) popup->SetEnabledCanvases(false);
}

void PopupsPool::OnAfterInstantiate(eng::GameObject& instance) {
    GenericPool::OnAfterInstantiate(instance);
    auto* popup = instance.GetComponent<IPopup>();
    if (!popup) return;
    if (eng::Canvas* canvas = popup->RootCanvas()) canvas->SetWorldCamera(emptyCamera.Get());
}

eng::async::Task<eng::GameObject*> PopupInstanceProvider::TryGetInstance(PopupType popupType) {
    PopupsPool* pool = _popupsPool.Get();
    if (!pool) co_return nullptr;
    auto pop = pool->Pop(popupType, &gameObject());
    BasePopup* popup = co_await pop;
    // Null is passed on, and GetItemFromQueue ends the request without a popup.
    if (!popup) co_return nullptr;
    popup->gameObject().SetActive(true);
    co_return &popup->gameObject();
}

} // namespace game
