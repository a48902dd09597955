#pragma once
// Payloads of keyed messages on the event buses.
#include <memory>
#include <string>
#include <utility>

namespace game {

// Base of every object payload; payload classes derive from it and add their fields.
class BusData {
public:
    virtual ~BusData() = default;
};

// One keyed message of the object stream; Data may be null.
struct EventBusData {
    std::string Key;
    std::shared_ptr<BusData> Data;
};

// One keyed message of a primitive stream (string, int, bool, long, float).
template <typename T> class BaseBusData {
public:
    BaseBusData(std::string key, T value) : _key(std::move(key)), _value(std::move(value)) {}
    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] const T& Value() const { return _value; }

private:
    std::string _key;
    T _value;
};

} // namespace game
