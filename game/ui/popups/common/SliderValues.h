#pragma once
// A slider's value as a stream into a subscription group: the current value at once, then every
// change, until the group is cleared.
#include <functional>

#include "engine/rx/CompositeDisposable.h"

namespace eng {
class Slider;
}

namespace game::SliderValues {

void Subscribe(eng::Slider& slider, std::function<void(float)> onValue, eng::rx::CompositeDisposable& group);

} // namespace game::SliderValues
