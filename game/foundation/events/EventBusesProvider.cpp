/*
 * Finds a bus by name or makes it, so Get("x") and GetWritable("x") reach the same object.
 */
#include "game/foundation/events/EventBusesProvider.h"

namespace game {

EventBus& EventBusesProvider::Lookup(std::string_view key) {
    auto it = _buses.find(key);
    if (it == _buses.end())
        it = _buses.emplace(std::string(key), std::make_unique<EventBus>(std::string(key))).first;
    return *it->second;
}

} // namespace game
