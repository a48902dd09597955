/*
 * Exercises the small services that a location shares: active building keys, energy, furnace
 * modes, the clock, frame time, handler lookup and the eating position. The observable ones are
 * tested alike: subscribe, change the value, then compare what the subscriber received.
 * Subscribing to a value delivers the current one at once, so the expected lists begin with the
 * value held at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/ActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/DeltaTimeProvider.h"
#include "game/foundation/contracts/EnergyProvider.h"
#include "game/foundation/contracts/FurnaceModeProvider.h"
#include "game/foundation/contracts/GetEatPositionHandler.h"
#include "game/foundation/contracts/IHandlersProvider.h"
#include "game/foundation/contracts/LocationTimeService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/TestApp.h"

using namespace game;

TEST(ActiveBuildingsGUIDProviderTest, AddingAKeyTwiceKeepsOneAndRaisesOneAddition) {
    ActiveBuildingsGUIDProvider provider;
    std::vector<std::string> added;
    // Subscribed before the first key is added, because additions are reported only as they
    // happen.
    const auto sub = provider.GUIds().ObserveAdd().Subscribe(
        [&](const eng::rx::CollectionAddEvent<BoardKey>& e) { added.push_back(e.value.BoardId()); });

    provider.AddKey("hostel-board");
    provider.AddKey("sawmill-board");
    provider.AddKey("hostel-board");

    // The third call repeats the first key, so it neither grows the list nor raises an event.
    EXPECT_EQ(provider.GUIds().Count(), 2);
    EXPECT_EQ(provider.GUIds()[0], BoardKey("hostel-board"));
    EXPECT_EQ(added, (std::vector<std::string>{"hostel-board", "sawmill-board"}));
}

TEST(EnergyProviderTest, DecAddsTheAbsoluteCostUntilReset) {
    EnergyProvider energy;
    IEnergyDecrementService& decrement = energy;
    std::vector<float> seen;
    const auto sub = decrement.DecrementBuffer().Subscribe([&](const float& v) { seen.push_back(v); });

    // The sign is ignored: -3 counts as 3, and the next call makes it 4.
    decrement.Dec(-3);
    decrement.Dec(1);
    EXPECT_FLOAT_EQ(decrement.DecrementBuffer().Value(), 4);
    decrement.ResetDec();
    // The leading 0 is the value at subscription, the last one comes from ResetDec.
    EXPECT_EQ(seen, (std::vector<float>{0, 3, 4, 0}));
}

TEST(EnergyProviderTest, DisposeCompletesTheWatchersOfTheEnergy) {
    EnergyProvider energy;
    IEnergyProvider& provider = energy;
    provider.ApplyEnergy(12);
    provider.ApplyMaxEnergy(-1);
    int completed = 0;
    std::vector<float> values;
    // Subscribed after ApplyEnergy, so 12 is the first value seen.
    const auto a =
        provider.Value().Subscribe([&](const float& v) { values.push_back(v); }, [&] { ++completed; });
    const auto b = provider.MaxValue().Subscribe([](const float&) {}, [&] { ++completed; });

    energy.Dispose();
    // Applying a value after Dispose must be harmless and reach nobody.
    provider.ApplyEnergy(5);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(values, (std::vector<float>{12})) << "nobody hears of values after Dispose";
}

TEST(FurnaceModeProviderTest, AnUnknownBuildingStartsAtNoneAndSeesLaterStates) {
    FurnaceModeProvider provider;
    // Asking for an unknown key creates its property, so a view can subscribe before the furnace
    // has reported a state.
    const auto mode = provider.Mode("fireplace");
    std::vector<FurnaceMode> seen;
    const auto sub = mode->Subscribe([&](const FurnaceMode& m) { seen.push_back(m); });

    provider.ApplyState("fireplace", FurnaceMode::Mode2);
    provider.ApplyState("other-furnace", FurnaceMode::Mode1);
    // Repeats the current mode, so it causes no further notification.
    provider.ApplyState("fireplace", FurnaceMode::Mode2);

    EXPECT_EQ(seen, (std::vector<FurnaceMode>{FurnaceMode::None, FurnaceMode::Mode2}));
    EXPECT_EQ(provider.Mode("other-furnace")->Value(), FurnaceMode::Mode1) << "ApplyState creates the key";
    // The same object is returned each time, so early subscribers and later callers share one
    // state.
    EXPECT_EQ(provider.Mode("fireplace"), mode) << "one property per key";
}

TEST(LocationTimeServiceTest, HoldsTheSmallestDateUntilSetAndSkipsEqualValues) {
    LocationTimeService service;
    ILocationTimeService& time = service;
    // Two interfaces of the same service: what is set through one is read through the other.
    ISimpleProvider<eng::DateTime>& provider = service;
    EXPECT_EQ(time.Value().Value(), eng::DateTime::MinValue());

    int notified = 0;
    const auto sub = provider.Value().Subscribe([&](const eng::DateTime&) { ++notified; });
    const eng::DateTime nine = eng::DateTime::MinValue() + eng::TimeSpan::FromHours(9);
    time.SetValue(nine);
    time.SetValue(nine);
    // One from subscribing and one from the first SetValue; the second sets an equal value and is
    // skipped.
    EXPECT_EQ(notified, 2) << "the current value, then one change";
    EXPECT_EQ(provider.Value().Value(), nine);
}

TEST(DeltaTimeProviderTest, ReadsTheFrameAndTheFixedStepOfTheRunningApp) {
    DeltaTimeProvider provider;
    const IDeltaTimeProvider& frame = provider;
    const IDeterminatedDeltaTimeProvider& fixed = provider;
    // Must run before the TestApp below exists, as it tests the case without a running App.
    EXPECT_EQ(frame.DeltaTime(), 0) << "no App: no time";

    eng::test::TestApp app;
    app.Frame(0.25);
    EXPECT_FLOAT_EQ(frame.DeltaTime(), 0.25f);
    // The fixed step comes from the app's settings and not from the 0.25 seconds of the frame.
    EXPECT_FLOAT_EQ(fixed.DeltaTime(), static_cast<float>(app.Time().fixedDeltaTime));
    // With a time scale of 0 the next frame still takes 0.25 seconds, but its scaled time is 0.
    app.app().SetTimeScale(0);
    app.Frame(0.25);
    EXPECT_EQ(frame.DeltaTime(), 0) << "paused";
}

namespace {
struct LevelHandler {
    int level = 3;
};
struct DirectionHandler {};

// Knows one handler, so a request for any other type shows the case of a missing one.
class FakeBuilding final : public IHandlersProvider {
public:
    LevelHandler level;

protected:
    // Returns an untyped pointer, so it may only be given out for the exact type asked for.
    void* FindHandler(const std::type_info& type) const override {
        return type == typeid(LevelHandler) ? const_cast<LevelHandler*>(&level) : nullptr;
    }
};
} // namespace

TEST(HandlersProviderTest, HandleCallsTheActionOnlyWithAnExistingHandler) {
    FakeBuilding building;
    int calls = 0;
    HandlersProviderExtensions::Handle<LevelHandler>(&building, [&](LevelHandler& h) { calls += h.level; });
    HandlersProviderExtensions::Handle<DirectionHandler>(&building, [&](DirectionHandler&) { ++calls; });
    HandlersProviderExtensions::Handle<LevelHandler>(nullptr, [&](LevelHandler&) { ++calls; });
    // The handler exists here but the action is empty, and an empty action must not be called.
    HandlersProviderExtensions::Handle<LevelHandler>(&building, {});
    // 3 is the level of the one handler that was reached; another call getting through would
    // change the sum.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(building.GetHandler<DirectionHandler>(), nullptr);
}

TEST(GetEatPositionHandlerTest, IsTheWorldPositionOfItsTarget) {
    eng::test::SceneFixture scene;
    eng::test::LogCapture log;
    eng::GameObject& kitchen = scene.Root("Kitchen");
    kitchen.transform().SetLocalPosition({10, 0, 0});
    eng::GameObject& spot = kitchen.CreateChild("EatSpot");
    // A local position, relative to the kitchen at (10, 0, 0).
    spot.transform().SetLocalPosition({1, 0, 2});
    auto& handler = kitchen.AddComponent<GetEatPositionHandler>();

    // Without a target the answer is the zero vector together with an error line, not a crash.
    EXPECT_EQ(handler.Position(), eng::Vector3::Zero());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "has no target"));
    handler.target = &spot;
    // The parent's offset is included: 10 + 1, 0 + 0 and 0 + 2.
    EXPECT_EQ(handler.Position(), (eng::Vector3{11, 0, 2}));
}
