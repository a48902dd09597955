/*
 * Keeps tweens and callbacks in a list sorted by time and plays them from the sequence's own
 * clock. The adding methods check their input and, except for intervals, end in Place, which takes
 * the tween from its manager and recomputes the duration. While playing, the base class calls
 * Apply, which cuts the step at item boundaries and lets ShowAt position each item; Restart resets
 * the items between loops. On death Ended kills the children before Release lets go of them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng::tween {

Sequence::Sequence() : Tween(0) {}

bool Sequence::CanChange(const char* what) const {
    if (!IsActive()) {
        Log::Error("Tween: cannot {0} a sequence that has been killed", what);
        return false;
    }
    // The flag is set by the first step, even one that falls within the delay, so a sequence still
    // waiting to begin already refuses new items.
    if (_stepped) {
        Log::Error("Tween: cannot {0} a sequence that has started playing", what);
        return false;
    }
    return true;
}

bool Sequence::CanTake(const std::shared_ptr<Tween>& tween) const {
    if (!tween) {
        Log::Error("Tween: cannot put a null tween into a sequence");
        return false;
    }
    // Walking up the parents also refuses a sequence that holds this one at any depth; such a ring
    // would make stepping recurse without end.
    for (const Tween* t = this; t; t = t->_parent) {
        if (t == tween.get()) {
            Log::Error("Tween: cannot put a sequence into itself");
            return false;
        }
    }
    if (tween->_parent) {
        Log::Error("Tween: this tween is already in a sequence");
        return false;
    }
    if (!tween->IsActive()) {
        Log::Error("Tween: cannot put a killed tween into a sequence");
        return false;
    }
    if (tween->_stepped) {
        Log::Error("Tween: cannot put a tween that has started playing into a sequence");
        return false;
    }
    // Its FullDuration is -1, so there would be no end from which to work out the length of the
    // timeline.
    if (tween->Loops() < 0) {
        Log::Error("Tween: a tween that loops forever cannot go into a sequence");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (!CanChange("add to") || !CanTake(tween)) return *this;
    // Duration() is the end of the whole timeline, not of the last item added: after a 1 s tween
    // and a 0.5 s tween inserted at 3, this appends at 3.5.
    Place(Duration(), std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (!CanChange("add to") || !CanTake(tween)) return *this;
    Place(_lastPlaced, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    if (!CanChange("add to") || !CanTake(tween)) return *this;
    if (time < 0 || !std::isfinite(time)) {
        Log::Error("Tween: a sequence item needs a time >= 0, got {0}", time);
        return *this;
    }
    Place(time, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanChange("add to")) return *this;
    if (seconds < 0 || !std::isfinite(seconds)) {
        Log::Error("Tween: a sequence interval needs seconds >= 0, got {0}", seconds);
        return *this;
    }
    // A Join after the interval starts together with it: on a 2 s timeline, AppendInterval(1)
    // moves the end to 3 but Join places at 2.
    _lastPlaced = Duration();
    // An interval leaves no item behind, so its end is remembered here; otherwise UpdateDuration
    // would lose a pause at the end of the timeline.
    _intervalEnd = Duration() + static_cast<double>(seconds);
    UpdateDuration();
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (!CanChange("add to")) return *this;
    if (!callback) {
        Log::Error("Tween: cannot put an empty callback into a sequence");
        return *this;
    }
    if (time < 0 || !std::isfinite(time)) {
        Log::Error("Tween: a sequence item needs a time >= 0, got {0}", time);
        return *this;
    }
    Place(time, nullptr, std::move(callback));
    return *this;
}

void Sequence::Place(double at, std::shared_ptr<Tween> tween, std::function<void()> callback) {
    if (tween) {
        // Detached first, or the manager and the sequence would both step the tween.
        if (tween->_manager) tween->_manager->Detach(*tween);
        tween->_parent = this;
    }
    // upper_bound lands after items of equal time, which keeps them in the order they were added.
    // ShowAt relies on this sorting to stop early.
    const auto pos = std::upper_bound(_items.begin(), _items.end(), at,
                                      [](double time, const Item& item) { return time < item.at; });
    _items.insert(pos, Item{at, std::move(tween), std::move(callback), false});
    _lastPlaced = at;
    UpdateDuration();
}

void Sequence::UpdateDuration() {
    double end = _intervalEnd;
    for (const Item& item : _items) {
        const double span = item.tween ? std::max(0.0, item.tween->FullDuration()) : 0.0;
        end = std::max(end, item.at + span);
    }
    SetDuration(static_cast<float>(end));
}

void Sequence::Startup() {
    // What is inside may have been set up after it was added (a delay, loops).
    UpdateDuration();
}

void Sequence::Apply(double position) {
    // Stop at every item's start and end passed on the way, so events come in timeline order.
    std::vector<double> marks;
    for (const Item& item : _items) {
        // Both bounds are strict: the target position gets its own ShowAt below, and an item at
        // time 0 is picked up by the first ShowAt. A step from 0 to 2 over a 1 s tween and a
        // callback at 0.5 shows 0.5, 1, then 2.
        if (item.at > _position && item.at < position) marks.push_back(item.at);
        if (!item.tween) continue;
        const double end = item.at + std::max(0.0, item.tween->FullDuration());
        if (end > _position && end < position) marks.push_back(end);
    }
    std::sort(marks.begin(), marks.end());
    for (const double mark : marks) {
        ShowAt(mark);
        if (!IsActive()) return;
    }
    ShowAt(position);
    _position = position;
}

void Sequence::ShowAt(double time) {
    // By index: a callback may not add items (the sequence is playing), but it may kill us.
    for (size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (item.at > time) break;
        if (item.tween) {
            // Held by a local copy because a callback run inside GoTo may kill the sequence, and
            // Release then clears _items and leaves the item reference dangling.
            const auto tween = item.tween;
            tween->GoTo(time - item.at);
        } else if (!item.fired) {
            // Marked before the call: a callback that kills the sequence with complete=true comes
            // back through ShowAt and would otherwise fire itself again.
            item.fired = true;
            const auto callback = item.callback;
            callback();
        }
        if (!IsActive()) return;
    }
}

void Sequence::Restart() {
    // Back to the start in reverse order, so the first item's start value is the one left standing.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        // Lets the callback fire again on the next loop.
        it->fired = false;
    }
    _position = 0;
}

void Sequence::Ended() {
    const auto items = _items;
    // A child that completes inside a sequence stays alive, so this is where it dies and its
    // OnKill fires, ahead of the sequence's own.
    for (const Item& item : items)
        if (item.tween) item.tween->Kill(false);
}

void Sequence::DropContent() {
    for (const Item& item : _items)
        if (item.tween) item.tween->Drop();
}

void Sequence::Release() {
    for (Item& item : _items) {
        // The game may still hold the tween after the sequence is gone, and _parent is a raw
        // pointer that would dangle.
        if (item.tween) item.tween->_parent = nullptr;
    }
    _items.clear();
}

} // namespace eng::tween
