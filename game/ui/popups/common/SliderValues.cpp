/*
 * Hands the slider's present value to the callback, then ties the change connection's life to the
 * caller's group.
 */
#include "game/ui/popups/common/SliderValues.h"

#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/ui/Slider.h"

namespace game::SliderValues {

void Subscribe(eng::Slider& slider, std::function<void(float)> onValue, eng::rx::CompositeDisposable& group) {
    // Has to come before the next line, which moves onValue away.
    onValue(slider.Value());
    auto connection = std::make_shared<eng::Connection>(slider.ValueChanged().Connect(std::move(onValue)));
    eng::rx::Disposable::Create([connection] { connection->Disconnect(); }).AddTo(group);
}

} // namespace game::SliderValues
