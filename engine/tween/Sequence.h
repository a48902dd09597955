#pragma once
// A timeline of tweens and callbacks that plays as one tween: it can be delayed, looped, given a
// target or id, killed and awaited like any other. Items sit at a time on the sequence's timeline;
// each tween inside plays its own delay, loops and easing from there. When a step passes several
// items, their events come in timeline order (an earlier callback before a later completion; at the
// same time, the item added first). Each loop of the sequence rewinds what it holds to the start.
// Build a sequence before it starts playing: once stepped it cannot take new items.
//
// A tween put into a sequence stops playing on its own; the sequence's time (scaled or unscaled)
// drives it. It cannot be one that is already playing, already in a sequence, or looping forever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng::tween {

class Sequence final : public Tween {
public:
    // Made through MakeSequence(); on its own it does not play.
    Sequence();

    // Puts the tween at the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // Puts the tween at the time of the last thing added (tween, callback or interval), to run with it.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    // Lengthens the timeline by a pause.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    [[nodiscard]] size_t ItemCount() const { return _items.size(); }

    // The common settings again, so that a chain keeps the Sequence type.
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops) { return Chain(Tween::SetLoops(loops)); }
    Sequence& SetUpdate(bool unscaled) { return Chain(Tween::SetUpdate(unscaled)); }
    Sequence& SetTarget(const void* target) { return Chain(Tween::SetTarget(target)); }
    Sequence& SetId(int id) { return Chain(Tween::SetId(id)); }
    Sequence& SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
    Sequence& OnComplete(std::function<void()> callback) {
        return Chain(Tween::OnComplete(std::move(callback)));
    }
    Sequence& OnKill(std::function<void()> callback) { return Chain(Tween::OnKill(std::move(callback))); }

protected:
    void Startup() override;
    void Apply(double position) override;
    void Restart() override;
    void Ended() override;
    void Release() override;
    void DropContent() override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<Tween> tween;   // either a tween...
        std::function<void()> callback; // ...or a callback
        bool fired = false;
    };

    Sequence& Chain(Tween&) { return *this; }
    [[nodiscard]] bool CanChange(const char* what) const;
    [[nodiscard]] bool CanTake(const std::shared_ptr<Tween>& tween) const;
    void Place(double at, std::shared_ptr<Tween> tween, std::function<void()> callback);
    void UpdateDuration();
    // Shows every item as it is at the given time of the loop.
    void ShowAt(double time);

    std::vector<Item> _items; // in timeline order; equal times keep the order they were added in
    double _intervalEnd = 0;  // the end of the timeline as far as intervals reach
    double _lastPlaced = 0;   // where Join puts the next tween
    double _position = 0;     // where the current loop has been shown up to
};

} // namespace eng::tween
