/*
 * Implements keyed lookup for the context. The typed getters all go through Property, which
 * creates a missing entry on first request, while Put and Get work on the separate object table
 * and Get never creates anything.
 */
#include "game/foundation/ai/BehaviourContext.h"

namespace game {

// Whoever asks first for a key creates its property with the default; later callers get the same
// shared instance, so a writer and a subscriber meet whichever comes first. The default is not
// applied again to an existing entry.
template <class T>
std::shared_ptr<eng::rx::ReactiveProperty<T>>
BehaviourContext::Property(Table<T>& table, std::string_view key, const T& defaultValue) {
    const auto found = table.find(key);
    if (found != table.end()) return found->second;
    auto made = std::make_shared<eng::rx::ReactiveProperty<T>>(defaultValue);
    table.emplace(std::string(key), made);
    return made;
}

void BehaviourContext::Put(std::string_view key, ContextObject value) {
    const auto found = _objects.find(key);
    // An existing entry is assigned in place, because emplace would leave the old value under a
    // key already present.
    if (found != _objects.end()) {
        found->second = std::move(value);
        return;
    }
    _objects.emplace(std::string(key), std::move(value));
}

std::shared_ptr<eng::rx::ReactiveProperty<float>> BehaviourContext::GetFloat(std::string_view key) {
    return Property(_reactiveFloatProperties, key, DefaultFloatValue);
}

std::shared_ptr<eng::rx::ReactiveProperty<eng::Vector3>> BehaviourContext::GetVector(std::string_view key) {
    return Property(_reactiveVectorProperties, key, DefaultVectorValue);
}

std::shared_ptr<eng::rx::ReactiveProperty<bool>> BehaviourContext::GetBool(std::string_view key) {
    return Property(_reactiveBoolProperties, key, DefaultBoolValue);
}

std::shared_ptr<eng::rx::ReactiveProperty<int>> BehaviourContext::GetInt(std::string_view key) {
    return Property(_reactiveIntProperties, key, DefaultIntValue);
}

std::shared_ptr<eng::rx::ReactiveProperty<int64_t>> BehaviourContext::GetLong(std::string_view key) {
    return Property(_reactiveLongProperties, key, DefaultLongValue);
}

std::shared_ptr<eng::rx::ReactiveProperty<std::string>> BehaviourContext::GetString(std::string_view key) {
    // The default is converted to std::string because T is deduced from both the table and this
    // argument, and the two must agree.
    return Property(_reactiveStringProperties, key, std::string(DefaultStringValue));
}

const ContextObject& BehaviourContext::Get(std::string_view key) const {
    // A static empty object gives a missing key something to refer to after the call returns.
    static const ContextObject none;
    const auto found = _objects.find(key);
    return found == _objects.end() ? none : found->second;
}

// Goes by the stored value, not by the key: an entry whose object holds no value counts as absent.
bool BehaviourContext::Has(std::string_view key) const { return Get(key).HasValue(); }

} // namespace game
