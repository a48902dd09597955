/*
 * Shows one of two looks while enabled and passes taps on as OnClick; clearing before each
 * subscription in OnEnable keeps a single one alive.
 */
#include "game/gui/ui/ModeToggleView.h"

namespace game {

void ModeToggleView::OnEnable() {
    _disposable.Clear();
    IsSelected
        .Subscribe([this](bool selected) {
            if (eng::GameObject* on = selectedRoot.Get()) on->SetActive(selected);
            if (eng::GameObject* off = unSelectedRoot.Get()) off->SetActive(!selected);
        })
        .AddTo(_disposable);
}

void ModeToggleView::OnPointerClick(eng::PointerEventData&) {
    if (Interactable.Value()) _onClick.OnNext(this);
}

} // namespace game
