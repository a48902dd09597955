#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/foundation/events/EventBus.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game {

class EventBusesProvider final : public IEventBusesProvider {
public:
    static constexpr const char* GlobalBusName = "default";

    [[nodiscard]] IBusWritable& DefaultWritable() override { return _globalBus; }
    [[nodiscard]] IBus& Default() override { return _globalBus; }
    [[nodiscard]] IBusWritable& GetWritable(std::string_view key) override { return Lookup(key); }
    [[nodiscard]] IBus& Get(std::string_view key) override { return Lookup(key); }

private:
    EventBus& Lookup(std::string_view key);

    EventBus _globalBus{GlobalBusName};
    // Buses are held by pointer so that references handed out stay valid as the map grows.
    std::map<std::string, std::unique_ptr<EventBus>, std::less<>> _buses;
};

} // namespace game
