#pragma once
// dynamic_cast for hot paths: the answer for each run-time class is worked out once and kept.
//
//   if (auto* graphic = eng::CachedCast<Graphic>(&component)) ...
//
// A dynamic_cast walks the class hierarchy and compares type names (as strings, on this platform)
// on every call. Whether an object of a given run-time class is a T, and where its T part lies, is
// the same for every object of that class, so the cast of each class is remembered, keyed by its
// type_info (compared by address) and by where the pointer sits in its object (a class may hold the
// base twice). Main thread only, as the rest of the engine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace eng {

namespace detail {

// The remembered answers for casts from B to T, direct-mapped by run-time class: a class whose
// place is taken by another is worked out again when it comes back.
struct CastEntry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t from = 0;   // where the pointer sits in its whole object
    std::ptrdiff_t offset = 0; // of the T part from the pointer
    bool isA = false;
};
template <class T, class B> std::array<CastEntry, 64>& CastCache() {
    static std::array<CastEntry, 64> cache{};
    return cache;
}

} // namespace detail

// As dynamic_cast<T*>(p) for a polymorphic B; null for null.
template <class T, class B> [[nodiscard]] T* CachedCast(B* p) {
    static_assert(std::is_polymorphic_v<B>, "CachedCast needs a polymorphic class");
    static_assert(!std::is_const_v<B> || std::is_const_v<T>, "CachedCast does not cast away const");
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_const_t<T>, std::remove_const_t<B>>) {
        return p; // an upcast
    } else {
        const std::type_info* type = &typeid(*p);
        const auto* bytes = reinterpret_cast<const char*>(p);
        const std::ptrdiff_t from = bytes - static_cast<const char*>(dynamic_cast<const void*>(p));
        const size_t slot = (reinterpret_cast<uintptr_t>(type) >> 4 ^ static_cast<size_t>(from)) % 64;
        detail::CastEntry& entry = detail::CastCache<std::remove_const_t<T>, std::remove_const_t<B>>()[slot];
        if (entry.type != type || entry.from != from) {
            T* cast = dynamic_cast<T*>(p);
            entry = {type, from, cast ? reinterpret_cast<const char*>(cast) - bytes : 0, cast != nullptr};
            return cast;
        }
        if (!entry.isA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<std::remove_const_t<B>*>(p)) +
                                    entry.offset);
    }
}

// The same for shared pointers: shares ownership with p.
template <class T, class B> [[nodiscard]] std::shared_ptr<T> CachedPointerCast(const std::shared_ptr<B>& p) {
    T* cast = CachedCast<T>(p.get());
    return cast ? std::shared_ptr<T>(p, cast) : nullptr;
}

} // namespace eng
