#pragma once
// An injection method that also receives the container doing the injection, for a component that
// creates objects through the container later on (the container does not bind itself):
//
//   using InjectMethod = eng::di::DepsWithContainer<IEcsContext, const LocationConfig>;
//   void Construct(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<const LocationConfig> config,
//                  eng::di::Container& container);
//
// The listed dependencies are resolved left to right as Deps resolves them; the container
// comes last. It must outlive the object (a scene's context outlives the scene's components).
#include <memory>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace eng::di {

template <typename... Ts> struct DepsWithContainer {
    template <typename T> static void CallConstruct(T& object, Container& container) {
        // Braces: the resolves run in the listed order.
        std::tuple<std::shared_ptr<Ts>...> deps{container.template ResolveFor<Ts>(typeid(T))...};
        std::apply([&](auto&... resolved) { object.Construct(std::move(resolved)..., container); }, deps);
    }

    // The scene's hook (eng::ComponentInjector), taken by GameObject::AddComponent<T>.
    template <typename T> static void InjectComponent(eng::Component& component, Container& container) {
        CallConstruct<T>(static_cast<T&>(component), container);
    }
};

} // namespace eng::di
