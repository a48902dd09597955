#include "game/gui/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void Button::Click() {
    if (!_interactable || !IsActiveAndEnabled() || !eng::CanvasGroup::EffectiveInteractable(gameObject())) return;
    _onClick.OnNext(eng::rx::Unit{});
}

void Button::OnPointerClick(eng::PointerEventData&) { Click(); }

} // namespace game
