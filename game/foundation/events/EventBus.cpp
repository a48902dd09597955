/*
 * Routes keyed messages through six subjects, one per payload type. A Send overload wraps the key
 * and value in one message and pushes it into the subject of its type; the matching OnTriggeredKey
 * method filters that same subject by key and passes on the bare payload. The overload fixes the
 * subject at compile time, so sender and listener meet when both key and type agree.
 */
#include "game/foundation/events/EventBus.h"

namespace game {
namespace {

template <typename T>
eng::rx::Observable<T> ValuesWithKey(const eng::rx::Subject<BaseBusData<T>>& stream, std::string key) {
    // The key is moved into the filter, so the stream does not depend on the caller's string. For
    // key "a", a message {"a", 5} comes out as 5 and {"b", 7} is dropped.
    return stream.Where([key = std::move(key)](const BaseBusData<T>& m) { return m.Key() == key; })
        .Select([](const BaseBusData<T>& m) { return m.Value(); });
}

} // namespace

eng::rx::Observable<EventBusData> EventBus::OnTriggered() const { return _trigger.AsObservable(); }

eng::rx::Observable<std::shared_ptr<BusData>> EventBus::OnTriggeredKey(std::string key) const {
    return _trigger.Where([key = std::move(key)](const EventBusData& m) { return m.Key == key; })
        .Select([](const EventBusData& m) { return m.Data; });
}

eng::rx::Observable<int> EventBus::OnTriggeredKeyInt(std::string key) const {
    return ValuesWithKey(_triggerInt, std::move(key));
}
eng::rx::Observable<bool> EventBus::OnTriggeredKeyBool(std::string key) const {
    return ValuesWithKey(_triggerBool, std::move(key));
}
eng::rx::Observable<std::string> EventBus::OnTriggeredKeyString(std::string key) const {
    return ValuesWithKey(_triggerString, std::move(key));
}
eng::rx::Observable<float> EventBus::OnTriggeredKeyFloat(std::string key) const {
    return ValuesWithKey(_triggerFloat, std::move(key));
}
eng::rx::Observable<int64_t> EventBus::OnTriggeredKeyLong(std::string key) const {
    return ValuesWithKey(_triggerLong, std::move(key));
}

// Null data is still sent and reaches the key's listeners as a null pointer. The key is copied out
// of the view, so the message does not rely on the sender's buffer.
void EventBus::Send(std::string_view key, std::shared_ptr<BusData> data) {
    _trigger.OnNext(EventBusData{std::string(key), std::move(data)});
}
void EventBus::Send(std::string_view key, std::string data) {
    _triggerString.OnNext(BaseBusData<std::string>(std::string(key), std::move(data)));
}
void EventBus::Send(std::string_view key, int data) {
    _triggerInt.OnNext(BaseBusData<int>(std::string(key), data));
}
void EventBus::Send(std::string_view key, int64_t data) {
    _triggerLong.OnNext(BaseBusData<int64_t>(std::string(key), data));
}
void EventBus::Send(std::string_view key, float data) {
    _triggerFloat.OnNext(BaseBusData<float>(std::string(key), data));
}
void EventBus::Send(std::string_view key, bool data) {
    _triggerBool.OnNext(BaseBusData<bool>(std::string(key), data));
}

} // namespace game
