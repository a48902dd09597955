/*
 * Runs features, which hold systems in order and may hold other features, and checks which system
 * runs when. Small recorder systems write to a log or string owned by the test, so the order of
 * steps can be read back afterwards. The reactive tests also check that a feature skips a system
 * with nothing collected, and that clearing, deactivating and activating reach systems inside
 * nested features. The shared logs and names are referenced, not copied, so the tests declare them
 * before the features that use them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::Collector;
using eng::ecs::Feature;

// Implements the four step interfaces and logs a line for each call, such as "init a". The log is
// held by reference and must outlive the recorder.
class StepRecorder final : public eng::ecs::IInitializeSystem,
                           public eng::ecs::IExecuteSystem,
                           public eng::ecs::ICleanupSystem,
                           public eng::ecs::ITearDownSystem {
public:
    StepRecorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Initialize() override { _log.push_back("init " + _name); }
    void Execute() override { _log.push_back("execute " + _name); }
    void Cleanup() override { _log.push_back("cleanup " + _name); }
    void TearDown() override { _log.push_back("teardown " + _name); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// Has an Execute step and nothing else, so a feature must leave it out of initialize, cleanup and
// teardown.
class ExecuteOnly final : public eng::ecs::IExecuteSystem {
public:
    explicit ExecuteOnly(std::vector<std::string>& log) : _log(log) {}
    void Execute() override { _log.push_back("execute only"); }

private:
    std::vector<std::string>& _log;
};

// Exists for its collector, which the test inspects from outside; Filter and Execute do no work.
class NameWatcher final : public eng::ecs::ReactiveSystem<NameWatcher, TestEntity> {
public:
    explicit NameWatcher(TestContext& context) : ReactiveSystem(context) {}
    static std::unique_ptr<Collector> GetTrigger(TestContext& context) {
        return context.CreateCollector(Match<NameComponent>());
    }

protected:
    bool Filter(TestEntity&) override { return true; }
    void Execute(const std::vector<TestEntity*>&) override {}
};

// Keeps the names it was handed, run by run ("" for a frame it did not run in).
class NameLogger final : public eng::ecs::ReactiveSystem<NameLogger, TestEntity> {
public:
    explicit NameLogger(TestContext& context) : ReactiveSystem(context) {}
    static std::unique_ptr<Collector> GetTrigger(TestContext& context) {
        return context.CreateCollector(Match<NameComponent>());
    }

    std::string ran;

protected:
    bool Filter(TestEntity& entity) override { return entity.Has<NameComponent>(); }
    void Execute(const std::vector<TestEntity*>& entities) override {
        for (TestEntity* entity : entities)
            ran += entity->Get<NameComponent>().Value;
    }
};

// Names the entity when told to, in its place in the frame.
class Namer final : public eng::ecs::IExecuteSystem {
public:
    Namer(TestEntity& entity, std::string& name) : _entity(entity), _name(name) {}
    void Execute() override {
        // The exchange empties the shared string as it reads it, so one assignment by the test
        // names the entity once. An empty string means there is nothing to do in this frame.
        if (!_name.empty()) _entity.Replace<NameComponent>(std::exchange(_name, {}));
    }

private:
    TestEntity& _entity;
    std::string& _name;
};

// A feature passes over a reactive system while it has nothing collected; whatever is collected
// before its turn in a frame still runs in that frame, and what comes after, in the next.
TEST(SystemsTest, AReactiveSystemRunsInTheFirstFrameThatReachesItWithSomethingCollected) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    auto logger = std::make_unique<NameLogger>(context);
    // Moving the unique_ptr into the feature hands over ownership but leaves the object where it
    // is, so this reference stays good for as long as root lives.
    NameLogger& log = *logger;
    entity->Add<NameComponent>("a"); // collected before the feature holds the system
    // Both strings are declared before root, so they are destroyed after the Namers that refer to
    // them.
    std::string before;
    std::string after;
    auto nested = std::make_unique<Feature>();
    nested->Add(std::move(logger));
    Feature root;
    // The logger sits between two Namers: a name from the first reaches it in the same frame, a
    // name from the second in the next one. It is nested to show that the rule holds through an
    // inner feature.
    root.Add(std::make_unique<Namer>(*entity, before))
        .Add(std::move(nested))
        .Add(std::make_unique<Namer>(*entity, after));

    struct Frame {
        std::string before;   // named by the system ahead of the logger
        std::string after;    // named by the system behind it
        std::string directly; // named between frames
        std::string control;  // "clear", "deactivate", "activate" after naming directly
        std::string ran;      // what the logger was handed in the frame
    };
    // Read in order, since collected names carry over. "c" is given behind the logger in frame 3
    // and logged in frame 4. "d" is cleared away, "e" is dropped by the deactivation and "f"
    // arrives while the collector is off, so none of them is logged. After activation "g" runs at
    // once and "h" one frame later.
    const std::vector<Frame> frames = {
        {"", "", "", "", "a"},           {"", "", "", "", ""},  {"b", "", "", "", "b"},
        {"", "c", "", "", ""},           {"", "", "", "", "c"}, {"", "", "d", "clear", ""},
        {"", "", "e", "deactivate", ""}, {"f", "", "", "", ""}, {"", "", "", "activate", ""},
        {"g", "h", "", "", "g"},         {"", "", "", "", "h"}, {"", "", "", "", ""},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        // The direct naming must come before the control call; otherwise "clear" and "deactivate"
        // would find nothing to drop.
        if (!frame.directly.empty()) entity->Replace<NameComponent>(frame.directly);
        if (frame.control == "clear") root.ClearReactiveSystems();
        if (frame.control == "deactivate") root.DeactivateReactiveSystems();
        if (frame.control == "activate") root.ActivateReactiveSystems();
        before = frame.before;
        after = frame.after;
        // The logger appends, so the text of the previous frame has to go first.
        log.ran.clear();
        root.Execute();
        EXPECT_EQ(log.ran, frame.ran) << "frame " << i;
    }
}

TEST(SystemsTest, ASystemOfSeveralCollectorsRunsWhileAnyOfThemHoldsEntities) {
    TestContexts contexts;
    auto sweep = std::make_unique<SweepSystem>(contexts);
    SweepSystem& system = *sweep;
    Feature root;
    root.Add(std::move(sweep));
    TestEntity* test = contexts.test.CreateEntity();
    AgentEntity* agent = contexts.agents.CreateEntity();
    AgentEntity* later = contexts.agents.CreateEntity();

    test->Set<DestroyComponent>(true);
    agent->Set<DestroyComponent>(true);
    // Both collectors hold an entity, but the system runs once and is handed both together.
    root.Execute();
    EXPECT_EQ(system.runs.size(), 1u);
    EXPECT_FALSE(test->IsEnabled());
    EXPECT_FALSE(agent->IsEnabled());
    // The previous run emptied both collectors, so the feature passes over the system and the
    // count stays at 1.
    root.Execute();
    EXPECT_EQ(system.runs.size(), 1u);

    // Only the second of the two collectors has something now, and that must be enough for a run.
    later->Set<DestroyComponent>(true);
    root.Execute();
    EXPECT_EQ(system.runs.size(), 2u);
    EXPECT_FALSE(later->IsEnabled());
}

TEST(SystemsTest, EachStepRunsInAddOrderThroughNestedFeatures) {
    std::vector<std::string> log;
    auto nested = std::make_unique<Feature>("Nested");
    // The nested feature stands second in root, so b and c run between a and the systems added
    // after it.
    nested->Add(std::make_unique<StepRecorder>("b", log)).Add(std::make_unique<StepRecorder>("c", log));
    Feature root;
    root.Add(std::make_unique<StepRecorder>("a", log))
        .Add(std::move(nested))
        .Add(std::make_unique<ExecuteOnly>(log))
        .Add(std::make_unique<StepRecorder>("d", log));

    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();

    // A step goes through the whole tree before the next step starts. "execute only" appears once,
    // between c and d, as that system has no other step.
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "init c", "init d", "execute a", "execute b",
                                             "execute c", "execute only", "execute d", "cleanup a",
                                             "cleanup b", "cleanup c", "cleanup d", "teardown a",
                                             "teardown b", "teardown c", "teardown d"}));
}

// Systems added below a feature that has run already run in their place from the next run on.
TEST(SystemsTest, SystemsAddedToANestedFeatureAfterARunTakeTheirPlaceInTheNextRun) {
    std::vector<std::string> log;
    auto inner = std::make_unique<Feature>("Inner");
    Feature& innerRef = *inner;
    inner->Add(std::make_unique<StepRecorder>("b", log));
    auto middle = std::make_unique<Feature>("Middle");
    Feature& middleRef = *middle;
    middle->Add(std::move(inner));
    Feature root;
    root.Add(std::make_unique<StepRecorder>("a", log)).Add(std::move(middle));

    // This first run comes before the additions on purpose: systems added at three depths
    // afterwards must not be missed because of it.
    root.Execute();
    // c goes behind b in the inner feature, d behind the inner feature in the middle one, and e at
    // the end of root, which gives a, b, c, d, e in the second run.
    innerRef.Add(std::make_unique<StepRecorder>("c", log));
    middleRef.Add(std::make_unique<StepRecorder>("d", log));
    root.Add(std::make_unique<StepRecorder>("e", log));
    root.Execute();
    innerRef.Execute(); // a nested feature run on its own runs its own systems only

    EXPECT_EQ(log, (std::vector<std::string>{"execute a", "execute b", "execute a", "execute b", "execute c",
                                             "execute d", "execute e", "execute b", "execute c"}));
}

TEST(SystemsTest, ReactiveControlsReachReactiveSystemsInNestedFeatures) {
    TestContext context;
    auto watcher = std::make_unique<NameWatcher>(context);
    // Taken before the watcher is moved away; the feature then owns the watcher, and with it the
    // collector.
    Collector& collector = watcher->GetCollector();
    auto nested = std::make_unique<Feature>();
    nested->Add(std::move(watcher));
    Feature root;
    root.Add(std::move(nested));
    TestEntity* entity = context.CreateEntity();

    entity->Add<NameComponent>("a");
    // Clearing drops what was collected but leaves the collector listening.
    root.ClearReactiveSystems();
    EXPECT_EQ(collector.Count(), 0);
    EXPECT_TRUE(collector.IsActive());

    entity->Replace<NameComponent>("b");
    // Deactivating both drops "b" and stops listening, so the change to "c" leaves the count at 0.
    root.DeactivateReactiveSystems();
    EXPECT_EQ(collector.Count(), 0);
    entity->Replace<NameComponent>("c");
    EXPECT_EQ(collector.Count(), 0);

    root.ActivateReactiveSystems();
    // Activation does not bring back earlier changes: the count of 1 comes from "d" alone.
    entity->Replace<NameComponent>("d");
    EXPECT_EQ(collector.Count(), 1);
}

TEST(SystemsTest, ANullSystemIsRefused) {
    Feature root;
    // The null pointer is refused by Add itself, so it never becomes part of the feature.
    EXPECT_THROW(root.Add(std::unique_ptr<ExecuteOnly>()), eng::ecs::EcsError);
}

} // namespace
} // namespace ecstest
