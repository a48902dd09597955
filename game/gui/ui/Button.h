#pragma once
// The press-and-release control of the interface. A click is a pointer down and up on the button
// by one pointer (a second finger on a pressed button is ignored), not turned into a drag, and not
// within TimeBetweenClicks of the last accepted click of any button (one debounce for all buttons,
// on real time). A click succeeds only when both IsEnabledButton and Interactable are set:
//
//   button.OnClick().Subscribe([](Button*) { ... });       // successful clicks
//   button.OnClickAny().Subscribe([](bool interactable) { ... });  // clicks that passed the
//                                                          // debounce but did not succeed
//
// A click on a disabled button starts the debounce too. With disableByDragLogic, a press dragged
// farther than maxSwipeDistance (strictly) gives no click; drags are also handed to the nearest
// drag handler above the button, so a scrolling list under it keeps scrolling. With scaleOnClick
// the press scales scaleTransform down and the release springs it back (ButtonSettings).
// ProcessClick is a click by code: no animation, no press events, the same debounce.
#include <limits>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "game/gui/ui/ButtonSettings.h"

namespace eng {
class Transform;
}

namespace game {

class ButtonDisableViewHandler;

class Button : public eng::Component,
               public eng::IPointerDownHandler,
               public eng::IPointerUpHandler,
               public eng::IPointerExitHandler,
               public eng::IBeginDragHandler,
               public eng::IDragHandler,
               public eng::IEndDragHandler {
public:
    using PressSignal = eng::Signal<Button&, eng::PointerEventData&>;

    [[nodiscard]] eng::rx::Observable<Button*> OnClick() const { return _wasClicked.AsObservable(); }
    [[nodiscard]] eng::rx::Observable<bool> OnClickAny() const { return _wasClickedAny.AsObservable(); }
    // Every successful click of any button, just before that button's own OnClick.
    [[nodiscard]] static eng::rx::Observable<Button*> OnEveryClick();
    // Fired by any button: the press of an enabled button, and the release that leads to its click
    // (or the slide off it).
    [[nodiscard]] static PressSignal& OnPressDown();
    [[nodiscard]] static PressSignal& OnPressUp();

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& InteractableReactive() const {
        return _interactableReactive;
    }
    // Both flags; the setter stores the first flag only. Setters refresh the disable view always.
    [[nodiscard]] bool IsEnabledButton() const { return isEnabledButton && interactable; }
    void SetIsEnabledButton(bool value);
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    [[nodiscard]] bool IsSoundClickEnabled() const { return isSoundClickEnabled; }
    void SetIsSoundClickEnabled(bool value) { isSoundClickEnabled = value; }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& WasDrag() const { return _wasDrag; }

    // Seconds of real time of the last accepted click of any button, on the clock of the run it was
    // taken in (a click of an earlier run of the App does not hold a button of a later one back).
    [[nodiscard]] static float LastClickTime();
    static void SetLastClickTime(float value);
    static constexpr float NeverClicked = std::numeric_limits<float>::lowest();
    [[nodiscard]] virtual float TimeBetweenClicks() const { return 0.3f; }

    // A click by code, successful when IsEnabledButton.
    void ProcessClick() { HandleOnClick(IsEnabledButton()); }
    // Authoring actions: mark the object for the disable-view tools.
    void AddButtonHelper();
    void InitializeStructure() { AddButtonHelper(); }

    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;
    void OnPointerExit(eng::PointerEventData& data) override;
    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;

    // ---- scene data ---------------------------------------------------------------------------
    bool disableByDragLogic = false;
    float maxSwipeDistance = 0;
    bool isEnabledButton = true;
    bool interactable = true;
    bool isSoundClickEnabled = true;
    const ButtonSettings* settings = nullptr; // shared asset; the defaults when none
    bool scaleOnClick = false;
    eng::Transform* scaleTransform = nullptr; // the button's own transform when none
    eng::ObjectRef<ButtonDisableViewHandler> handler;
    std::vector<eng::ObjectRef<ButtonDisableViewHandler>> handlers;

protected:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] virtual bool OnDown(eng::PointerEventData&) { return true; }
    [[nodiscard]] virtual bool OnUp(eng::PointerEventData&) { return true; }
    [[nodiscard]] virtual bool IsAllowedProcessClick() const;

private:
    void HandleOnClick(bool isSuccessClick);
    void CheckDisableState();
    [[nodiscard]] bool HoldsOnly(int pointerId) const;
    void RemoveFinger(int pointerId);
    [[nodiscard]] eng::Transform& ScaleTarget() const;
    [[nodiscard]] const ButtonSettings& Settings() const;
    void PushDown();
    void PushUp();
    void StopPush(bool complete);
    template <typename Handler>
    void ForwardToParent(eng::PointerEventData& data, void (Handler::*method)(eng::PointerEventData&));

    eng::rx::Subject<Button*> _wasClicked;
    eng::rx::Subject<bool> _wasClickedAny;
    eng::rx::ReactiveProperty<bool> _interactableReactive{false};
    eng::rx::ReactiveProperty<bool> _wasDrag{false};
    std::vector<int> _fingersOnItem;
    bool _isPushedDown = false;
    float _swipeDistance = 0;
    bool _onStartHandleButtonCorrectWay = false;
};

} // namespace game
