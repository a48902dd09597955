/*
 * Pins down how eng::di::Container chooses, builds and shares objects, using small local classes
 * whose Inject alias lists the dependencies their constructor takes. A test binds a few of these
 * classes in a container of its own, resolves them, and compares addresses, values or error text.
 * Where a parent container takes part it is declared before its child, so it is destroyed after
 * it. Error tests end the try block with FAIL, which returns from the test, so a missing throw
 * cannot slip through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace test_di {

class IClock {
public:
    virtual ~IClock() = default;
    [[nodiscard]] virtual int Now() const = 0;
};
class IStore {
public:
    virtual ~IStore() = default;
};

// With two polymorphic bases, the IStore part normally lies at another address than the IClock
// part. A container that handed out one unadjusted pointer for both contracts would fail the
// identity checks.
class FixedClock final : public IClock, public IStore {
public:
    explicit FixedClock(int now = 5) : _now(now) {}
    [[nodiscard]] int Now() const override { return _now; }

private:
    int _now;
};

// Inject names just the clock, so the string and the number must be supplied by the binding, in
// constructor order after the injected part.
class Timer {
public:
    using Inject = eng::di::Deps<IClock>;
    Timer(std::shared_ptr<IClock> c, std::string l, int n)
        : clock(std::move(c)), location(std::move(l)), limit(n) {}
    std::shared_ptr<IClock> clock;
    std::string location;
    int limit;
};

class NeedsStore {
public:
    using Inject = eng::di::Deps<IStore>;
    explicit NeedsStore(std::shared_ptr<IStore> s) : store(std::move(s)) {}
    std::shared_ptr<IStore> store;
};

// LoopB names LoopA before it is defined. A declaration is enough, since the alias and the
// shared_ptr parameter need no complete type. Each class wants the other first, so no order of
// construction can satisfy both.
class LoopA;
class LoopB {
public:
    using Inject = eng::di::Deps<LoopA>;
    explicit LoopB(std::shared_ptr<LoopA>) {}
};
class LoopA {
public:
    using Inject = eng::di::Deps<LoopB>;
    explicit LoopA(std::shared_ptr<LoopB>) {}
};

struct Config {
    int value = 0;
};

// Asks for a const dependency, the one form in which an instance bound as const may be handed out.
class UsesConfig {
public:
    using Inject = eng::di::Deps<const Config>;
    explicit UsesConfig(std::shared_ptr<const Config> c) : config(std::move(c)) {}
    std::shared_ptr<const Config> config;
};

class IFactory {
public:
    virtual ~IFactory() = default;
    [[nodiscard]] virtual std::string Kind() const = 0;
};
// N makes each instantiation a separate class with its own Kind text, so a test can read from the
// result which binding was chosen.
template <int N> class NamedFactory final : public IFactory {
public:
    [[nodiscard]] std::string Kind() const override { return "factory-" + std::to_string(N); }
};

class Bear {
public:
    using Inject = eng::di::Deps<IFactory>;
    explicit Bear(std::shared_ptr<IFactory> f) : factory(std::move(f)) {}
    std::shared_ptr<IFactory> factory;
};
class Colonist {
public:
    using Inject = eng::di::Deps<IFactory>;
    explicit Colonist(std::shared_ptr<IFactory> f) : factory(std::move(f)) {}
    std::shared_ptr<IFactory> factory;
};

// Receives dependencies by two routes: the clock through the constructor and the store afterwards
// through Construct. The number comes from the caller and follows the injected constructor
// arguments.
class Debugger {
public:
    using Inject = eng::di::Deps<IClock>;
    using InjectMethod = eng::di::Deps<IStore>;
    Debugger(std::shared_ptr<IClock> c, int n) : clock(std::move(c)), extra(n) {}
    void Construct(std::shared_ptr<IStore> s) { store = std::move(s); }
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IStore> store;
    int extra;
};

} // namespace test_di

using namespace test_di;

TEST(ContainerTest, OneInstancePerBindingUnderEveryContract) {
    eng::di::Container c(nullptr, "test");
    c.Bind<FixedClock>().As<IClock, IStore>().AsSelf().AsSingle();
    const auto clock = c.Resolve<IClock>();
    // The cast moves the FixedClock pointer to its IClock part, so both sides name the same part
    // of the object. Equality then shows that the three contracts share one instance.
    EXPECT_EQ(clock.get(), static_cast<IClock*>(c.Resolve<FixedClock>().get()));
    EXPECT_EQ(c.Resolve<IStore>().get(), static_cast<IStore*>(c.Resolve<FixedClock>().get()));
}

TEST(ContainerTest, BindWithoutAsBindsTheClassItselfOnly) {
    eng::di::Container c;
    c.Bind<FixedClock>();
    EXPECT_NE(c.TryResolve<FixedClock>(), nullptr);
    EXPECT_EQ(c.TryResolve<IClock>(), nullptr);
    // Binding a class whose dependency is unbound is accepted. The gap shows when the class is
    // resolved.
    c.Bind<NeedsStore>().As<NeedsStore>();
    EXPECT_THROW((void)c.Resolve<NeedsStore>(), eng::di::ResolveError) << "IStore is not bound";
}

TEST(ContainerTest, MissingBindingNamesTheTypeWhoNeededItAndTheContext) {
    eng::di::Container parent(nullptr, "project");
    // The child is the context being asked, so its name appears in the error text and the parent's
    // name, "project", does not.
    eng::di::Container c(&parent, "Location1");
    c.Bind<NeedsStore>().AsSingle();
    try {
        (void)c.Resolve<NeedsStore>();
        FAIL() << "no error";
    } catch (const eng::di::ResolveError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Missing binding: 'test_di::IStore', needed by 'test_di::NeedsStore', in context 'Location1' "
            "(and its parents)");
    }
    // A direct request has no class that needed it, so the "needed by" part drops out, and the id
    // is quoted instead.
    try {
        (void)c.ResolveId<IClock>(eng::di::BindingId("ui"));
        FAIL() << "no error";
    } catch (const eng::di::ResolveError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Missing binding: 'test_di::IClock' with id \"ui\", in context 'Location1' "
                  "(and its parents)");
    }
    EXPECT_EQ(c.TryResolve<IStore>(), nullptr);
}

TEST(ContainerTest, WithArgumentsFollowTheInjectedDependencies) {
    eng::di::Container c;
    // 42 differs from the constructor's default of 5, so the check passes only if this very
    // instance reaches the timer.
    c.Bind<FixedClock>().As<IClock>().FromInstance(std::make_shared<FixedClock>(42));
    c.Bind<Timer>().AsSingle().WithArguments(std::string("location-2"), 30);
    const auto timer = c.Resolve<Timer>();
    EXPECT_EQ(timer->clock->Now(), 42);
    EXPECT_EQ(timer->location, "location-2");
    EXPECT_EQ(timer->limit, 30);
}

TEST(ContainerTest, IdBindingsAnswerOnlyTheirId) {
    enum class CameraType { UI = 0, World = 1 };
    eng::di::Container c;
    // These objects are bound by reference. Comparing the resolved pointers with their addresses
    // shows that the container hands out the objects themselves, not copies.
    FixedClock ui(1);
    FixedClock world(2);
    c.BindInstance(ui).As<IClock>().WithId(CameraType::UI);
    c.BindInstance(world).As<IClock>().WithId(CameraType::World);
    c.Bind<NamedFactory<1>>().As<IFactory>().WithId("colonistAI");
    EXPECT_EQ(c.ResolveId<IClock>(CameraType::UI).get(), &ui);
    EXPECT_EQ(c.ResolveId<IClock>(CameraType::World).get(), &world);
    EXPECT_EQ(c.ResolveId<IFactory>("colonistAI")->Kind(), "factory-1");
    EXPECT_EQ(c.TryResolve<IClock>(), nullptr) << "an id binding does not answer a plain resolve";
    EXPECT_EQ(c.TryResolveId<IClock>(7), nullptr);
}

TEST(ContainerTest, WhenInjectedIntoGivesTheBindingOnlyToTheListedClasses) {
    eng::di::Container parent(nullptr, "project");
    parent.Bind<NamedFactory<0>>().As<IFactory>();
    eng::di::Container c(&parent, "location");
    // Three bindings of one contract share this container without a clash, because two carry a
    // condition. Bear gets 2, Colonist gets 1, and a plain request gets 3. The parent's 0 is not
    // reached while a local binding fits.
    c.Bind<NamedFactory<1>>().As<IFactory>().WhenInjectedInto<Colonist>();
    c.Bind<NamedFactory<2>>().As<IFactory>().WhenInjectedInto<Bear>();
    c.Bind<NamedFactory<3>>().As<IFactory>();
    c.Bind<Bear>();
    c.Bind<Colonist>();

    EXPECT_EQ(c.Resolve<Bear>()->factory->Kind(), "factory-2");
    EXPECT_EQ(c.Resolve<Colonist>()->factory->Kind(), "factory-1");
    EXPECT_EQ(c.Resolve<IFactory>()->Kind(), "factory-3") << "a plain resolve skips conditional bindings";
    EXPECT_EQ(c.Instantiate<Bear>()->factory->Kind(), "factory-2")
        << "conditions hold for unbound objects too";

    eng::di::Container onlyConditional(&parent, "other");
    onlyConditional.Bind<NamedFactory<1>>().As<IFactory>().WhenInjectedInto<Colonist>();
    // The sole local binding is reserved for Colonist and a direct request is not one, so the
    // search goes on to the parent's factory-0.
    EXPECT_EQ(onlyConditional.Resolve<IFactory>()->Kind(), "factory-0") << "falls back to the parent";
}

TEST(ContainerTest, TwoPlainBindingsOfOneContractAreAnError) {
    eng::di::Container c(nullptr, "test");
    c.Bind<NamedFactory<1>>().As<IFactory>();
    c.Bind<NamedFactory<2>>().As<IFactory>();
    // Binding twice is allowed; asking for a single instance is what fails. ResolveAll accepts the
    // same pair and returns it in binding order.
    EXPECT_THROW((void)c.Resolve<IFactory>(), eng::di::ResolveError);
    const auto all = c.ResolveAll<IFactory>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Kind(), "factory-1");
    EXPECT_EQ(all[1]->Kind(), "factory-2");
}

TEST(ContainerTest, CircularDependencyThrowsInsteadOfRecursing) {
    eng::di::Container c(nullptr, "test");
    c.Bind<LoopA>();
    c.Bind<LoopB>();
    // Both bindings were accepted, so the cycle is found during the resolve. The check looks for
    // the start of the message and leaves the rest of its wording free.
    try {
        (void)c.Resolve<LoopA>();
        FAIL() << "no error";
    } catch (const eng::di::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("Circular dependency: 'test_di::LoopA'"), std::string::npos)
            << e.what();
    }
}

TEST(ContainerTest, ConstInstancesGoOnlyToConstRequests) {
    eng::di::Container c(nullptr, "test");
    c.BindInstance(std::make_shared<const Config>(Config{7}));
    c.Bind<UsesConfig>();
    EXPECT_EQ(c.Resolve<UsesConfig>()->config->value, 7);
    EXPECT_EQ(c.Resolve<const Config>()->value, 7);
    // Handing out a mutable pointer would drop the const of the bound instance, so the request is
    // refused and the message names the const type to ask for.
    try {
        (void)c.Resolve<Config>();
        FAIL() << "no error";
    } catch (const eng::di::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("ask for 'const test_di::Config'"), std::string::npos)
            << e.what();
    }
}

TEST(ContainerTest, InstantiateMakesAndInjectsAnUnboundObjectTheCallerOwns) {
    eng::di::Container c;
    c.Bind<FixedClock>().As<IClock, IStore>();
    // The 9 lands in the parameter after the injected clock. The clock reads 5 because the
    // container built it with the default argument.
    const auto debugger = c.Instantiate<Debugger>(9);
    EXPECT_EQ(debugger->clock->Now(), 5);
    EXPECT_NE(debugger->store, nullptr) << "its injection method ran";
    EXPECT_EQ(debugger->extra, 9);
    EXPECT_EQ(c.TryResolve<Debugger>(), nullptr) << "not bound";
    // A count of one means that the container kept no reference of its own, so the object dies
    // with the caller's pointer.
    EXPECT_EQ(debugger.use_count(), 1);
}

TEST(ContainerTest, ResolvingADisposedContainerThrows) {
    eng::di::Container c(nullptr, "gone");
    c.Bind<FixedClock>().As<IClock>();
    c.Dispose();
    // The contract was bound before Dispose, so the error comes from the disposed state and not
    // from a missing binding.
    EXPECT_THROW((void)c.Resolve<IClock>(), eng::di::ResolveError);
}
