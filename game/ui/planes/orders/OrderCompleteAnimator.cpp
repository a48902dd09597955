/*
 * Plays the animations of an order card: coming in, going, turning done and a repeating hint. Each
 * play returns a task and puts a handle for it in the caller's group; settings are copied at the
 * start, with defaults where none are set. The width runs through one observable value, whose
 * changes are written to the width root and passed on to the card's view while the component is
 * enabled. Coming in and going share Transition and differ in their settings and end values.
 */
#include "game/ui/planes/orders/OrderCompleteAnimator.h"

#include <algorithm>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/App.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Punch.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformsUtils.h"
#include "game/meta/flight/WidgetOrderUIView.h"

namespace game {
namespace {

namespace Utils = eng::RectTransformsUtils;

// A progress from 0 to 1 under the library's default ease.
std::shared_ptr<eng::tween::FloatTween> Progress(std::function<void(float)> step, float duration) {
    return eng::tween::To(std::move(step), 0.f, 1.f, duration);
}

eng::AnimationCurve Curve(const std::vector<eng::Keyframe>& keys) { return eng::AnimationCurve(keys); }

// Ends when the tween ends or the token is cancelled, whichever comes first; the tween plays on.
eng::async::Task<> EndedOrCancelled(std::shared_ptr<eng::tween::Tween> tween,
                                    eng::async::CancellationToken token) {
    eng::async::TaskCompletionSource<> ended;
    // Both callbacks may fire, and the second must do nothing; TrySetResult lets the first one
    // win.
    tween->WhenEnded([ended](bool) mutable { (void)ended.TrySetResult(); });
    const eng::async::CancellationRegistration registration =
        token.Register([ended]() mutable { (void)ended.TrySetResult(); });
    co_await ended.GetTask();
}

} // namespace

void OrderCompleteAnimator::OnEnable() { LinkWidth(); }

void OrderCompleteAnimator::OnDisable() { _disposableForWidth.Clear(); }

void OrderCompleteAnimator::OnDestroy() {
    _disposableForWidth.Dispose();
    Disposable.Dispose();
    // The hint runs until its card goes.
    if (rectTransform && eng::App::HasCurrent())
        (void)eng::tween::TweenManager::Current().Kill(rectTransform);
}

void OrderCompleteAnimator::LinkWidth() {
    // Each enabling links anew, so an earlier link has to go first or every width would be written
    // twice.
    _disposableForWidth.Clear();
    _disposableForWidth.Add(_width.Subscribe([this](const float& x) {
        if (widthRoot) Utils::Width(*widthRoot, x);
        // Read back from the root when there is one, so the view gets the width the rectangle
        // reports rather than the one asked for.
        if (IOrderElementView* view = View())
            view->Width().SetValue(widthRoot ? Utils::Width(*widthRoot) : x);
    }));
    // Runs after the subscription, so that the calculated width set here reaches the root and the
    // view.
    Prepare();
}

IOrderElementView* OrderCompleteAnimator::View() {
    // Looked up on first use and kept; while no view is found, the search repeats on the next
    // call.
    if (!_view)
        _view =
            widgetOrderItemUIView ? widgetOrderItemUIView : gameObject().GetComponent<WidgetOrderUIView>();
    return _view;
}

float OrderCompleteAnimator::CalculatedWidth() const {
    if (widgetOrderItemUIView) return widgetOrderItemUIView->CalculatedWidth();
    const auto* card = gameObject().GetComponent<WidgetOrderUIView>();
    return card ? card->CalculatedWidth() : 0.f;
}

// The resting state, taken on enabling and before a disappearance, so that leftovers of an earlier
// play do not carry over.
void OrderCompleteAnimator::Prepare() {
    _width.SetValue(CalculatedWidth());
    SetAlpha(1);
    transform().SetLocalScale(eng::Vector3::One());
}

eng::async::CancellationToken OrderCompleteAnimator::Handle(eng::rx::CompositeDisposable* disposable) {
    eng::async::CancellationTokenSource handle;
    // The group holds the handle itself: a wait keeps only a weak hold on its token.
    if (disposable) disposable->Add(eng::rx::Disposable::Create([handle]() mutable { handle.Dispose(); }));
    return handle.Token();
}

eng::async::Task<> OrderCompleteAnimator::PlayAppear(bool isImmediately,
                                                     eng::rx::CompositeDisposable* disposable) {
    const eng::async::CancellationToken token = Handle(disposable);
    const NewOrderVisualConfig c = newOrderVisualConfig ? *newOrderVisualConfig : NewOrderVisualConfig{};
    const float initialSize = _width.Value();
    // The end state is set directly, with the scale curves read at 1, the end of their progress.
    if (isImmediately) {
        SetAlpha(1);
        SetY(0);
        SetScale(Curve(c.xScaleCurve).Evaluate(1), Curve(c.yScaleCurve).Evaluate(1));
        _width.SetValue(CalculatedWidth());
        return eng::async::Task<>::Completed();
    }
    _width.SetValue(spacing);
    SetAlpha(0);
    SetScale(1, 1);
    SetY(c.yOffset);
    return eng::tween::AwaitCompletion(Transition(c, 1, 0, initialSize, CalculatedWidth()), token);
}

eng::async::Task<> OrderCompleteAnimator::PlayDisappear(bool isImmediately,
                                                        eng::rx::CompositeDisposable* disposable) {
    const eng::async::CancellationToken token = Handle(disposable);
    const CompleteOrderVisualConfig c = config ? *config : CompleteOrderVisualConfig{};
    // Read before Prepare, which resets the width to the calculated one, so the shrinking starts
    // from the size the card had.
    const float initialSize = widthRoot ? Utils::Width(*widthRoot) : _width.Value();
    Prepare();
    if (isImmediately) {
        SetAlpha(0);
        SetY(c.yOffset);
        SetScale(Curve(c.xScaleCurve).Evaluate(1), Curve(c.yScaleCurve).Evaluate(1));
        _width.SetValue(-spacing);
        return eng::async::Task<>::Completed();
    }
    // The final width is minus the spacing, so that the width and one spacing add up to nothing:
    // with a spacing of 20, a card of width 200 goes from 200 to -20.
    return eng::tween::AwaitCompletion(Transition(c, 0, c.yOffset, initialSize, -spacing), token);
}

eng::async::Task<> OrderCompleteAnimator::PlayDone(eng::rx::CompositeDisposable* disposable) {
    const eng::async::CancellationToken token = Handle(disposable);
    const DoneOrderVisualConfig c = doneVisualConfig ? *doneVisualConfig : DoneOrderVisualConfig{};
    auto sequence = eng::tween::MakeSequence();
    InsertScale(*sequence, c.scaleDelay, c.scaleDuration, Curve(c.xScaleCurve), Curve(c.yScaleCurve));
    sequence->SetTarget(rectTransform);
    return eng::tween::AwaitCompletion(sequence, token);
}

eng::async::Task<> OrderCompleteAnimator::PlayHintDone(eng::rx::CompositeDisposable* disposable) {
    const eng::async::CancellationToken token = Handle(disposable);
    auto sequence = eng::tween::MakeSequence();
    if (rectTransform) {
        eng::ObjectRef<eng::RectTransform> rect(rectTransform);
        // The pause opens every round, so the first punch also comes after it and not at the
        // moment the hint starts.
        sequence->AppendInterval(HintPause).Append(eng::tween::PunchScale(
            [rect] { return rect ? rect->transform().LocalScale() : eng::Vector3::One(); },
            [rect](eng::Vector3 scale) {
                if (rect) rect->transform().SetLocalScale(scale);
            },
            {HintPunch, HintPunch, HintPunch}, HintDuration, HintVibrato, HintElasticity));
    }
    // The loop has no end of its own, and the target is what OnDestroy kills it by.
    sequence->SetLoops(-1).SetTarget(rectTransform);
    // Waiting for completion alone would not do for an endless sequence, so the token can end this
    // task as well.
    return EndedOrCancelled(sequence, token);
}

std::shared_ptr<eng::tween::Sequence> OrderCompleteAnimator::Transition(const OrderVisualConfig& c,
                                                                        float alpha, float y,
                                                                        float initialSize, float finalSize) {
    // The parts are inserted at their own delays and may overlap, so the latest end sets the
    // length: with alpha from 0 to 0.3 seconds and a width change delayed by 0.2 that takes 0.5,
    // the sequence lasts 0.7. A fade or move whose object is not set is left out.
    auto sequence = eng::tween::MakeSequence();
    eng::ObjectRef<OrderCompleteAnimator> self(this);
    if (canvasGroup) {
        eng::ObjectRef<eng::CanvasGroup> group(canvasGroup);
        sequence->Insert(c.alphaDelay, eng::tween::To([group] { return group ? group->Alpha() : 0.f; },
                                                      [group](float value) {
                                                          if (group) group->SetAlpha(value);
                                                      },
                                                      alpha, c.alphaDuration));
    }
    if (rectTransform) {
        auto move = eng::tween::RectTweens::TweenAnchoredY(*rectTransform, y, c.offsetDuration);
        move->SetEase(Curve(c.yOffsetCurve));
        sequence->Insert(c.offsetDelay, move);
    }
    InsertScale(*sequence, c.scaleDelay, c.scaleDuration, Curve(c.xScaleCurve), Curve(c.yScaleCurve));
    sequence->Insert(c.changeSizeDelay,
                     Progress(
                         [self, initialSize, finalSize](float t) {
                             if (!self) return;
                             // The clamp keeps the width between the two sizes even if the
                             // progress overshoots. From 200 to -20, a progress of 0.25 gives 200
                             // + 0.25 * -220 = 145.
                             self->_width.SetValue(initialSize +
                                                   std::clamp(t, 0.f, 1.f) * (finalSize - initialSize));
                         },
                         c.changeSizeDuration));
    sequence->SetTarget(rectTransform);
    return sequence;
}

void OrderCompleteAnimator::InsertScale(eng::tween::Sequence& sequence, float delay, float duration,
                                        eng::AnimationCurve x, eng::AnimationCurve y) {
    // Held weakly, as the tween may still step when the component is gone. The curves give the
    // scale itself and are read at a progress that has already been eased, not at even time.
    eng::ObjectRef<OrderCompleteAnimator> self(this);
    sequence.Insert(delay, Progress(
                               [self, x = std::move(x), y = std::move(y)](float t) {
                                   if (self) self->SetScale(x.Evaluate(t), y.Evaluate(t));
                               },
                               duration));
}

void OrderCompleteAnimator::SetAlpha(float alpha) {
    // The canvas group is optional; a card without one does not fade.
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void OrderCompleteAnimator::SetY(float y) {
    if (rectTransform) Utils::SetLocalY(*rectTransform, y);
}

void OrderCompleteAnimator::SetScale(float x, float y) {
    if (rectTransform) rectTransform->transform().SetLocalScale({x, y, 1});
}

} // namespace game
