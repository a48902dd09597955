#pragma once
// The fluent part of Container::Bind<Impl>(): each call changes the binding at once, so the order
// of the calls does not matter and nothing needs finishing.
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"

namespace eng::di {

template <typename... Ts> struct Deps;

namespace detail {

template <typename T> struct IsDeps : std::false_type {};
template <typename... Ts> struct IsDeps<Deps<Ts...>> : std::true_type {};

// T can be made from its Inject list followed by args (or from args alone without one).
template <typename T, typename... Args> constexpr bool Makeable() {
    if constexpr (std::is_abstract_v<T>) {
        return false;
    } else if constexpr (requires { typename T::Inject; }) {
        static_assert(IsDeps<typename T::Inject>::value, "Inject must be an eng::di::Deps<...> list");
        return T::Inject::template ConstructibleWith<T, Args...>();
    } else {
        return std::is_constructible_v<T, Args...>;
    }
}

// Makes a T: its Inject dependencies resolved from the container (left to right), then args.
template <typename T, typename... Args> std::shared_ptr<T> Construct(Container& container, Args&&... args) {
    if constexpr (requires { typename T::Inject; })
        return T::Inject::template Create<T>(container, std::forward<Args>(args)...);
    else
        return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace detail

template <typename Impl> class BindingBuilder {
    using RawImpl = std::remove_const_t<Impl>;

public:
    explicit BindingBuilder(detail::Binding& binding) : _binding(&binding) {}

    // Hands the instance out under each listed contract (interfaces, roles, the class itself).
    template <typename... Is> BindingBuilder& As() {
        (AddContract<Is>(), ...);
        return *this;
    }
    // Also under the implementation class itself.
    BindingBuilder& AsSelf() {
        AddContract<Impl>();
        return *this;
    }
    // Every binding is single (one instance per container); this says so in the installer.
    BindingBuilder& AsSingle() { return *this; }
    // Created while its context runs, in binding order, instead of at the first resolve.
    BindingBuilder& NonLazy() {
        _binding->nonLazy = true;
        return *this;
    }
    // Hands out this instance, shared with whoever else holds it.
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance) {
        _binding->instance = detail::Erase(instance);
        _binding->fromInstance = true;
        _binding->factory = nullptr;
        return *this;
    }
    // Hands out an object owned elsewhere (a scene component, a field of an installer); it must
    // outlive the container.
    BindingBuilder& FromInstance(Impl& instance) {
        return FromInstance(std::shared_ptr<Impl>(std::shared_ptr<void>(), &instance));
    }
    // Values passed to the constructor after the Inject dependencies (copied at each creation).
    template <typename... Args> BindingBuilder& WithArguments(Args&&... args) {
        static_assert(detail::Makeable<RawImpl, const std::decay_t<Args>&...>(),
                      "the constructor does not take the Inject dependencies followed by these arguments");
        auto stored = std::make_shared<std::tuple<std::decay_t<Args>...>>(std::forward<Args>(args)...);
        _binding->factory = [stored](Container& container) -> detail::Erased {
            return std::apply(
                [&container](const auto&... values) -> detail::Erased {
                    return detail::Construct<RawImpl>(container, values...);
                },
                *stored);
        };
        return *this;
    }
    // Only ResolveId(id) (and dependencies asking for that id) get it.
    BindingBuilder& WithId(BindingId id) {
        _binding->id = std::move(id);
        return *this;
    }
    // Only the dependencies of these classes (exactly these types) get it; plain resolves do not.
    // Where a conditional and a plain binding both match, the conditional one wins.
    template <typename... Ts> BindingBuilder& WhenInjectedInto() {
        (_binding->injectedInto.emplace_back(typeid(Ts)), ...);
        return *this;
    }

private:
    template <typename I> void AddContract() {
        static_assert(std::is_convertible_v<RawImpl*, std::remove_const_t<I>*>,
                      "the bound class does not implement this contract");
        if (!_binding->explicitContracts) {
            _binding->contracts.clear();
            _binding->explicitContracts = true;
        }
        _binding->contracts.push_back(detail::MakeContract<Impl, I>());
    }

    detail::Binding* _binding;
};

} // namespace eng::di
