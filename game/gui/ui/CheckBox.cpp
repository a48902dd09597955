/*
 * Shows one of two objects according to a boolean property: a tap only writes the property, and
 * the subscription made in Awake does the switching.
 */
#include "game/gui/ui/CheckBox.h"

#include "engine/scene/GameObject.h"

namespace game {

void CheckBox::Awake() {
    _isOn
        .Subscribe([this](bool on) {
            if (eng::GameObject* shown = onRoot.Get()) shown->SetActive(on);
            if (eng::GameObject* hidden = offRoot.Get()) hidden->SetActive(!on);
        })
        .AddTo(_disposable);
}

void CheckBox::OnPointerClick(eng::PointerEventData&) {
    if (isInteractable) _isOn.SetValue(!_isOn.Value());
}

} // namespace game
