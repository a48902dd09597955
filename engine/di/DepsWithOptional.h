#pragma once
// An injection method whose last dependencies may be missing from the container: those come as
// null instead of failing the injection.
//
//   using InjectMethod =
//       eng::di::DepsWithOptional<eng::di::Deps<IEcsContext, const LocationConfig>, IColonistsProvider>;
//   void Construct(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<const LocationConfig> config,
//                  std::shared_ptr<IColonistsProvider> provider);   // provider may be null
//
// The required dependencies are resolved left to right as Deps resolves them, then the
// optional ones, by plain lookup (a binding that only answers the dependencies of certain classes is
// not seen).
#include <memory>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace eng::di {

template <typename Required, typename... Optional> struct DepsWithOptional;

template <typename... Ts, typename... Os> struct DepsWithOptional<Deps<Ts...>, Os...> {
    template <typename T> static void CallConstruct(T& object, Container& container) {
        // Braces: the resolves run in the listed order.
        std::tuple<std::shared_ptr<Ts>..., std::shared_ptr<Os>...> deps{
            container.template ResolveFor<Ts>(typeid(T))..., container.template TryResolve<Os>()...};
        std::apply([&](auto&... resolved) { object.Construct(std::move(resolved)...); }, deps);
    }

    // The scene's hook (eng::ComponentInjector), taken by GameObject::AddComponent<T>.
    template <typename T> static void InjectComponent(eng::Component& component, Container& container) {
        CallConstruct<T>(static_cast<T&>(component), container);
    }
};

} // namespace eng::di
