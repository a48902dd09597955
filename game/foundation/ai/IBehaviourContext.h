#pragma once
// The blackboard of one agent (a colonist or the bear): the objects its behaviour states share (the
// entity contexts, scene services) and observable values (flags, numbers, positions, names), all
// under string keys. Keys of different kinds are independent: one key may name a float, an int and
// an object at once.
//
// Objects are kept as they were put and found under the type they were put as:
//     context->Put("ecs", ecsContext);                 // a std::shared_ptr<IEcsContext>
//     auto ecs = context->Get<IEcsContext>("ecs");     // that pointer; null for any other type
// Values are reactive properties made on first request with the kind's default (0, false, the
// zero vector, the empty string); every later request for the key hands out the same property, so
// all states that ask for it share one value.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

class IBehaviourContext : public eng::rx::IDisposable {
public:
    // Stores or replaces the object under the key; an empty value (or a null pointer) stores "no
    // object", which reads as absent.
    virtual void Put(std::string_view key, std::any value) = 0;
    template <class T> void Put(std::string_view key, std::shared_ptr<T> value) {
        if (!value) {
            Put(key, std::any());
            return;
        }
        Put(key, std::any(std::move(value)));
    }
    void Put(std::string_view key, std::nullptr_t) { Put(key, std::any()); }

    [[nodiscard]] virtual std::shared_ptr<eng::rx::ReactiveProperty<float>>
    GetFloat(std::string_view key) = 0;
    [[nodiscard]] virtual std::shared_ptr<eng::rx::ReactiveProperty<eng::Vector3>>
    GetVector(std::string_view key) = 0;
    [[nodiscard]] virtual std::shared_ptr<eng::rx::ReactiveProperty<bool>> GetBool(std::string_view key) = 0;
    [[nodiscard]] virtual std::shared_ptr<eng::rx::ReactiveProperty<int>> GetInt(std::string_view key) = 0;
    [[nodiscard]] virtual std::shared_ptr<eng::rx::ReactiveProperty<int64_t>>
    GetLong(std::string_view key) = 0;
    [[nodiscard]] virtual std::shared_ptr<eng::rx::ReactiveProperty<std::string>>
    GetString(std::string_view key) = 0;

    // The stored object; an empty value when the key is missing or holds no object.
    [[nodiscard]] virtual const std::any& Get(std::string_view key) const = 0;
    // The stored object when it was put as a std::shared_ptr<T>; null otherwise.
    template <class T> [[nodiscard]] std::shared_ptr<T> Get(std::string_view key) const {
        const std::shared_ptr<T>* held = std::any_cast<std::shared_ptr<T>>(&Get(key));
        return held ? *held : nullptr;
    }
    // True when Get(key) holds an object.
    [[nodiscard]] virtual bool Has(std::string_view key) const = 0;

    // Timer names, empty at first; the context only hands the collection out.
    [[nodiscard]] virtual eng::rx::ReactiveCollection<std::string>& Timers() = 0;
};

} // namespace game
