#pragma once
// The new-star announcement: the star animation plays around the new star count and the popup
// hides when the animation's event says so (HidePopupByAnimationEvent). Should that event never
// come, the popup hides once the animation's length has passed, so the reward queue behind it
// moves on. Initialize reports the star as a tutorial step ("tutorial", step "star3_received").
#include "game/services/analytics/IAnalyticsAdapter.h"
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/render/AnimatorController.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/popups/BasePopup.h"
#include "game/services/analytics/EventBase.h"

namespace eng {
class Animator;
class Text;
} // namespace eng

namespace game {

class NewStarNotifierPopupController final : public BasePopup, public INewStarNotifierPopup {
public:
    static constexpr const char* CountParameter = "count";
    static constexpr const char* PlayTrigger = "play";

    // An analytics event with a name and parameters set one by one (a repeated name replaces).
    class Event final : public EventBase {
    public:
        explicit Event(std::string name);
        void SetParam(const std::string& name, std::string value);
    };

    using InjectMethod = eng::di::Deps<IAnalyticsAdapter>;
    void Construct(std::shared_ptr<IAnalyticsAdapter> analyticsAdapter);

    using BasePopup::Initialize;
    void Initialize(int starsCount) override;

    // Set on the template.
    eng::Animator* animator = nullptr;
    eng::Text* starsCountLabel = nullptr;
    // Seconds of game time the star animation lasts: the popup hides then at the latest.
    float animationLength = 2.5f;

protected:
    void OnShown(bool isImmediately) override;
    void OnHiding(bool isImmediately) override;

private:
    eng::async::Task<> HideAfterAnimation(int showing);

    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    // Counts the showings; a fallback hide belongs to the showing it was started in.
    int _showing = 0;
};

// Placed in the star animation: its event hides the popup.
class HidePopupByAnimationEvent final : public eng::Component, public eng::AnimationEventReceiver {
public:
    void Hide();
    // "Hide" hides the popup.
    void OnAnimationEvent(const eng::AnimationEvent& event) override;

    // Set on the template.
    BasePopup* _popup = nullptr;
};

} // namespace game
