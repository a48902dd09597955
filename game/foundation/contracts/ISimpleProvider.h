#pragma once
// A value that one writer sets and many watch.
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

} // namespace game
