#pragma once
// The dependency list of an injectable class (see Container.h for the use):
//
//   using Inject = eng::di::Deps<IA, IB>;         constructor (shared_ptr<IA>, shared_ptr<IB>, args...)
//   using InjectMethod = eng::di::Deps<IA, IB>;   void Construct(shared_ptr<IA>, shared_ptr<IB>)
//
// Dependencies are resolved left to right, on behalf of the class (for WhenInjectedInto).
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/di/Container.h"

namespace eng::di {

template <typename... Ts> struct Deps {
    template <typename T, typename... Args> static constexpr bool ConstructibleWith() {
        return std::is_constructible_v<T, std::shared_ptr<Ts>..., Args...>;
    }

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Container& container, Args&&... args) {
        // Braces: the resolves run in the listed order.
        std::tuple<std::shared_ptr<Ts>...> deps{container.template ResolveFor<Ts>(typeid(T))...};
        return std::apply(
            [&](auto&... resolved) {
                return std::make_shared<T>(std::move(resolved)..., std::forward<Args>(args)...);
            },
            deps);
    }

    template <typename T> static void CallConstruct(T& object, Container& container) {
        std::tuple<std::shared_ptr<Ts>...> deps{container.template ResolveFor<Ts>(typeid(T))...};
        std::apply([&](auto&... resolved) { object.Construct(std::move(resolved)...); }, deps);
    }

    // The scene's hook (ComponentInjector), taken by GameObject::AddComponent<T>.
    template <typename T> static void InjectComponent(Component& component, Container& container) {
        CallConstruct<T>(static_cast<T&>(component), container);
    }
};

} // namespace eng::di
