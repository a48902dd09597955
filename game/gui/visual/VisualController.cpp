/*
 * Runs a named state through a tree of members. PlayState ends the running state, prepares the
 * members and takes a first step; Update then steps the tree through CustomUpdate until Emulate
 * answers true, and EndState cancels the token on which PlayState waits. A child controller gets
 * the steps of this state from its parent's Emulate, so its own delay starts counting only after
 * the parent's has passed.
 */
#include "game/gui/visual/VisualController.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/scene/GameObject.h"
#include "game/gui/common/FrameLoopOf.h"

namespace game {

eng::async::Task<> VisualController::PlayState(std::string state, bool isImmediately) {
    EndState();
    _actualItem = std::make_shared<eng::async::CancellationTokenSource>();
    // Taken before the first step, which may end the state and clear _actualItem.
    const eng::async::CancellationToken finished = _actualItem->Token();
    _shouldUpdate = true;
    ApplyState(state);
    AffectImmediately(isImmediately);
    PrepareEmulate(0);
    CustomUpdate(FirstStep);
    if (finished.IsCancellationRequested()) co_return;
    // Ended by the last step or superseded by a newer state; seen at the Update pump.
    auto ended =
        eng::async::WaitUntil([finished] { return finished.IsCancellationRequested(); }, DestroyToken());
    co_await ended;
}

void VisualController::EndState() {
    // Detached before Cancel, so anything the cancellation runs at once already sees IsPlaying as
    // false.
    const auto item = std::exchange(_actualItem, nullptr);
    if (!item) return;
    item->Cancel();
    item->Dispose();
}

void VisualController::CustomUpdate(float deltaTime) {
    if (!_shouldUpdate) return;
    const bool done = Emulate(deltaTime);
    _shouldUpdate = !done;
    if (done) EndState();
}

void VisualController::Update() {
    CustomUpdate(static_cast<float>(FrameLoopOf(*this).Time().unscaledDeltaTime));
}

void VisualController::OnDestroy() { EndState(); }

template <typename Fn> void VisualController::ForMembers(Fn fn) {
    for (const Item& item : _itemsToUpdate)
        if (item.component) fn(*item.showable);
}

void VisualController::ApplyState(const std::string& state) {
    _passedTime = 0;
    _prevFramePassTime = 0;
    _delay = 0;
    for (const StateDelay& d : delays)
        if (d.name == state) {
            _delay = std::clamp(d.delay, 0.0f, MaxDelay);
            break;
        }
    _itemsToUpdate.clear();
    for (const auto& c : controllers)
        if (VisualController* child = c.Get()) _itemsToUpdate.push_back({child, child});
    for (const auto& t : tweeners)
        if (TweenUIComponent* tween = t.Get()) _itemsToUpdate.push_back({tween, tween});
    ForMembers([&state](IUIShowable& m) { m.ApplyState(state); });
}

void VisualController::PrepareEmulate(float fromTime) {
    ForMembers([fromTime](IUIShowable& m) { m.PrepareEmulate(fromTime); });
}

void VisualController::AffectImmediately(bool isImmediately) {
    ForMembers([isImmediately](IUIShowable& m) { m.AffectImmediately(isImmediately); });
}

bool VisualController::Emulate(float deltaTime) {
    _passedTime += deltaTime;
    if (_passedTime < _delay) return false;
    // The step that crosses the delay hands on only the time past it.
    const bool crossing = _passedTime > _delay && _prevFramePassTime <= _delay;
    const float step = crossing ? _passedTime - _delay : deltaTime;
    bool done = true;
    // Emulate stands left of && so that every member is stepped even after one has answered false;
    // finished members go on being stepped until all are done.
    ForMembers([&done, step](IUIShowable& m) { done = m.Emulate(step) && done; });
    _prevFramePassTime = _passedTime;
    return done;
}

} // namespace game
