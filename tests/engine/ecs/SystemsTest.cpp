#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::Collector;
using eng::ecs::Feature;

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

class ExecuteOnly final : public eng::ecs::IExecuteSystem {
public:
    explicit ExecuteOnly(std::vector<std::string>& log) : _log(log) {}
    void Execute() override { _log.push_back("execute only"); }

private:
    std::vector<std::string>& _log;
};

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

TEST(SystemsTest, EachStepRunsInAddOrderThroughNestedFeatures) {
    std::vector<std::string> log;
    auto nested = std::make_unique<Feature>("Nested");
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

    EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "init c", "init d", "execute a", "execute b",
                                             "execute c", "execute only", "execute d", "cleanup a",
                                             "cleanup b", "cleanup c", "cleanup d", "teardown a",
                                             "teardown b", "teardown c", "teardown d"}));
}

TEST(SystemsTest, ReactiveControlsReachReactiveSystemsInNestedFeatures) {
    TestContext context;
    auto watcher = std::make_unique<NameWatcher>(context);
    Collector& collector = watcher->GetCollector();
    auto nested = std::make_unique<Feature>();
    nested->Add(std::move(watcher));
    Feature root;
    root.Add(std::move(nested));
    TestEntity* entity = context.CreateEntity();

    entity->Add<NameComponent>("a");
    root.ClearReactiveSystems();
    EXPECT_EQ(collector.Count(), 0);
    EXPECT_TRUE(collector.IsActive());

    entity->Replace<NameComponent>("b");
    root.DeactivateReactiveSystems();
    EXPECT_EQ(collector.Count(), 0);
    entity->Replace<NameComponent>("c");
    EXPECT_EQ(collector.Count(), 0);

    root.ActivateReactiveSystems();
    entity->Replace<NameComponent>("d");
    EXPECT_EQ(collector.Count(), 1);
}

TEST(SystemsTest, ANullSystemIsRefused) {
    Feature root;
    EXPECT_THROW(root.Add(std::unique_ptr<ExecuteOnly>()), eng::ecs::EcsError);
}

} // namespace
} // namespace ecstest
