#pragma once
// A handle to a GameObject or a component that compares equal to null once its target has been
// destroyed (at the end of the frame of the Destroy call, or when its scene unloads). Keep one
// wherever a pointer may outlive its object across frames.
//
//   eng::ObjectRef<Popup> popup = &root.AddComponent<Popup>();
//   ...
//   if (popup == nullptr) return;   // destroyed meanwhile
//   popup->Show();
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

template <typename T> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* target) : _target(target), _alive(target ? target->AliveFlag() : nullptr) {}
    ObjectRef(T& target) : ObjectRef(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> ObjectRef(const ObjectRef<U>& other)
        : ObjectRef(static_cast<T*>(other.Get())) {}

    // The target, or null once it is destroyed.
    [[nodiscard]] T* Get() const { return _alive && *_alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const ObjectRef& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& ref, const T* p) { return ref.Get() == p; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

// Null or destroyed.
template <typename T> [[nodiscard]] bool IsDestroyedOrNull(const ObjectRef<T>& ref) { return ref == nullptr; }

} // namespace eng
