#pragma once
// The dependency-injection container: bindings from contracts (interfaces, classes) to single
// instances, a parent to fall back on, and the lifecycle roles of what it holds (engine/di/Roles.h).
//
// A service names its dependencies once and takes them, in that order, as shared pointers,
// followed by any values given with WithArguments:
//
//   class TimerService final : public ITimerService, public eng::di::ITickable {
//   public:
//       using Inject = eng::di::Deps<IDeltaTimeProvider, IDataManager>;
//       TimerService(std::shared_ptr<IDeltaTimeProvider> time, std::shared_ptr<IDataManager> data,
//                    std::string locationId);
//       void Tick() override;
//   };
//
// An installer binds (one call per row of its table, in the table's order):
//
//   void LocationInstaller::InstallBindings(eng::di::Container& c) {
//       c.BindInstance(*worldCamera).WithId(LocationCameraType::World);            // instance
//       c.Bind<TimerService>().As<ITimerService, eng::di::ITickable>()             // "all interfaces":
//           .AsSingle().WithArguments(std::string("location-1"));                  //  list the roles too
//       c.Bind<RewardGiveHandler>().As<IRewardGiveHandler, eng::rx::IDisposable>()
//           .AsSingle().NonLazy();                                                 // single, eager
//       c.Bind<EnergyProvider>().AsSelf().As<IEnergyProvider>().AsSingle();        // itself + interface
//       c.Bind<SimpleBearAIControllerFactory>().As<IAIControllerFactory>()
//           .AsSingle().WithId("bearAI").WhenInjectedInto<BearFactory>();          // id + condition
//       auto camera = c.Resolve<IUiCameraProvider>();                              // resolve while binding
//       _giver = c.Instantiate<ResourcesGiver>();                                  // created, not bound
//       c.BindInstance(*this).As<eng::rx::IDisposable>();                          // the installer itself
//   }
//
// A scene component takes its services through an injection method, run when its context injects
// the scene (before the component's Start) or when someone calls container.Inject(component):
//
//   class LocationLinker : public eng::Component {
//   public:
//       using InjectMethod = eng::di::Deps<IEcsContext, const LocationConfig>;
//       void Construct(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<const LocationConfig> config);
//   };
//
// A template whose components take services: inject it before it wakes up.
//
//   {
//       eng::SceneManager::BuildScope scope(scenes);     // holds Awake/OnEnable back
//       eng::GameObject* popup = eng::Instantiate("ui/RewardPopup", &canvas);
//       if (popup) container.InjectGameObject(*popup);
//   }                                                     // Awake/OnEnable run here
//
// Rules:
// - Every binding is single: one instance per container, made by the container on first resolve
//   (eager and role bindings when the context runs), owned by it until it is disposed. FromInstance
//   hands out what it is given and owns only what a shared pointer shares with it.
// - Bind<Impl>() alone binds Impl as itself; As<...>() replaces that with the listed contracts.
//   Roles come only from contracts: a ticking service lists eng::di::ITickable in As<...>().
// - Resolve looks in this container, then its parents. Bindings with an id answer only ResolveId;
//   conditional bindings answer only the dependencies of their listed classes. Two matches in the
//   same container are an error.
// - A const contract (bound from a shared_ptr<const T>, or As<const I>) is handed out only to
//   requests for const: ask for it as `const LocationConfig`.
// - A missing binding throws ResolveError naming the type (as written in code), who needed it and
//   the container. Circular dependencies throw too.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Roles.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace eng::di {

class Container {
public:
    explicit Container(Container* parent = nullptr, std::string name = "container");
    // Disposes.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] Container* Parent() const { return _parent; }

    template <typename Impl> BindingBuilder<Impl> Bind();
    template <typename T> BindingBuilder<T> BindInstance(std::shared_ptr<T> instance) {
        return Bind<T>().FromInstance(std::move(instance));
    }
    // Not owned: the object must outlive the container.
    template <typename T>
    requires(!std::is_pointer_v<T>) BindingBuilder<T> BindInstance(T& instance) {
        return Bind<T>().FromInstance(instance);
    }

    template <typename I> [[nodiscard]] std::shared_ptr<I> Resolve() {
        return Get<I>(nullptr, nullptr, true);
    }
    // Null when nothing matches (still throws for ambiguous or circular bindings).
    template <typename I> [[nodiscard]] std::shared_ptr<I> TryResolve() {
        return Get<I>(nullptr, nullptr, false);
    }
    template <typename I> [[nodiscard]] std::shared_ptr<I> ResolveId(const BindingId& id) {
        return Get<I>(&id, nullptr, true);
    }
    template <typename I> [[nodiscard]] std::shared_ptr<I> TryResolveId(const BindingId& id) {
        return Get<I>(&id, nullptr, false);
    }
    // Every plain (id-less, unconditional) binding of I: this container's in binding order, then
    // the parents'.
    template <typename I> [[nodiscard]] std::vector<std::shared_ptr<I>> ResolveAll();
    // A dependency of a `target` being made or injected (conditional bindings see the target).
    template <typename I> [[nodiscard]] std::shared_ptr<I> ResolveFor(const std::type_info& target) {
        return Get<I>(nullptr, &target, true);
    }

    // Makes an unbound T (its Inject dependencies, then extra) and runs its injection method if it
    // has one. The caller owns it; no role applies.
    template <typename T, typename... Extra> [[nodiscard]] std::shared_ptr<T> Instantiate(Extra&&... extra);
    // Runs the object's injection method (for a component: that of its class as added).
    template <typename T> void Inject(T& object);
    // Injects every component of the object and its descendants, inactive ones included, in
    // hierarchy order.
    void InjectGameObject(GameObject& root);

    // The context's run, after the installers: creates the eager bindings and those with a role,
    // in binding order.
    void CreateEagerServices();
    // Initialize() of the initialisables, in binding order. One that throws is logged.
    void Initialize();
    // Tick()/LateTick() of the tickables, in binding order. One that throws is logged.
    void Tick();
    void LateTick();
    // Dispose() of the disposables in reverse creation order, then releases every instance (in
    // the same order). Idempotent; resolving afterwards throws.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

private:
    struct Request {
        std::type_index type;
        bool wantConst;
        std::string typeName;
        const BindingId* id;
        const std::type_info* target;
    };

    template <typename I>
    std::shared_ptr<I> Get(const BindingId* id, const std::type_info* target, bool required) {
        Request request{std::type_index(typeid(I)), std::is_const_v<I>, detail::TypeName<I>(), id, target};
        return std::static_pointer_cast<I>(ResolveErased(request, required));
    }

    detail::Binding& AddBinding();
    detail::Erased ResolveErased(const Request& request, bool required);
    std::vector<detail::Erased> ResolveAllErased(const Request& request);
    // The matching bindings of this container alone, with the contract that matched.
    std::vector<std::pair<detail::Binding*, const detail::Contract*>> Matches(const Request& request,
                                                                              bool plainOnly);
    detail::Erased Instance(detail::Binding& binding);
    [[nodiscard]] std::string MissingMessage(const Request& request) const;

    std::string _name;
    Container* _parent;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::vector<detail::Binding*> _creationOrder;
    std::vector<std::shared_ptr<ITickable>> _tickables;
    std::vector<std::shared_ptr<ILateTickable>> _lateTickables;
    bool _disposed = false;
};

// ---- templates -------------------------------------------------------------------------------

template <typename Impl> BindingBuilder<Impl> Container::Bind() {
    using RawImpl = std::remove_const_t<Impl>;
    detail::Binding& binding = AddBinding();
    binding.impl = &typeid(RawImpl);
    binding.implIsConst = std::is_const_v<Impl>;
    binding.contracts.push_back(detail::MakeContract<Impl, Impl>());
    if constexpr (detail::Makeable<RawImpl>())
        binding.factory = [](Container& container) -> detail::Erased {
            return detail::Construct<RawImpl>(container);
        };
    return BindingBuilder<Impl>(binding);
}

template <typename I> std::vector<std::shared_ptr<I>> Container::ResolveAll() {
    Request request{std::type_index(typeid(I)), std::is_const_v<I>, detail::TypeName<I>(), nullptr, nullptr};
    std::vector<std::shared_ptr<I>> out;
    for (const detail::Erased& e : ResolveAllErased(request))
        out.push_back(std::static_pointer_cast<I>(e));
    return out;
}

template <typename T, typename... Extra> std::shared_ptr<T> Container::Instantiate(Extra&&... extra) {
    static_assert(detail::Makeable<T, Extra&&...>(),
                  "the constructor does not take the Inject dependencies followed by these arguments");
    std::shared_ptr<T> object = detail::Construct<T>(*this, std::forward<Extra>(extra)...);
    if constexpr (requires { typename T::InjectMethod; }) Inject(*object);
    return object;
}

template <typename T> void Container::Inject(T& object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (const ComponentInjector injector = static_cast<Component&>(object).Injector())
            injector(object, *this);
    } else {
        static_assert(
            requires { typename T::InjectMethod; }, "the class declares no InjectMethod");
        T::InjectMethod::template CallConstruct<T>(object, *this);
    }
}

} // namespace eng::di

#include "engine/di/Deps.h"
