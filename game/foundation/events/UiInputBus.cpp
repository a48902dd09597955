/*
 * Forwards static calls to one named bus through two pointers, one per side. Initialize must run
 * before any Send or On, because both go through those pointers.
 */
#include "game/foundation/events/UiInputBus.h"

#include <cassert>

namespace game {

void UiInputBus::Initialize(IEventBusesProvider& eventBusesProvider) {
    // The provider keeps ownership of the bus, so it must outlive the use of this facade.
    _busWritable = &eventBusesProvider.GetWritable(Name);
    _bus = &eventBusesProvider.Get(Name);
}

IBusWritable& UiInputBus::Writer() {
    assert(_busWritable && "UiInputBus used before Initialize");
    return *_busWritable;
}

IBus& UiInputBus::Reader() {
    assert(_bus && "UiInputBus used before Initialize");
    return *_bus;
}

// The empty pointer is typed on purpose: a bare nullptr would pick the const char* overload.
void UiInputBus::Send(const std::string& key) { Writer().Send(key, std::shared_ptr<BusData>()); }

void UiInputBus::Send(const std::string& key, std::shared_ptr<UiEventData> eventData) {
    Writer().Send(key, std::static_pointer_cast<BusData>(std::move(eventData)));
}

eng::rx::Observable<eng::rx::Unit> UiInputBus::On(const std::string& key) {
    return Reader().OnTriggeredKey(key).Select(
        [](const std::shared_ptr<BusData>&) { return eng::rx::Unit{}; });
}

} // namespace game
