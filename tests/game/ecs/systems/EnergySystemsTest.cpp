/*
 * Tests the two steps of the energy frame: pending spending is taken out of the energy buffers,
 * then the remaining total and the cap are published to the location and its energy service.
 * Spending enters through Dec on the service and waits in its DecrementBuffer until the decrement
 * system settles it. The copy system then sums the energy buffers, so a value published in the
 * same frame already has the spending off. Most tests use the Location fixture and run the feature
 * or a single system by hand; the last one runs whole application frames to fix the order against
 * other per-frame subscribers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Sources.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/context/SimulationFeatures.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/systems/energy/DecrementEnergyUsageSystem.h"
#include "game/ecs/systems/energy/EnergyFromBufferCopySystem.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

constexpr const char* Energy = "gr_energy.global";
constexpr const char* Food = "gr_food.global";

// The constructor lets the tables write {Energy, 10} or {Energy, 10, 100}. A missing cap is
// nullopt, which is a different case from a cap of 0.
struct Buffer {
    Buffer(std::string resourceId, double held, std::optional<double> cap = std::nullopt)
        : resource(std::move(resourceId)), count(held), max(cap) {}
    std::string resource;
    double count;
    std::optional<double> max;
};

ResourcesBufferEntity* AddBuffer(Contexts& c, const Buffer& b) {
    ResourcesBufferEntity* buffer = c.resourcesBuffer.CreateEntity();
    buffer->Add<ResourceKeyComponent>(b.resource);
    buffer->Add<ResourcesCountComponent>(b.count);
    // An uncapped buffer gets no cap component at all, so the systems can tell it from one capped
    // at 0.
    if (b.max) buffer->Add<MaxResourcesCountComponent>(*b.max);
    return buffer;
}

// A location with the real energy service, its buffers, and the energy feature as the frame runs it.
struct Location {
    // SetLocation has to come first, since it creates the entity that the next line fetches.
    // Buffers are added in table order, and the tests rely on that being the group order.
    explicit Location(const std::vector<Buffer>& held) {
        c.location.SetLocation(true);
        entity = c.location.GetLocationEntity();
        entity->Add<LocationEnergyProviderComponent>(energy);
        for (const Buffer& b : held)
            buffers.push_back(AddBuffer(c, b));
    }

    // Counts come back in the order the buffers were added, with food and energy alike, so they
    // can be compared with a table row directly.
    [[nodiscard]] std::vector<double> Counts() const {
        std::vector<double> counts;
        for (const ResourcesBufferEntity* b : buffers)
            counts.push_back(b->Get<ResourcesCountComponent>().Value);
        return counts;
    }

    Contexts c;
    std::shared_ptr<EnergyProvider> energy = std::make_shared<EnergyProvider>();
    LocationEntity* entity = nullptr;
    std::vector<ResourcesBufferEntity*> buffers;
    // Declared after the contexts it refers to, so it is built after them and destroyed before
    // them. It is also built before the constructor body adds the location and the buffers.
    LocationEnergyFeature feature{c, nullptr};
};

// An energy service that only publishes (no decrement role) and records what it was handed.
class PublishOnlyEnergy final : public IEnergyProvider {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Value() const override { return _value; }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& MaxValue() const override { return _max; }
    // The call is recorded before the property is set, so a repeated equal value still shows up in
    // the list even if the property's subscribers hear nothing.
    void ApplyEnergy(float value) override {
        energyCalls.push_back(value);
        _value.SetValue(value);
    }
    void ApplyMaxEnergy(float value) override {
        maxCalls.push_back(value);
        _max.SetValue(value);
    }

    std::vector<float> energyCalls;
    std::vector<float> maxCalls;

private:
    eng::rx::ReactiveProperty<float> _value{0};
    eng::rx::ReactiveProperty<float> _max{0};
};

} // namespace

TEST(EnergySystemsTest, SpendingComesOutOfTheEnergyBuffersInGroupOrderAndIsPublishedAtOnce) {
    struct Case {
        const char* name;
        std::vector<Buffer> buffers;
        int spent;
        std::vector<double> countsAfter;
        float published;
    };
    // Worked example for the third row: of 5 spent, the first buffer gives its 2 and drops to 0,
    // the second gives the other 3 and goes from 10 to 7, and the published total is 0 + 7 = 7.
    const std::vector<Case> cases = {
        {"one buffer covers it", {{Energy, 10}}, 3, {7}, 7},
        {"one buffer too small: emptied, the rest dropped", {{Energy, 2}}, 5, {0}, 0},
        {"the first buffer is emptied before the second", {{Energy, 2}, {Energy, 10}}, 5, {0, 7}, 7},
        {"an exact amount empties the first and spares the second", {{Energy, 4}, {Energy, 6}}, 4, {0, 6}, 6},
        {"other resources are neither spent nor counted", {{Food, 10}, {Energy, 4}}, 3, {10, 1}, 1},
        {"fractions are kept", {{Energy, 0.5}, {Energy, 2.25}}, 1, {0, 1.75}, 1.75f},
        {"no energy buffer: the spending is cleared without effect", {{Food, 5}}, 3, {5}, 0},
        {"nothing spent", {{Energy, 10}}, 0, {10}, 10},
    };
    for (const Case& t : cases) {
        Location l(t.buffers);
        // Dec(-3) on a buffer of 10 must leave 7, as Dec(3) would: the sign is dropped.
        l.energy->Dec(-t.spent); // costs may come with either sign
        l.feature.Execute();
        EXPECT_EQ(l.Counts(), t.countsAfter) << t.name;
        // Pending spending is cleared even when the buffers could not cover it: 5 against 2 leaves
        // 0 pending, not 3 as a debt for the next frame.
        EXPECT_EQ(l.energy->DecrementBuffer().Value(), 0) << t.name;
        // Exact comparison is fine here because totals such as 1.75 have an exact float form.
        EXPECT_EQ(l.entity->Get<LocationEnergyComponent>().Value, t.published) << t.name;
        EXPECT_EQ(l.energy->Value().Value(), t.published) << t.name;
    }
}

TEST(EnergySystemsTest, SettlingReplacesEveryEnergyCountButNoOtherAndOnlyWhenSomethingIsPending) {
    // Food sits between the energy buffers to show that it is skipped without breaking the order.
    Location l({{Energy, 2}, {Food, 4}, {Energy, 10}, {Energy, 6}});
    std::map<const eng::ecs::Entity*, int> replaced;
    std::vector<eng::Connection> watches;
    for (ResourcesBufferEntity* b : l.buffers)
        watches.push_back(b->OnComponentReplaced().Connect([&](eng::ecs::Entity& e, int index, void*, void*) {
            // Replacements are counted per buffer and only for the count component, so a buffer
            // that is missing from the map was not touched.
            if (index == ResourcesBufferComponentsLookup::ResourcesCount) ++replaced[&e];
        }));

    // The decrement system runs alone, so a replacement cannot come from the copy step.
    DecrementEnergyUsageSystem system(l.c);
    system.Execute();
    EXPECT_TRUE(replaced.empty()) << "nothing pending touches no buffer";

    l.energy->Dec(5);
    system.Execute();
    // Of the 5 pending, 2 come from the first buffer and 3 from the third, 10 to 7; the fourth
    // keeps its 6.
    EXPECT_EQ(l.Counts(), (std::vector<double>{0, 4, 7, 6}));
    // The last buffer is replaced with its unchanged count, after the spending was already covered.
    EXPECT_EQ(replaced, (std::map<const eng::ecs::Entity*, int>{
                            {l.buffers[0], 1}, {l.buffers[2], 1}, {l.buffers[3], 1}}));
}

TEST(EnergySystemsTest, WithoutAServiceThatTakesSpendingTheTotalIsStillCopied) {
    // No location entity at all: the decrement system has nothing to do and must not fail.
    {
        // There is nothing to compare in this block; it passes when Execute returns without
        // throwing.
        Contexts c;
        AddBuffer(c, {Energy, 10});
        LocationEnergyFeature feature(c, nullptr);
        feature.Execute();
    }
    // A location without an energy service, or with an empty one, still gets its energy total.
    for (const bool withEmptyComponent : {false, true}) {
        Location l({{Energy, 10}});
        l.energy->Dec(4);
        // Two ways to have no service: the component is there but holds null, or the component is
        // absent. Both must behave alike.
        if (withEmptyComponent)
            l.entity->Replace<LocationEnergyProviderComponent>(nullptr);
        else
            l.entity->Remove<LocationEnergyProviderComponent>();
        l.feature.Execute();
        EXPECT_EQ(l.Counts(), std::vector<double>{10}) << withEmptyComponent;
        EXPECT_EQ(l.entity->Get<LocationEnergyComponent>().Value, 10) << withEmptyComponent;
        // The fixture still holds the old service, so its 4 pending can be read and prove that
        // nobody settled them.
        EXPECT_EQ(l.energy->DecrementBuffer().Value(), 4) << "not the location's service any more";
    }
    // A service that only publishes: spending is never settled, the total is published.
    Location l({{Energy, 10, 50}});
    const auto publishOnly = std::make_shared<PublishOnlyEnergy>();
    // This service implements IEnergyProvider only, so there is no pending amount to take and the
    // buffer keeps its 10.
    l.entity->Replace<LocationEnergyProviderComponent>(publishOnly);
    l.feature.Execute();
    EXPECT_EQ(l.Counts(), std::vector<double>{10});
    EXPECT_EQ(publishOnly->Value().Value(), 10);
    EXPECT_EQ(publishOnly->MaxValue().Value(), 50);
}

TEST(EnergySystemsTest, TheMaximumIsTheLastEnergyCapAboveZeroElseMinusOne) {
    struct Case {
        const char* name;
        std::vector<Buffer> buffers;
        float max;
    };
    // A cap of 0 is not skipped. In the last row it overwrites the 30 before it, and only the
    // final value is tested for being above zero, which gives -1. A buffer without a cap changes
    // nothing, so 30, none, 80 gives 80.
    const std::vector<Case> cases = {
        {"a capped energy buffer", {{Energy, 10, 100}}, 100},
        {"no capped energy buffer", {{Energy, 10}}, -1},
        {"no buffer at all", {}, -1},
        {"a cap of 0", {{Energy, 10, 0}}, -1},
        {"a capped food buffer does not count", {{Food, 1, 50}, {Energy, 10}}, -1},
        {"food cap beside an energy cap", {{Energy, 10, 100}, {Food, 1, 50}}, 100},
        {"several caps: the last in group order", {{Energy, 1, 30}, {Energy, 1}, {Energy, 1, 80}}, 80},
        {"the last cap wins even when it is 0", {{Energy, 1, 30}, {Energy, 1, 0}}, -1},
    };
    for (const Case& t : cases) {
        Location l(t.buffers);
        l.feature.Execute();
        EXPECT_EQ(l.energy->MaxValue().Value(), t.max) << t.name;
    }
}

TEST(EnergySystemsTest, EnergyIsPublishedEveryFrameEvenWhenUnchanged) {
    Contexts c;
    AddBuffer(c, {Energy, 3.5});
    c.location.SetLocation(true);
    LocationEntity* location = c.location.GetLocationEntity();
    const auto publisher = std::make_shared<PublishOnlyEnergy>();
    location->Add<LocationEnergyProviderComponent>(publisher);
    int energyReplaced = 0;
    const eng::Connection watch =
        location->OnComponentReplaced().Connect([&](eng::ecs::Entity&, int index, void*, void*) {
            if (index == LocationComponentsLookup::LocationEnergy) ++energyReplaced;
        });

    EnergyFromBufferCopySystem system(c);
    system.Execute();
    system.Execute();
    // Both runs call the service although the total stays 3.5; leaving out repeats is left to the
    // property behind it.
    EXPECT_EQ(publisher->energyCalls, (std::vector<float>{3.5f, 3.5f}));
    EXPECT_EQ(publisher->maxCalls, (std::vector<float>{-1, -1}));
    // Adding a component does not raise the replaced signal, so two runs give one count.
    EXPECT_EQ(energyReplaced, 1) << "added on the first run, replaced on the second";
}

TEST(EnergySystemsTest, ARootFrameSettlesSpendingMadeBeforeItAndPublishesTheRest) {
    eng::test::TestApp app;
    const auto energy = std::make_shared<EnergyProvider>();
    // A generator spending earlier in the frame than the world runs, and a spender after it.
    int earlySpend = 3;
    int lateSpend = 2;
    eng::rx::CompositeDisposable spenders;
    // Order matters: this subscription is made before the EcsContext and the next one after it,
    // which places one spender ahead of the world in the frame and the other behind it.
    eng::rx::EveryUpdate()
        .Subscribe([&](int64_t) {
            energy->Dec(-earlySpend);
            // Cleared after use, so later frames spend nothing more and the expected numbers stay
            // simple.
            earlySpend = 0;
        })
        .AddTo(spenders);
    EcsContext ecs(std::make_shared<eng::MemoryStorage>(), nullptr);
    eng::rx::EveryUpdate()
        .Subscribe([&](int64_t) {
            energy->Dec(lateSpend);
            lateSpend = 0;
        })
        .AddTo(spenders);
    Contexts& c = ecs.Contexts();
    ResourcesBufferEntity* buffer = AddBuffer(c, {Energy, 10, 20});
    c.location.SetLocation(true);
    c.location.GetLocationEntity()->Add<LocationEnergyProviderComponent>(energy);
    ecs.Initialize();

    std::vector<float> shown;
    // Subscribing delivers the current value at once, which is the leading 0 in the list checked
    // at the end.
    auto indicator = energy->Value().Subscribe([&](float value) { shown.push_back(value); });

    // The early 3 is settled in this frame, 10 to 7. The late 2 arrives after the world has run
    // and stays pending.
    app.Frame();
    EXPECT_EQ(buffer->Get<ResourcesCountComponent>().Value, 7);
    EXPECT_EQ(energy->Value().Value(), 7) << "the published energy already has the frame's spending off";
    EXPECT_EQ(energy->MaxValue().Value(), 20);
    EXPECT_EQ(energy->DecrementBuffer().Value(), 2) << "spent after the world ran: settled next frame";

    // The first of these frames takes the pending 2, 7 to 5. The second changes nothing and so
    // must not add an entry to the shown values.
    app.Frames(2);
    EXPECT_EQ(buffer->Get<ResourcesCountComponent>().Value, 5);
    EXPECT_EQ(energy->DecrementBuffer().Value(), 0);
    EXPECT_EQ(shown, (std::vector<float>{0, 7, 5})) << "the indicator hears of changes only";
}
