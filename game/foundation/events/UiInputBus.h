#pragma once
// The one channel through which any part of the game asks the interface to open something: the bus
// "Input", behind a static facade so that scene components, popups and tutorials can send without
// being wired to a receiver. The location's ECS installer initialises it while its container binds.
//
//   UiInputBus::Send<std::string>("open-building", buildingKey);
//   UiInputBus::OnMain<std::string>("open-building").Subscribe(...);
#include <memory>
#include <string>

#include "engine/rx/Unit.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game {

// A command's argument (a building key, an element id or a generator id).
template <typename T> class BaseWrapper final : public BusData {
public:
    explicit BaseWrapper(T value) : Value(std::move(value)) {}
    T Value;
};

class UiEventData : public BusData {};

class UiInputBus {
public:
    static constexpr const char* Name = "Input";

    static void Initialize(IEventBusesProvider& eventBusesProvider);
    [[nodiscard]] static bool IsInitialized() { return _busWritable != nullptr; }

    static void Send(const std::string& key);
    static void Send(const std::string& key, std::shared_ptr<UiEventData> eventData);
    template <typename T> static void Send(const std::string& key, T value) {
        Writer().Send(key, std::make_shared<BaseWrapper<T>>(std::move(value)));
    }

    // One empty notification per message with the key, whatever its payload.
    [[nodiscard]] static eng::rx::Observable<eng::rx::Unit> On(const std::string& key);
    template <typename T>
    [[nodiscard]] static eng::rx::Observable<std::shared_ptr<T>> On(const std::string& key) {
        return Reader().OnTriggeredKey<T>(key);
    }
    // The values sent with Send<T> under the key.
    template <typename T> [[nodiscard]] static eng::rx::Observable<T> OnMain(const std::string& key) {
        return Reader().OnTriggeredKey<BaseWrapper<T>>(key).Select(
            [](const std::shared_ptr<BaseWrapper<T>>& w) { return w->Value; });
    }

private:
    static IBusWritable& Writer();
    static IBus& Reader();

    static inline IBusWritable* _busWritable = nullptr;
    static inline IBus* _bus = nullptr;
};

} // namespace game
