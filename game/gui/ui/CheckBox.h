#pragma once
// A two-state control: a tap while isInteractable flips IsOn; onRoot is shown when on, offRoot
// when off, for every value of IsOn (the current one from its start on). See also Toggle.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class GameObject;
}

namespace game {

class CheckBox final : public eng::Component, public eng::IPointerClickHandler {
public:
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsOn() { return _isOn; }
    void OnPointerClick(eng::PointerEventData& data) override;

    // ---- template data ------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> onRoot;
    eng::ObjectRef<eng::GameObject> offRoot;
    bool isInteractable = true;

protected:
    void Awake() override;
    void OnDestroy() override { _disposable.Dispose(); }

private:
    eng::rx::ReactiveProperty<bool> _isOn{false};
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
