#pragma once
// A pressable control: a click on it, while it and its canvas groups are interactable, is
// published on OnClick.
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class Button : public eng::Component, public eng::IPointerClickHandler {
public:
    [[nodiscard]] eng::rx::Observable<eng::rx::Unit> OnClick() const { return _onClick.AsObservable(); }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Presses the button as a click would.
    void Click();

    void OnPointerClick(eng::PointerEventData& data) override;

private:
    bool _interactable = true;
    eng::rx::Subject<eng::rx::Unit> _onClick;
};

} // namespace game
