#pragma once
#include <memory>
#include <string>

#include "engine/rx/ReactiveProperty.h"

namespace game {

// The location the player is in: subscribing gives the current key at once, then every change.
class IActualLocationProvider {
public:
    virtual ~IActualLocationProvider() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<std::string>&
    ActualLocationKey() const = 0;
};

// Asks for another location; keys without a scene are ignored.
class ILocationSetHandler {
public:
    virtual ~ILocationSetHandler() = default;
    virtual void SetLocation(const std::string& key) = 0;
};

} // namespace game
