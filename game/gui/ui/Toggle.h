#pragma once
// A switch of the interface library: a tap while isInteractable flips IsOn. The knobs (circles)
// slide between the two end positions and the on and off groups fade: the value is applied at once
// when the toggle starts, then every value (that one again) tweens over AnimationSeconds.
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class CanvasGroup;
class Transform;
} // namespace eng

namespace game {

class Toggle final : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float AnimationSeconds = 0.2f;

    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsOn() { return _isOn; }
    void OnPointerClick(eng::PointerEventData& data) override;

    // ---- template data ------------------------------------------------------------------------
    eng::ObjectRef<eng::CanvasGroup> onRoot;
    eng::ObjectRef<eng::CanvasGroup> onCircle;
    eng::ObjectRef<eng::CanvasGroup> offCircle;
    std::vector<eng::Transform*> circles; // the knobs, parts of the toggle's own template
    eng::Transform* onPositionProvider = nullptr;
    eng::Transform* offPositionProvider = nullptr;
    bool isInteractable = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(bool on, bool animated);

    eng::rx::ReactiveProperty<bool> _isOn{false};
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
