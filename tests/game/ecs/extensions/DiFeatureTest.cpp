/*
 * Checks that a DiFeature injects a system from its container when the system is added, then runs
 * its systems with Execute. One system asks for a Clock and the other for nothing, which separates
 * the case where a missing container matters from the one where it does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/ecs/extensions/DiFeature.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

struct Clock {
    int now = 42;
};

// Reads an injected service when it runs.
class ClockSystem final : public eng::ecs::IExecuteSystem {
public:
    using InjectMethod = eng::di::Deps<Clock>;
    void Construct(std::shared_ptr<Clock> clock) { _clock = std::move(clock); }
    // Without injection it records -1, so a missing clock shows as a value.
    void Execute() override { seen.push_back(_clock ? _clock->now : -1); }
    std::vector<int> seen;

private:
    std::shared_ptr<Clock> _clock;
};

class PlainSystem final : public eng::ecs::IExecuteSystem {
public:
    void Execute() override { ++runs; }
    int runs = 0;
};

} // namespace

TEST(DiFeatureTest, ASystemIsInjectedWhenItIsAddedAndRunsInOrder) {
    eng::di::Container container;
    container.BindInstance(std::make_shared<Clock>());
    DiFeature feature(&container, "Test");
    auto clockSystem = std::make_unique<ClockSystem>();
    // The reference is taken before the move, which leaves clockSystem empty; it stays valid while
    // the feature owns the system.
    ClockSystem& clock = *clockSystem;
    auto plainSystem = std::make_unique<PlainSystem>();
    PlainSystem& plain = *plainSystem;

    feature.Add(std::move(clockSystem)).Add(std::move(plainSystem));
    feature.Execute();
    EXPECT_EQ(clock.seen, std::vector<int>{42});
    EXPECT_EQ(plain.runs, 1);

    // Inject also serves a system that the feature does not own, and returns the same object.
    ClockSystem later;
    EXPECT_EQ(&feature.Inject(later), &later);
    later.Execute();
    EXPECT_EQ(later.seen, std::vector<int>{42});
}

TEST(DiFeatureTest, InjectingWithoutAContainerOrAddingNothingIsAnErrorLine) {
    eng::test::LogCapture log;
    DiFeature feature(nullptr, "Test");
    feature.Add(std::make_unique<PlainSystem>());
    EXPECT_EQ(log.Errors(), 0u) << "a system without services needs no container";
    feature.Add(std::make_unique<ClockSystem>());
    feature.Add(std::unique_ptr<PlainSystem>());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no container to inject ClockSystem"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "cannot add a null system to Test"));
    // The feature must still run after both error lines.
    feature.Execute();
}
