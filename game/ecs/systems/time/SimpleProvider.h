#pragma once
// The plain holder of a watched value (ISimpleProvider).
#include <utility>

#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/ISimpleProvider.h"

namespace game {

// Derived contracts (ILocationTimeService) take ISimpleProvider as a virtual base, so a class can
// implement them through this one.
template <typename T> class SimpleProvider : public virtual ISimpleProvider<T> {
public:
    SimpleProvider() = default;
    explicit SimpleProvider(T value) : _value(std::move(value)) {}

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<T>& Value() const override { return _value; }
    void SetValue(T value) override { _value.SetValue(std::move(value)); }

private:
    eng::rx::ReactiveProperty<T> _value;
};

} // namespace game
