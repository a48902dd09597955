#pragma once
// A context's component list: the component types in the alphabetical, case-insensitive order of
// their class names, so that a component's index is its position. A misordered or duplicated list,
// or a component whose declared name is not its class name, does not compile.
//
// How a component is written - a plain aggregate struct, its fields in the order that Add and
// Replace take them; its name is its class name, read from the type:
//
//     struct PositionComponent {
//         float X = 0;
//         float Y = 0;
//     };
//     struct Visible {}; // no fields: a flag (Is / Set, one shared instance per entity class)
//
// A class whose name cannot be read from the type (a template) declares it as a constexpr Name;
// a declared Name must be the class name.
//
// No base class and no constructors: Add<T>(a, b) / Replace<T>(a, b) build the object as T(a, b),
// every field from an argument, so a recycled object keeps nothing of its earlier use (leaving a
// field out does not compile). The short name used in texts is the name less a trailing
// "Component" ("Position", "Visible").
//
// A context's list and entity class (see TypedEntity.h and TypedContext.h):
//
//     using AgentComponents = eng::ecs::ComponentList<DestroyComponent, IdComponent, PositionComponent>;
//     class AgentEntity final : public eng::ecs::TypedEntity<AgentEntity, AgentComponents> {};
//     class AgentContext final : public eng::ecs::TypedContext<AgentEntity> {
//     public:
//         AgentContext() : TypedContext("Agent") {}
//     };
//     static_assert(AgentEntity::IndexOf<PositionComponent> == 2 && AgentEntity::TotalComponents == 3);
#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/TypeName.h"

namespace eng::ecs {

template <class T>
concept DeclaresComponentName = requires {
    { T::Name } -> std::convertible_to<std::string_view>;
};

// The component's name: its class name, or the Name it declares.
template <class T> [[nodiscard]] constexpr std::string_view ComponentNameOf() {
    if constexpr (DeclaresComponentName<T>)
        return T::Name;
    else
        return TypeBaseName<T>();
}

template <class T>
concept Component = std::is_class_v<T> && !ComponentNameOf<T>().empty();

// A component without fields is a flag.
template <class T> inline constexpr bool IsFlag = std::is_empty_v<T>;

template <Component T> [[nodiscard]] constexpr std::string_view ShortNameOf() {
    constexpr std::string_view name = ComponentNameOf<T>();
    constexpr std::string_view suffix = "Component";
    if constexpr (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
        return name.substr(0, name.size() - suffix.size());
    else
        return name;
}

namespace detail {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ordinal comparison of the lower-cased names.
constexpr bool NameLess(std::string_view a, std::string_view b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const char x = Lower(a[i]);
        const char y = Lower(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

template <class... Ts> struct OrderCheck : std::true_type {};
template <class A, class B, class... Rest> struct OrderCheck<A, B, Rest...> {
    static_assert(
        NameLess(ComponentNameOf<A>(), ComponentNameOf<B>()),
        "components must be listed once each, in case-insensitive alphabetical order of their class "
        "names (see the pair in this instantiation)");
    static constexpr bool value = OrderCheck<B, Rest...>::value;
};

template <class T> struct NameCheck {
    static_assert(TypeBaseName<T>().empty() || TypeBaseName<T>() == ComponentNameOf<T>(),
                  "a component's Name must be its class name");
    static constexpr bool value = true;
};

template <class T> void Destroy(void* component) { static_cast<T*>(component)->~T(); }

} // namespace detail

// True when the names are strictly ascending, case-insensitively (what a list requires).
template <class... Ts>
inline constexpr bool IsSortedList = [] {
    constexpr std::array<std::string_view, sizeof...(Ts)> names{ComponentNameOf<Ts>()...};
    for (size_t i = 1; i < names.size(); ++i)
        if (!detail::NameLess(names[i - 1], names[i])) return false;
    return true;
}();

template <Component... Ts> class ComponentList {
    static_assert(detail::OrderCheck<Ts...>::value);
    static_assert((detail::NameCheck<Ts>::value && ...));

public:
    static constexpr int Size = static_cast<int>(sizeof...(Ts));

    // The component's index, or -1 when it is not in the list.
    template <class T>
    static constexpr int IndexOf = [] {
        constexpr std::array<bool, sizeof...(Ts)> same{std::is_same_v<T, Ts>...};
        for (size_t i = 0; i < same.size(); ++i)
            if (same[i]) return static_cast<int>(i);
        return -1;
    }();
    template <class T> static constexpr bool Contains = IndexOf<T> >= 0;

    [[nodiscard]] static std::span<const ComponentInfo> Infos() {
        static const std::array<ComponentInfo, sizeof...(Ts)> infos{
            ComponentInfo{ComponentNameOf<Ts>(), ShortNameOf<Ts>(), TypeIdOf<Ts>(), IsFlag<Ts>, sizeof(Ts),
                          alignof(Ts), &detail::Destroy<Ts>}...};
        return infos;
    }
    // Short names by index; static, so matchers may point at it.
    [[nodiscard]] static const std::vector<std::string_view>& ShortNames() {
        static const std::vector<std::string_view> names{ShortNameOf<Ts>()...};
        return names;
    }
};

} // namespace eng::ecs
