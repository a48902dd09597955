/*
 * Initialize reports the star and stores the count in the label and the animator; OnShown then
 * starts the animation and a timed fallback hide. Either the animation event or that fallback
 * closes the popup, and a showing counter keeps an old fallback from closing a later showing.
 */
#include "game/ui/popups/newstar/NewStarNotifierPopupController.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/render/Animator.h"
#include "engine/sdk/Value.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

NewStarNotifierPopupController::Event::Event(std::string name) : EventBase(std::move(name)) {
    Params = std::make_shared<eng::sdk::ValueMap>();
}

// Replaces the map with a changed copy, so whoever still holds the earlier Params sees no change.
void NewStarNotifierPopupController::Event::SetParam(const std::string& name, std::string value) {
    auto params = std::make_shared<eng::sdk::ValueMap>(*Params);
    params->Set(name, std::move(value));
    Params = std::move(params);
}

void NewStarNotifierPopupController::Construct(std::shared_ptr<IAnalyticsAdapter> analyticsAdapter) {
    _analyticsAdapter = std::move(analyticsAdapter);
}

// Has to run before the popup is shown, since the play trigger fires in OnShown and the animator
// needs the count by then.
void NewStarNotifierPopupController::Initialize(int starsCount) {
    Event event("tutorial");
    event.SetParam("step", "star" + std::to_string(starsCount) + "_received");
    if (_analyticsAdapter) _analyticsAdapter->SendEvent(event);
    const std::string count = std::to_string(starsCount);
    PopupSteps::SetText(starsCountLabel, count);
    if (animator) animator->SetInteger(CountParameter, starsCount);
}

void NewStarNotifierPopupController::OnShown(bool) {
    if (animator) animator->SetTrigger(PlayTrigger);
    eng::async::Forget(HideAfterAnimation(_showing));
}

// If showing 0 is hidden early, the counter becomes 1, and its wait wakes with 0 and does nothing.
// The delay follows scaled time, so it stretches when game time slows.
eng::async::Task<> NewStarNotifierPopupController::HideAfterAnimation(int showing) {
    const bool waited = co_await eng::async::SuppressCancel(
        eng::async::Delay(animationLength, eng::TimeKind::Scaled, DestroyToken()));
    // The animation's event has hidden it already, or a later showing has its own wait.
    if (!waited || showing != _showing) co_return;
    eng::async::Forget(Hide(false));
}

void NewStarNotifierPopupController::OnHiding(bool) { ++_showing; }

// Events with other function names are ignored.
void HidePopupByAnimationEvent::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.function == "Hide") Hide();
}

void HidePopupByAnimationEvent::Hide() {
    if (_popup) eng::async::Forget(_popup->Hide(false));
}

} // namespace game
