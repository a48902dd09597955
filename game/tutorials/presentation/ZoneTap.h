#pragma once
// A tutorial's tap zone over the element it points at: the zone's taps stand for taps on that
// element. Views build their pointing steps from these:
//
//   auto step = ZoneTap::Listen(HandleUI(target), clickZone, onClick);  // hand + taps, one handle
//   co_await ZoneTap::Locked(this, AffectCanvas(clickZoneCanvas, 1));    // the zone fades in
//   co_return step;
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"

namespace eng {
class Component;
}

namespace game {

class Button;

namespace ZoneTap {

// One handle for the hand's follow and the zone's taps, each tap calling onClick (when set).
[[nodiscard]] std::shared_ptr<eng::rx::CompositeDisposable>
Listen(std::shared_ptr<eng::rx::IDisposable> hand, Button* zone, std::function<void()> onClick);
// Input locked for owner while the fade runs (released also when it fails).
eng::async::Task<> Locked(const eng::Component* owner, eng::async::Task<> fade);
// The zone is a button too, and its own click has just taken the debounce that every button
// shares, which would turn the stand-in click away: PassOn hands the debounce on to it.
void PassOn(const std::function<void()>& click);

} // namespace ZoneTap
} // namespace game
