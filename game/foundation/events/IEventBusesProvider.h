#pragma once
#include <memory>
#include <string_view>

#include "game/foundation/events/IBus.h"

namespace game {

// The application-wide registry of buses by name. A bus is made the first time its name is asked
// for and lives as long as the registry. The global bus "default" is not one of the named buses:
// Get("default") is a different bus from Default().
class IEventBusesProvider {
public:
    virtual ~IEventBusesProvider() = default;
    [[nodiscard]] virtual IBusWritable& DefaultWritable() = 0;
    [[nodiscard]] virtual IBus& Default() = 0;
    [[nodiscard]] virtual IBusWritable& GetWritable(std::string_view key) = 0;
    [[nodiscard]] virtual IBus& Get(std::string_view key) = 0;
};

} // namespace game
