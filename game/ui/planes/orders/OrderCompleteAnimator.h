#pragma once
// The animations of an order card, on the card's own object: appear (a new order), disappear (a
// completed or withdrawn order), done (the order has just been fully marked on the board) and the
// done hint, a punch repeated every two seconds that invites the player to tap. Appear and
// disappear also grow and shrink the animator's Width, which sizes widthRoot and through it the
// card's layout width, so the neighbours slide aside or close the gap; a disappear ends at
// -spacing, so the card and the gap after it take no room.
//
// Each Play makes a cancellation handle and adds it to the group it is given: clearing the group
// kills the animation where it stands. The returned task ends when the animation has played out or
// was cut short, never with an error, so a flow waiting on it goes on either way. The hint plays
// until the card is destroyed; its handle only ends the wait, not the punch.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/AnimationCurve.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ui/planes/orders/OrderVisualConfigs.h"

namespace eng {
class CanvasGroup;
class RectTransform;
namespace tween {
class Sequence;
}
} // namespace eng

namespace game {

class IOrderElementView;
class WidgetOrderUIView;

class OrderCompleteAnimator final : public eng::Component {
public:
    eng::async::Task<> PlayAppear(bool isImmediately, eng::rx::CompositeDisposable* disposable);
    eng::async::Task<> PlayDisappear(bool isImmediately, eng::rx::CompositeDisposable* disposable);
    eng::async::Task<> PlayDone(eng::rx::CompositeDisposable* disposable);
    eng::async::Task<> PlayHintDone(eng::rx::CompositeDisposable* disposable);

    // Full width for the card's items, opaque, the object's scale 1.
    void Prepare();

    [[nodiscard]] eng::rx::ReactiveProperty<float>& Width() { return _width; }

    // The card's done and hint subscriptions; the orders strip fills and clears it.
    eng::rx::CompositeDisposable Disposable;

    // The hint: a pause, then a punch of the scale, again and again.
    static constexpr float HintPause = 1;
    static constexpr float HintPunch = 0.1f;
    static constexpr float HintDuration = 1;
    static constexpr int HintVibrato = 2;
    static constexpr float HintElasticity = 1;

    // ---- template data ------------------------------------------------------------------------
    std::shared_ptr<const CompleteOrderVisualConfig> config;
    std::shared_ptr<const DoneOrderVisualConfig> doneVisualConfig;
    std::shared_ptr<const NewOrderVisualConfig> newOrderVisualConfig;
    eng::CanvasGroup* canvasGroup = nullptr;
    WidgetOrderUIView* widgetOrderItemUIView = nullptr;
    eng::RectTransform* rectTransform = nullptr; // scaled and moved up and down
    eng::RectTransform* widthRoot = nullptr;     // its width follows Width
    float spacing = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The width link: each Width value sizes widthRoot, and the card's layout width follows it.
    void LinkWidth();
    [[nodiscard]] IOrderElementView* View();
    [[nodiscard]] float CalculatedWidth() const;
    // A new handle, in the group when one is given.
    [[nodiscard]] static eng::async::CancellationToken Handle(eng::rx::CompositeDisposable* disposable);
    // Appear and disappear: fade, vertical move, scale and width, each at its delay.
    [[nodiscard]] std::shared_ptr<eng::tween::Sequence>
    Transition(const OrderVisualConfig& c, float alpha, float y, float initialSize, float finalSize);
    void InsertScale(eng::tween::Sequence& sequence, float delay, float duration, eng::AnimationCurve x,
                     eng::AnimationCurve y);

    void SetAlpha(float alpha);
    void SetY(float y);
    void SetScale(float x, float y);

    IOrderElementView* _view = nullptr;
    eng::rx::ReactiveProperty<float> _width{0.f};
    eng::rx::CompositeDisposable _disposableForWidth;
};

} // namespace game
