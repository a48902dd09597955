/*
 * Checks how a particle handler renumbers its renderers and when a stopped effect takes its object
 * out of the scene. Systems and their renderers are attached through AddSystem before the handler
 * joins the same object. The removal tests step frames by hand and count the root objects left in
 * the active scene, so an extra root in such a test changes the expected number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

eng::ParticleSystem& AddSystem(eng::GameObject& object, int order) {
    auto& system = object.AddComponent<eng::ParticleSystem>();
    object.AddComponent<eng::ParticleSystemRenderer>().SetSortingOrder(order);
    return system;
}

} // namespace

TEST(ParticleHandlerTest, OrderRenumbersTheGroupsOfEqualOrders) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("Burst");
    AddSystem(root, 9);
    AddSystem(root.CreateChild("A"), 30);
    AddSystem(root.CreateChild("B"), 5);
    AddSystem(root.CreateChild("C"), 5);
    auto& handler = root.AddComponent<ParticleHandler>();
    // Sorted, the authored orders 9, 30, 5, 5 read 5, 5, 9, 30. Equal orders share a number and
    // the next distinct one takes the next number, whatever the gap: 5 and 5 give 100, 9 gives
    // 101, 30 gives 102.
    handler.SetOrder(100);
    std::vector<int> orders;
    for (const eng::Renderer* r : handler.Renderers())
        orders.push_back(r->SortingOrder());
    EXPECT_EQ(orders, (std::vector<int>{100, 100, 101, 102}));
    handler.SetOrder(10);
    EXPECT_EQ(handler.Renderers().back()->SortingOrder(), 12) << "the same grouping re-based";
}

TEST(ParticleHandlerTest, TheEffectGoesOnTheSecondStoppedFrameButNotWhilePaused) {
    eng::test::SceneFixture f;
    eng::GameObject& paused = f.Root("Paused");
    auto& pausedSystem = AddSystem(paused, 0);
    paused.AddComponent<ParticleHandler>().Play();
    eng::GameObject& done = f.Root("Done");
    auto& system = AddSystem(done, 0);
    system.Main().loop = false;
    system.Main().duration = 0.1f;
    system.Main().startLifetime = 0.1f;
    auto& handler = done.AddComponent<ParticleHandler>();
    handler.Play();
    f.Frame();
    // This handler was played but gets no Stop call. Its halted system must not be taken for a
    // finished one during the 20 frames below, while the other object has to go.
    pausedSystem.Pause();
    handler.Stop();
    f.Frames(20);
    EXPECT_EQ(f.scenes.ActiveScene().RootObjects().size(), 1u);
    EXPECT_EQ(f.scenes.ActiveScene().RootObjects().front(), &paused);
}

TEST(ControlableParticleHandlerTest, RemovedStopDurationAfterStopUnlessPlayedAgain) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Furnace");
    auto& system = AddSystem(object, 0);
    system.Emission().rateOverTime = eng::MinMaxCurve(25);
    auto& emission = object.AddComponent<EmissionChangeHandlers>();
    emission.affectedSystems = {&system};
    emission.onStopEmissionsCount = 2;
    auto& handler = object.AddComponent<ControlableParticleHandler>();
    handler.stopDuration = 1;
    handler.particlePropertiesChangers = {&emission};

    // Stop lowers the rate to onStopEmissionsCount instead of cutting it to zero, and the
    // countdown of stopDuration starts.
    handler.Stop();
    EXPECT_FLOAT_EQ(system.Emission().rateOverTime.constant, 2);
    f.t.Frame(0.5);
    handler.Play();
    EXPECT_FLOAT_EQ(system.Emission().rateOverTime.constant, 25) << "the authored rate came back";
    // By now 0.5 + 1.5 = 2 s have passed since the Stop, twice stopDuration, so the object would
    // be gone if Play had not called off the countdown.
    f.t.Frame(1.5);
    EXPECT_EQ(f.scenes.ActiveScene().RootObjects().size(), 1u);

    f.t.app().SetTimeScale(0);
    handler.Stop();
    f.t.Frame(5);
    EXPECT_EQ(f.scenes.ActiveScene().RootObjects().size(), 1u) << "a paused game keeps the effect";
    f.t.app().SetTimeScale(1);
    // Two steps of 0.6 s make 1.2 s, past the stopDuration of 1; the 5 s at time scale 0 counted
    // for nothing.
    f.t.Frame(0.6);
    f.t.Frame(0.6);
    f.Frame();
    EXPECT_TRUE(f.scenes.ActiveScene().RootObjects().empty());
}
