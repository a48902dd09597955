/*
 * Combines the reading and writing sides of a bus in one object, so code holding an IBus and code
 * holding an IBusWritable work on the same subjects. Payload types do not mix, because each has a
 * subject of its own.
 */
#pragma once
#include "engine/rx/Subject.h"
#include "game/foundation/events/IBus.h"

namespace game {

// One bus: reader and writer in one object. Its streams are never completed.
class EventBus final : public IBus, public IBusWritable {
public:
    explicit EventBus(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }

    [[nodiscard]] eng::rx::Observable<EventBusData> OnTriggered() const override;
    // Declaring this override hides the typed template of the same name; the using-declaration
    // after it makes OnTriggeredKey<T> callable on an EventBus too.
    [[nodiscard]] eng::rx::Observable<std::shared_ptr<BusData>>
    OnTriggeredKey(std::string key) const override;
    using IBus::OnTriggeredKey;
    [[nodiscard]] eng::rx::Observable<int> OnTriggeredKeyInt(std::string key) const override;
    [[nodiscard]] eng::rx::Observable<bool> OnTriggeredKeyBool(std::string key) const override;
    [[nodiscard]] eng::rx::Observable<std::string> OnTriggeredKeyString(std::string key) const override;
    [[nodiscard]] eng::rx::Observable<float> OnTriggeredKeyFloat(std::string key) const override;
    [[nodiscard]] eng::rx::Observable<int64_t> OnTriggeredKeyLong(std::string key) const override;

    using IBusWritable::Send;
    // Without the using-declaration above, a literal such as "x" would go to the bool overload,
    // since pointer to bool is a built-in conversion and beats the one to std::string.
    void Send(std::string_view key, std::shared_ptr<BusData> data = nullptr) override;
    void Send(std::string_view key, std::string data) override;
    void Send(std::string_view key, int data) override;
    void Send(std::string_view key, int64_t data) override;
    // Pass 1.5f, not 1.5: a double converts equally well to int, int64_t, float and bool, so the
    // call would be ambiguous.
    void Send(std::string_view key, float data) override;
    void Send(std::string_view key, bool data) override;

private:
    std::string _name;
    eng::rx::Subject<EventBusData> _trigger;
    eng::rx::Subject<BaseBusData<std::string>> _triggerString;
    eng::rx::Subject<BaseBusData<int>> _triggerInt;
    eng::rx::Subject<BaseBusData<bool>> _triggerBool;
    eng::rx::Subject<BaseBusData<int64_t>> _triggerLong;
    eng::rx::Subject<BaseBusData<float>> _triggerFloat;
};

} // namespace game
