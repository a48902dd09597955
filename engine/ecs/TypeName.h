#pragma once
// The unqualified name of a type, read at compile time from the compiler's function signature text
// (no RTTI). Reactive systems name themselves with it and component lists check their declared
// names against it. Empty when the compiler's text has an unknown shape.
#include <string_view>

namespace eng::ecs {

namespace detail {
template <class T> constexpr std::string_view SignatureOf() { return __PRETTY_FUNCTION__; }
} // namespace detail

template <class T> constexpr std::string_view TypeBaseName() {
    const std::string_view signature = detail::SignatureOf<T>();
    const size_t marker = signature.find("T = ");
    if (marker == std::string_view::npos) return {};
    const size_t begin = marker + 4;
    const size_t end = signature.find_first_of(";]", begin);
    if (end == std::string_view::npos) return {};
    const std::string_view full = signature.substr(begin, end - begin);
    if (full.find('<') != std::string_view::npos) return {}; // a template: no plain class name to compare
    const size_t scope = full.rfind("::");
    return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

} // namespace eng::ecs
