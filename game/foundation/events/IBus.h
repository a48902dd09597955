#pragma once
// A named bus: keyed publish/subscribe, delivered synchronously to the subscribers present at the
// moment of sending. Each payload kind has a stream of its own: a message sent with an int is seen
// only by OnTriggeredKeyInt subscribers of its key.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/rx/Observable.h"
#include "game/foundation/events/BusData.h"

namespace game {

class IBus {
public:
    virtual ~IBus() = default;

    // Every object message of this bus, whatever its key.
    [[nodiscard]] virtual eng::rx::Observable<EventBusData> OnTriggered() const = 0;
    // The payloads (possibly null) of the object messages with this key (ordinal, case-sensitive).
    [[nodiscard]] virtual eng::rx::Observable<std::shared_ptr<BusData>>
    OnTriggeredKey(std::string key) const = 0;
    [[nodiscard]] virtual eng::rx::Observable<int> OnTriggeredKeyInt(std::string key) const = 0;
    [[nodiscard]] virtual eng::rx::Observable<bool> OnTriggeredKeyBool(std::string key) const = 0;
    [[nodiscard]] virtual eng::rx::Observable<std::string> OnTriggeredKeyString(std::string key) const = 0;
    [[nodiscard]] virtual eng::rx::Observable<float> OnTriggeredKeyFloat(std::string key) const = 0;
    [[nodiscard]] virtual eng::rx::Observable<int64_t> OnTriggeredKeyLong(std::string key) const = 0;

    // The object payloads with this key that are a T; null payloads and other classes are skipped.
    template <typename T>
    [[nodiscard]] eng::rx::Observable<std::shared_ptr<T>> OnTriggeredKey(std::string key) const {
        return OnTriggeredKey(std::move(key)).template OfType<T>();
    }
};

class IBusWritable {
public:
    virtual ~IBusWritable() = default;
    virtual void Send(std::string_view key, std::shared_ptr<BusData> data = nullptr) = 0;
    virtual void Send(std::string_view key, std::string data) = 0;
    virtual void Send(std::string_view key, int data) = 0;
    virtual void Send(std::string_view key, int64_t data) = 0;
    virtual void Send(std::string_view key, float data) = 0;
    virtual void Send(std::string_view key, bool data) = 0;
    // A text literal is a string message, not a bool one.
    void Send(std::string_view key, const char* data) { Send(key, std::string(data)); }
};

} // namespace game
