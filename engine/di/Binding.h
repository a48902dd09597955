#pragma once
// The record behind one Bind<Impl>() call (internal to engine/di): how the instance is made, the
// contracts it is handed out under, its id and condition, and the single instance once made.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/di/BindingId.h"

namespace eng::di {

class Container;

// A binding that cannot be resolved (missing, ambiguous, circular, or not makeable).
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Instances are held type-erased, pointing at the implementation object.
using Erased = std::shared_ptr<void>;
// From the erased implementation pointer to the erased pointer of one contract (its subobject).
using Upcast = Erased (*)(const Erased& impl);

struct Contract {
    std::type_index type;
    bool isConst; // handed out as const only
    Upcast upcast;
};

struct Binding {
    const std::type_info* impl = nullptr;
    bool implIsConst = false;
    std::vector<Contract> contracts; // the implementation itself until As/AsSelf is called
    bool explicitContracts = false;
    std::optional<BindingId> id;
    std::vector<std::type_index> injectedInto; // empty: no condition
    bool nonLazy = false;
    std::function<Erased(Container&)> factory; // null: only an instance (or nothing) to hand out
    Erased instance;
    bool fromInstance = false;
    bool creating = false;
    bool created = false; // entered its container's creation order
};

// The type's name as written in code (demangled), e.g. "game::IDataManager".
[[nodiscard]] std::string TypeName(const std::type_info& type);
template <typename T> [[nodiscard]] std::string TypeName() {
    return (std::is_const_v<T> ? "const " : "") + TypeName(typeid(T));
}

template <typename Impl, typename I> Erased UpcastTo(const Erased& impl) {
    return std::static_pointer_cast<I>(std::static_pointer_cast<Impl>(impl));
}

template <typename Impl, typename I> Contract MakeContract() {
    using RawImpl = std::remove_const_t<Impl>;
    using RawI = std::remove_const_t<I>;
    return Contract{std::type_index(typeid(RawI)), std::is_const_v<Impl> || std::is_const_v<I>,
                    &UpcastTo<RawImpl, RawI>};
}

template <typename T> Erased Erase(const std::shared_ptr<T>& p) {
    return std::const_pointer_cast<std::remove_const_t<T>>(p);
}

} // namespace detail
} // namespace eng::di
