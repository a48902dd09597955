/*
 * Stores an agent's shared values by string key. Values of the basic kinds live in reactive
 * properties handed out as shared pointers, so callers can keep and observe them, while arbitrary
 * objects are stored directly and read by reference. The tables are independent: the same key
 * asked for as int and as float yields two unrelated properties.
 */
#pragma once
// The behaviour context of one agent: one table per kind of value, one table of objects. See
// IBehaviourContext.h for the rules.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/ai/IBehaviourContext.h"

namespace game {

class BehaviourContext final : public IBehaviourContext {
public:
    // These defaults are the starting values of properties that are requested before anyone has
    // set them.
    static constexpr int DefaultIntValue = 0;
    static constexpr int64_t DefaultLongValue = 0;
    static constexpr float DefaultFloatValue = 0.0f;
    static constexpr bool DefaultBoolValue = false;
    static constexpr eng::Vector3 DefaultVectorValue = eng::Vector3::Zero();
    static constexpr std::string_view DefaultStringValue = "";

    using IBehaviourContext::Get;
    using IBehaviourContext::Put;

    void Put(std::string_view key, ContextObject value) override;

    [[nodiscard]] std::shared_ptr<eng::rx::ReactiveProperty<float>> GetFloat(std::string_view key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::ReactiveProperty<eng::Vector3>>
    GetVector(std::string_view key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::ReactiveProperty<bool>> GetBool(std::string_view key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::ReactiveProperty<int>> GetInt(std::string_view key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::ReactiveProperty<int64_t>> GetLong(std::string_view key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::ReactiveProperty<std::string>>
    GetString(std::string_view key) override;

    // Returns a reference into the object table, or to a shared empty object for an unknown key. A
    // later Put under the same key changes what the reference shows.
    [[nodiscard]] const ContextObject& Get(std::string_view key) const override;
    // Looks only at the object table; a key used solely with the typed getters is not reported.
    [[nodiscard]] bool Has(std::string_view key) const override;

    // The collection belongs to the context, so the reference must not outlive it.
    [[nodiscard]] eng::rx::ReactiveCollection<std::string>& Timers() override { return _timers; }

    // The context goes with its agent; there is nothing to release before that.
    void Dispose() override {}

private:
    // std::less<> lets find take a string_view directly, so a std::string key is built only when
    // an entry is inserted.
    template <class T>
    using Table = std::map<std::string, std::shared_ptr<eng::rx::ReactiveProperty<T>>, std::less<>>;

    // Defined in the source file, which is enough because this private template is used only by
    // the getters there.
    template <class T>
    static std::shared_ptr<eng::rx::ReactiveProperty<T>> Property(Table<T>& table, std::string_view key,
                                                                  const T& defaultValue);

    // Properties are held by shared pointer, so one that a caller has kept stays valid even after
    // the context is destroyed.
    Table<float> _reactiveFloatProperties;
    Table<int> _reactiveIntProperties;
    Table<int64_t> _reactiveLongProperties;
    Table<std::string> _reactiveStringProperties;
    Table<bool> _reactiveBoolProperties;
    Table<eng::Vector3> _reactiveVectorProperties;
    eng::rx::ReactiveCollection<std::string> _timers;
    std::map<std::string, ContextObject, std::less<>> _objects;
};

} // namespace game
