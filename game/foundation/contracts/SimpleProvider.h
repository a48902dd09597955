#pragma once
// A value that one writer sets and many watch.
#include <utility>

#include "engine/rx/ReactiveProperty.h"

namespace game {

template <typename T> class ISimpleProvider {
public:
    virtual ~ISimpleProvider() = default;
    // Watchers get the current value at once, then every change.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<T>& Value() const = 0;
    // Setting the value it already holds notifies nobody.
    virtual void SetValue(T value) = 0;
};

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
