#pragma once
// The blackboard of one agent (a colonist or the bear): the objects its behaviour states share (the
// entity contexts, scene services) and observable values (flags, numbers, positions, names), all
// under string keys. Keys of different kinds are independent: one key may name a float, an int and
// an object at once.
//
// Objects are kept as they were put and found as any type they are:
//     context->Put("ecs", ecsContext);                 // a std::shared_ptr<EcsContext>
//     auto ecs = context->Get<IEcsContext>("ecs");     // that object, as its interface
//     context->Get<Unrelated>("ecs");                  // null
// Values are reactive properties made on first request with the kind's default (0, false, the
// zero vector, the empty string); every later request for the key hands out the same property, so
// all states that ask for it share one value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

// One object of a behaviour context, as it was put: it can be had as its own type or as any of its
// public bases, and as nothing else.
class ContextObject {
public:
    ContextObject() = default;
    template <class T>
    explicit ContextObject(std::shared_ptr<T> object)
        : _object(object), _address(object.get()), _type(typeid(T)), _throw(object ? &Throw<T> : nullptr),
          _isConst(std::is_const_v<T>) {}

    [[nodiscard]] bool HasValue() const { return _object != nullptr; }

    // The object when it is a T, null otherwise.
    template <class T> [[nodiscard]] std::shared_ptr<T> As() const {
        if (!_object) return nullptr;
        if (_type == typeid(T)) { // typeid sees no const: a const object is no non-const T
            if (_isConst && !std::is_const_v<T>) return nullptr;
            return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(_object));
        }
        // The language's own derived-to-base conversion, as a handler of the thrown pointer sees
        // it: it takes the pointer when T is the object's type or one of its unambiguous public
        // bases (const only where the object was put as const).
        try {
            _throw(_address);
        } catch (T* found) {
            return std::shared_ptr<T>(_object, found);
        } catch (...) {
        }
        return nullptr;
    }

private:
    template <class T> [[noreturn]] static void Throw(const void* address) {
        throw const_cast<T*>(static_cast<const T*>(address));
    }

    std::shared_ptr<const void> _object;
    const void* _address = nullptr;
    std::type_index _type = typeid(void);
    void (*_throw)(const void*) = nullptr;
    bool _isConst = false;
};

class IBehaviourContext : public eng::rx::IDisposable {
public:
    // Stores or replaces the object under the key; an empty object (or a null pointer) stores "no
    // object", which reads as absent.
    virtual void Put(std::string_view key, ContextObject value) = 0;
    template <class T> void Put(std::string_view key, std::shared_ptr<T> value) {
        Put(key, ContextObject(std::move(value)));
    }
    void Put(std::string_view key, std::nullptr_t) { Put(key, ContextObject()); }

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

    // The stored object; an empty one when the key is missing or holds no object.
    [[nodiscard]] virtual const ContextObject& Get(std::string_view key) const = 0;
    // The stored object if it is a T (its own type or one of its bases); null otherwise.
    template <class T> [[nodiscard]] std::shared_ptr<T> Get(std::string_view key) const {
        return Get(key).template As<T>();
    }
    // True when Get(key) holds an object.
    [[nodiscard]] virtual bool Has(std::string_view key) const = 0;

    // Timer names, empty at first; the context only hands the collection out.
    [[nodiscard]] virtual eng::rx::ReactiveCollection<std::string>& Timers() = 0;
};

} // namespace game
