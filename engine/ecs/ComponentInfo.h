#pragma once
// What a context knows of each of its components at run time: names, a type identity (an address,
// no RTTI), whether it is a flag, and the size and end of life of the objects it makes.
#include <cstddef>
#include <string_view>

namespace eng::ecs {

using TypeId = const void*;

namespace detail {
template <class T> inline constexpr char TypeTag = 0;
} // namespace detail

// One distinct address per type, the same in every translation unit.
template <class T> [[nodiscard]] constexpr TypeId TypeIdOf() { return &detail::TypeTag<T>; }

struct ComponentInfo {
    std::string_view name;      // the class name, as the component declares it: the list's sort key
    std::string_view shortName; // the name less a trailing "Component": the name in texts
    TypeId type = nullptr;
    bool isFlag = false;
    size_t size = 0;
    size_t align = 0;
    void (*destroy)(void*) = nullptr; // ends the life of an object in place (its memory is the context's)
};

} // namespace eng::ecs
