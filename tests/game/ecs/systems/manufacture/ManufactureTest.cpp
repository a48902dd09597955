// Production on a location world: processors that follow a manufacturer's work configuration, the
// cycle (inputs drawn in proportion, outputs up to the cap, the affector, the timing over frames),
// the guards that keep the stores whole, and the production rates per buffer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/ManufactureProcessSaveService.h"
#include "game/ecs/systems/manufacture/ManufactureCycleSystems.h"
#include "game/ecs/systems/manufacture/ResourceProductionCalculationSystem.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Tests brace-initialise this as {seconds, inputs, outputs}, so the order of the fields matters.
// Build copies both lists into a new configuration on each call, so manufacturers made from one
// recipe share no object.
struct Recipe {
    float seconds = 1;
    std::vector<ResourceInInfo> in;
    std::vector<ResourceOutInfo> out;

    [[nodiscard]] std::shared_ptr<const ActualResourceProcessConfig> Build() const {
        auto config = std::make_shared<ActualResourceProcessConfig>();
        config->processTime = seconds;
        config->neededResource = in;
        config->outResource = out;
        return config;
    }
};

// An empty specific key lets the input come from the buffers that hold the resource; a non-empty
// one names the single buffer it may be drawn from.
ResourceInInfo In(std::string resource, double count, std::string specific = {}) {
    ResourceInInfo in;
    in.ResourceKey = std::move(resource);
    in.ResourcesCount = count;
    // Read before the next line moves the string away, since a moved-from string has no dependable
    // content.
    in.SpecificResourceSource = !specific.empty();
    in.SpecificResourceBufferKey = std::move(specific);
    return in;
}

ResourceOutInfo Out(std::string resource, double count, std::string buffer) {
    ResourceOutInfo out;
    out.ResourceKey = std::move(resource);
    out.ResourcesCount = count;
    out.BufferKey = std::move(buffer);
    return out;
}

class ManufactureTest : public ::testing::Test {
protected:
    // The buffers of the location's configuration; their entities are made by the tests.
    void Configure(std::vector<std::string> bufferKeys) {
        auto config = std::make_shared<LocationConfig>();
        auto buffers = std::make_shared<ResourcesBufferContainer>();
        for (std::string& key : bufferKeys)
            buffers->items.push_back({std::move(key), "", false, 0, 0, ""});
        config->resourcesBufferContainer = AssetRef<ResourcesBufferContainer>(buffers);
        world.container.BindInstance(std::shared_ptr<const LocationConfig>(config));
    }

    ResourcesBufferEntity& Buffer(const std::string& key, const std::string& resource, double count,
                                  double cap = -1) {
        return AddBuffer(world, key, resource, count, cap);
    }

    ResourceManufacturerEntity& Manufacturer(const std::string& key, const Recipe& recipe, bool work = true,
                                             const std::string& building = "mill") {
        return AddManufacturer(world, key, recipe, work, building);
    }

    static ResourcesBufferEntity& AddBuffer(test::LocationWorld& into, const std::string& key,
                                            const std::string& resource, double count, double cap = -1) {
        into.Initialize();
        ResourcesBufferEntity& buffer = *into.c.resourcesBuffer.CreateEntity();
        buffer.Add<ResourcesBufferKey>(key);
        buffer.Add<ResourceKeyComponent>(resource);
        buffer.Add<ResourcesCountComponent>(count);
        // A negative cap means no cap: the component is left off instead of holding -1. A cap of 0
        // is still a real cap.
        if (cap >= 0) buffer.Add<MaxResourcesCountComponent>(cap);
        return buffer;
    }

    // Makes a visible manufacturer that waits for its start, with an affector of 1 so that a
    // recipe's amounts count in full. It has no processors yet: the next frame makes them from
    // ActualWorkConfigComponent, which is why tests run a frame before they call Processors or
    // Progress.
    static ResourceManufacturerEntity& AddManufacturer(test::LocationWorld& into, const std::string& key,
                                                       const Recipe& recipe, bool work,
                                                       const std::string& building) {
        into.Initialize();
        ResourceManufacturerEntity& m = *into.c.resourceManufacturer.CreateEntity();
        m.Add<KeyComponent>(key);
        m.Add<BuildReferenceComponent>(building);
        m.Add<ResourceProcessorLinkComponent>(std::vector<ResourceProcessorEntity*>());
        m.Add<ManufacturerCountAffector>(1.0f);
        m.Set<WaitStartComponent>(true);
        m.Set<Visible>(true);
        m.Set<WorkComponent>(work);
        m.Replace<ActualWorkConfigComponent>(recipe.Build());
        return m;
    }

    // The list is a copy, but its pointers lead to the live entities. A pointer kept over a frame
    // is good only while that processor still exists.
    static std::vector<ResourceProcessorEntity*> Processors(const ResourceManufacturerEntity& m) {
        return m.Get<ResourceProcessorLinkComponent>().Value;
    }
    static float Progress(const ResourceManufacturerEntity& m, size_t i = 0) {
        return Processors(m).at(i)->Get<ReadyFactorComponent>().Factor;
    }
    [[nodiscard]] float Rate(const std::string& buffer) const {
        return world.Buffer(buffer)->Get<ResourceProductionPerSecondComponent>().Value;
    }

    // The completion events, as the marks over the workplaces get them.
    void RecordCompletions() {
        _completions = world.completions->OnComplete().Subscribe(
            [this](const CompleteManufactureEvent& e) { completed.push_back(e); });
    }

    eng::test::LogCapture log;
    test::LocationWorld world;
    std::vector<CompleteManufactureEvent> completed;

private:
    // Declared last and so destroyed first: the subscription goes before the vector it writes to
    // and the world it listens to.
    eng::rx::Subscription _completions;
};

// ---- processors ---------------------------------------------------------------------------------

TEST_F(ManufactureTest, ProcessorsFollowTheOutputsOfTheWorkConfiguration) {
    Buffer("wood", "gr_wood", 0);
    ResourceManufacturerEntity& saw = Manufacturer("saw-1", {1, {}, {Out("gr_wood", 1, "wood")}});
    // A frame of 0 seconds runs the systems without moving time, so the processors get made while
    // the progress stays at 0.
    world.Frame(0);
    ASSERT_EQ(Processors(saw).size(), 1u);
    ResourceProcessorEntity* first = Processors(saw)[0];
    EXPECT_EQ(first->Get<KeyComponent>().Value, "saw-1");
    EXPECT_EQ(first->Get<ManufacturerSourceComponent>().ID, saw.Get<IdComponent>().Value);
    EXPECT_TRUE(first->Is<WorkComponent>());

    // The same number of outputs: the processor stays, with its state.
    saw.Replace<ActualWorkConfigComponent>(Recipe{2, {}, {Out("gr_wood", 3, "wood")}}.Build());
    world.Frame(0);
    EXPECT_EQ(Processors(saw), std::vector<ResourceProcessorEntity*>{first});
    // The configuration is used up: the frame removes the component and leaves the duration in
    // ManufactureResourcesInfoComponent. A new recipe means putting the component on again.
    EXPECT_FALSE(saw.Has<ActualWorkConfigComponent>());
    EXPECT_FLOAT_EQ(saw.Get<ManufactureResourcesInfoComponent>().ExecuteDuration, 2);

    // Two outputs: two processors under the manufacturer's key, both found through the index.
    saw.Replace<ActualWorkConfigComponent>(
        Recipe{2, {}, {Out("gr_wood", 3, "wood"), Out("gr_wood", 1, "wood")}}.Build());
    world.Frame(0);
    ASSERT_EQ(Processors(saw).size(), 2u);
    EXPECT_EQ(Processors(saw)[0], first);
    EXPECT_EQ(GetEntitiesWithKey(world.c.resourceProcessor, "saw-1").size(), 2u);

    // Renamed with the manufacturer; the work flag follows it.
    saw.Replace<KeyComponent>("saw-renamed");
    saw.Set<WorkComponent>(false);
    world.Frame(0);
    EXPECT_EQ(GetEntitiesWithKey(world.c.resourceProcessor, "saw-renamed").size(), 2u);
    for (ResourceProcessorEntity* p : Processors(saw))
        EXPECT_FALSE(p->Is<WorkComponent>());

    // Back to one output: the last processor goes.
    saw.Replace<ActualWorkConfigComponent>(Recipe{2, {}, {Out("gr_wood", 3, "wood")}}.Build());
    world.Frame(0);
    EXPECT_EQ(Processors(saw), std::vector<ResourceProcessorEntity*>{first});
    // The count over the whole context shows that the second processor was destroyed and not
    // merely dropped from the list.
    EXPECT_EQ(world.c.resourceProcessor.Count(), 1);
}

// Processors are entities of their own, tied to the manufacturer by a list and an ID. If they
// outlived it by a frame, the systems would meet processors whose source no longer exists.
TEST_F(ManufactureTest, AManufacturerFlaggedForDestructionTakesItsProcessorsInTheSameFrame) {
    Buffer("wood", "gr_wood", 0);
    ResourceManufacturerEntity& saw =
        Manufacturer("saw-1", {1, {}, {Out("gr_wood", 1, "wood"), Out("gr_wood", 2, "wood")}});
    world.Frame(0);
    ASSERT_EQ(world.c.resourceProcessor.Count(), 2);
    saw.Set<DestroyComponent>(true);
    world.Frame(0);
    EXPECT_EQ(world.c.resourceProcessor.Count(), 0);
    EXPECT_EQ(world.c.resourceManufacturer.Count(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

// ---- inputs -------------------------------------------------------------------------------------

TEST_F(ManufactureTest, InputsAreDrawnInProportionOnlyWhenTheyAllSuffice) {
    struct Case {
        const char* name;
        double needed;
        bool specific;
        // What is left in each buffer after the frame, not what was drawn from it.
        double expectA, expectB;
    };
    Buffer("food", "gr_food", 0);
    int n = 0;
    // The two buffers hold 30 + 10 = 40. Needing 20 takes 20 x 30 / 40 = 15 from a and 20 x 10 /
    // 40 = 5 from b, which leaves 15 and 5. Needing 50 exceeds 40, so neither is touched. With a
    // as the named source all 20 come from it, leaving 10 and 10.
    for (const Case& k : {Case{"enough, drawn in proportion", 20, false, 15, 5},
                          Case{"short: nothing taken", 50, false, 30, 10},
                          Case{"a specific source draws on it alone", 20, true, 10, 10}}) {
        SCOPED_TRACE(k.name);
        // Each case on a resource of its own.
        const std::string wood = "gr_wood-" + std::to_string(++n), a = wood + "-a", b = wood + "-b";
        Buffer(a, wood, 30);
        Buffer(b, wood, 10);
        ResourceManufacturerEntity& cook = Manufacturer(
            "cook-" + wood, {10, {In(wood, k.needed, k.specific ? a : "")}, {Out("gr_food", 1, "food")}});
        world.Frame(0.1f);
        EXPECT_DOUBLE_EQ(world.Count(a), k.expectA);
        EXPECT_DOUBLE_EQ(world.Count(b), k.expectB);
        EXPECT_EQ(cook.Is<WaitStartComponent>(), k.needed == 50);
    }
}

// 30 + 10 falls short of 50, so three frames change nothing. Raising wood-b to 20 gives exactly
// 50, and an equal amount is enough: the next frame starts the cycle and empties both buffers. The
// tolerance covers rounding in the shares.
TEST_F(ManufactureTest, AShortManufactureStartsInTheFirstFrameItsInputsAreThere) {
    Buffer("wood-a", "gr_wood", 30);
    Buffer("wood-b", "gr_wood", 10);
    Buffer("food", "gr_food", 0);
    ResourceManufacturerEntity& cook =
        Manufacturer("cook", {10, {In("gr_wood", 50)}, {Out("gr_food", 1, "food")}});
    world.Frames(3, 0.1f);
    EXPECT_TRUE(cook.Is<WaitStartComponent>());
    world.Buffer("wood-b")->Replace<ResourcesCountComponent>(20.0);
    world.Frame(0.1f);
    EXPECT_FALSE(cook.Is<WaitStartComponent>());
    EXPECT_NEAR(world.Count("wood-a") + world.Count("wood-b"), 0, 1e-9);
}

// The input asks for gr_wood but names the buffer stone, which holds gr_stone. The start neither
// takes the wrong resource nor falls back to the wood buffer, although its 30 would cover the 5
// needed.
TEST_F(ManufactureTest, ASpecificSourceOfAnotherResourceNeverStarts) {
    Buffer("wood", "gr_wood", 30);
    Buffer("stone", "gr_stone", 30);
    Buffer("food", "gr_food", 0);
    ResourceManufacturerEntity& cook =
        Manufacturer("cook", {1, {In("gr_wood", 5, "stone")}, {Out("gr_food", 1, "food")}});
    world.Frames(3, 0.5f);
    EXPECT_TRUE(cook.Is<WaitStartComponent>());
    EXPECT_DOUBLE_EQ(world.Count("wood"), 30);
    EXPECT_DOUBLE_EQ(world.Count("stone"), 30);
}

TEST_F(ManufactureTest, InputsAreTakenOnlyForACycleThatStarts) {
    Buffer("wood", "gr_wood", 30);
    Buffer("food", "gr_food", 50, 50);
    Buffer("fuel", "gr_fuel", 30);
    Buffer("heat", "gr_heat", 10, 10);
    // No outputs, so no processors: nothing would ever be made of what it takes.
    ResourceManufacturerEntity& idle = Manufacturer("idle", {1, {In("gr_wood", 5)}, {}});
    // Every output full: it waits with its inputs untouched.
    ResourceManufacturerEntity& cook =
        Manufacturer("cook", {1, {In("gr_wood", 5)}, {Out("gr_food", 1, "food")}});
    // Not at work: nothing taken either.
    Manufacturer("off", {1, {In("gr_wood", 5)}, {Out("gr_food", 1, "food")}}, false);
    // A furnace burns its fuel whatever its output holds.
    world.Initialize();
    world.c.building.CreateEntity()->Add<KeyComponent>("fire");
    GetEntityWithKey(world.c.building, "fire")->Set<FurnaceComponent>(true);
    ResourceManufacturerEntity& stoker =
        Manufacturer("stoker", {1, {In("gr_fuel", 5)}, {Out("gr_heat", 1, "heat")}}, true, "fire");

    // Three frames of 0.4 s make 1.2 s, enough to finish the stoker's 1 s cycle in the third frame
    // but not to deliver it. The fuel is therefore drawn once, 30 - 5 = 25; a fourth frame could
    // begin another cycle and draw again.
    world.Frames(3, 0.4f);
    // Idle, cook and off share this one buffer, so a count of 30 shows that none of the three took
    // its 5.
    EXPECT_DOUBLE_EQ(world.Count("wood"), 30);
    EXPECT_TRUE(idle.Is<WaitStartComponent>());
    EXPECT_TRUE(cook.Is<WaitStartComponent>());
    EXPECT_DOUBLE_EQ(world.Count("fuel"), 25);
    EXPECT_FALSE(stoker.Is<WaitStartComponent>());

    // Room in the food buffer: the cook starts.
    world.Buffer("food")->Replace<ResourcesCountComponent>(49.5);
    world.Frame(0.4f);
    EXPECT_FALSE(cook.Is<WaitStartComponent>());
    EXPECT_DOUBLE_EQ(world.Count("wood"), 25);
}

// ---- outputs and timing -------------------------------------------------------------------------

TEST_F(ManufactureTest, OutputsFillTheirBufferUpToTheCap) {
    RecordCompletions();
    Buffer("food", "gr_food", 95, 100);
    ResourceManufacturerEntity& cook = Manufacturer("cook", {1, {}, {Out("gr_food", 10, "food")}});
    world.Frames(2, 1);
    EXPECT_DOUBLE_EQ(world.Count("food"), 100);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].manufactureKey, "cook");
    // The event carries the amount made, 10, and not the 5 that found room.
    EXPECT_FLOAT_EQ(completed[0].count, 10);
    // Full: the next cycle waits for room.
    world.Frames(2, 1);
    EXPECT_TRUE(cook.Is<WaitStartComponent>());
    EXPECT_EQ(completed.size(), 1u);

    // A buffer that fills up during the cycle takes nothing more; the cycle is still announced.
    world.Buffer("food")->Replace<ResourcesCountComponent>(50.0);
    world.Frame(0.5f);
    EXPECT_FALSE(cook.Is<WaitStartComponent>());
    world.Buffer("food")->Replace<ResourcesCountComponent>(100.0);
    // Half of the 1 s cycle has already run, so the first of these frames finishes it and the
    // second delivers.
    world.Frames(2, 0.5f);
    EXPECT_DOUBLE_EQ(world.Count("food"), 100);
    EXPECT_EQ(completed.size(), 2u);
}

// The amount is fixed when the cycle starts: 10 x 0.5 = 5. The change back to 1.0 comes between
// start and delivery and counts only from the next cycle on, so 5 arrives and not 10.
TEST_F(ManufactureTest, TheCountAffectorAtTheStartSetsTheAmountOfTheCycle) {
    RecordCompletions();
    Buffer("food", "gr_food", 0);
    ResourceManufacturerEntity& cook = Manufacturer("cook", {1, {}, {Out("gr_food", 10, "food")}});
    cook.Replace<ManufacturerCountAffector>(0.5f);
    world.Frame(1); // starts and finishes
    cook.Replace<ManufacturerCountAffector>(1.0f);
    world.Frame(0.1f); // delivers the 0.5 cycle, starts a full one
    EXPECT_DOUBLE_EQ(world.Count("food"), 5);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FLOAT_EQ(completed[0].count, 5);
}

// With 2 s and frames of 0.5 s each frame adds 0.25. The fourth sets FinishedComponent, but the
// wood stays at 0 until the fifth, because a frame delivers and starts cycles before it advances
// the progress. The same order gives the next cycle its first 0.25 in the delivering frame.
TEST_F(ManufactureTest, ACycleFinishesWhenItsFramesAddUpToItsDurationAndDeliversInTheNext) {
    Buffer("wood", "gr_wood", 0);
    ResourceManufacturerEntity& saw = Manufacturer("saw", {2, {}, {Out("gr_wood", 10, "wood")}});
    for (int frame = 1; frame <= 3; ++frame) {
        world.Frame(0.5f);
        EXPECT_FLOAT_EQ(Progress(saw), 0.25f * static_cast<float>(frame));
    }
    world.Frame(0.5f);
    EXPECT_TRUE(Processors(saw)[0]->Is<FinishedComponent>());
    EXPECT_DOUBLE_EQ(world.Count("wood"), 0);
    world.Frame(0.5f);
    EXPECT_DOUBLE_EQ(world.Count("wood"), 10);
    // The next cycle started in that frame and already has its first quarter.
    EXPECT_FLOAT_EQ(Progress(saw), 0.25f);
}

// A duration of 0 gives no fraction to advance by, so such a cycle counts as finished at once.
// Delivery still waits for the next frame.
TEST_F(ManufactureTest, ACycleWithoutDurationFinishesInItsStartFrame) {
    Buffer("wood", "gr_wood", 0);
    ResourceManufacturerEntity& saw = Manufacturer("saw", {0, {}, {Out("gr_wood", 10, "wood")}});
    world.Frame(0.1f);
    EXPECT_TRUE(Processors(saw)[0]->Is<FinishedComponent>());
    world.Frame(0.1f);
    EXPECT_DOUBLE_EQ(world.Count("wood"), 10);
}

// Each frame at work adds 0.4 / 2 = 0.2, so three give 0.6. The five frames without work neither
// add nor reset anything, and the first one after the return goes on to 0.8.
TEST_F(ManufactureTest, AWorkerLeavingKeepsTheProgressUntilWorkResumes) {
    Buffer("wood", "gr_wood", 0);
    ResourceManufacturerEntity& saw = Manufacturer("saw", {2, {}, {Out("gr_wood", 10, "wood")}});
    world.Frames(3, 0.4f);
    EXPECT_NEAR(Progress(saw), 0.6f, 1e-6);
    saw.Set<WorkComponent>(false);
    world.Frames(5, 0.4f);
    EXPECT_NEAR(Progress(saw), 0.6f, 1e-6);
    saw.Set<WorkComponent>(true);
    world.Frame(0.4f);
    EXPECT_NEAR(Progress(saw), 0.8f, 1e-6);
}

// A factor below 1 belongs to a cycle under way and is kept, here 0.4. 1.0 and 1.5 mean a cycle
// that is over and go back to 0, or the new cycle would count as finished from its start.
TEST_F(ManufactureTest, AStartKeepsARestoredProgressAndResetsAFinishedOne) {
    Buffer("wood", "gr_wood", 0);
    for (const float saved : {0.4f, 1.0f, 1.5f}) {
        SCOPED_TRACE(saved);
        ResourceManufacturerEntity& saw =
            Manufacturer("saw-" + std::to_string(saved), {10, {}, {Out("gr_wood", 1, "wood")}}, false);
        world.Frame(0);
        Processors(saw)[0]->Replace<ReadyFactorComponent>(saved);
        // The start step is called directly on a manufacturer that is not at work, so no frame
        // adds to the factor between setting and checking it.
        StartProcessManufactureSystem::ApplyActualParamsToWorkers(saw);
        EXPECT_FLOAT_EQ(Progress(saw), saved < 1 ? saved : 0.0f);
    }
}

TEST_F(ManufactureTest, ARestoredCycleResumesWithoutTakingItsInputsAgain) {
    // The mill's worker, as the location's configuration names it, for the save.
    auto mill = std::make_shared<SimpleManufactureConfig>();
    mill->workerIds = {"saw"};
    BuildingsStateConfig building;
    building._id = "mill";
    building.manufactureConfig = AssetRef<SimpleManufactureConfig>(mill);
    auto buildings = std::make_shared<BuildingsConfig>();
    buildings->_buildings = {building};
    auto config = std::make_shared<LocationConfig>();
    config->locationState = AssetRef<BuildingsConfig>(buildings);

    const Recipe recipe{10, {In("gr_logs", 2)}, {Out("gr_wood", 1, "wood")}};
    Buffer("logs", "gr_logs", 10);
    Buffer("wood", "gr_wood", 0);
    ResourceManufacturerEntity& saw = Manufacturer("saw", recipe);
    world.Frames(4, 1.0f);
    ASSERT_NEAR(Progress(saw), 0.4f, 1e-6);
    ASSERT_DOUBLE_EQ(world.Count("logs"), 8);
    const std::string saved = ManufactureProcessSaveService(world.ecs, config).Serialize();

    // The next start: the buffers as their own save restores them, the worker not at work yet.
    test::LocationWorld restored;
    AddBuffer(restored, "logs", "gr_logs", 8);
    AddBuffer(restored, "wood", "gr_wood", 0);
    ResourceManufacturerEntity& resumed = AddManufacturer(restored, "saw", recipe, false, "mill");
    // This frame makes the processors that receive the saved progress. The manufacturer must not
    // be at work during it, or a fresh cycle would start here and take 2 logs before the progress
    // is restored.
    restored.Frame(0);
    ManufactureProcessSaveService(restored.ecs, config).Apply(saved);
    resumed.Set<WorkComponent>(true);
    // 0.4 + 6 x 0.1 = 1.0: the six frames only finish the old cycle, so the logs stay at 8 and no
    // wood arrives yet.
    for (int frame = 1; frame <= 6; ++frame) {
        restored.Frame(1.0f);
        SCOPED_TRACE(frame);
        EXPECT_DOUBLE_EQ(restored.Count("logs"), 8);
        EXPECT_DOUBLE_EQ(restored.Count("wood"), 0);
    }
    EXPECT_NEAR(Progress(resumed), 1.0f, 1e-5);
    // The resumed cycle delivers, and the next one takes its logs once.
    restored.Frame(1.0f);
    EXPECT_DOUBLE_EQ(restored.Count("wood"), 1);
    EXPECT_DOUBLE_EQ(restored.Count("logs"), 6);
    EXPECT_NEAR(Progress(resumed), 0.1f, 1e-6);
}

// ---- rates --------------------------------------------------------------------------------------

TEST_F(ManufactureTest, RatesAreTheSteadyProductionOfTheManufacturesAtWork) {
    Configure({"wood", "wood-2", "food", "missing", ""});
    Buffer("wood", "gr_wood", 0);
    Buffer("wood-2", "gr_wood", 0);
    Buffer("food", "gr_food", 0);
    ResourceManufacturerEntity& saw = Manufacturer("saw", {20, {}, {Out("gr_wood", 10, "wood")}});
    saw.Replace<ManufacturerCountAffector>(0.5f);
    Manufacturer("idle-saw", {20, {}, {Out("gr_wood", 10, "wood")}}, false);
    // There is no wood, so this cycle cannot start, yet the rates count it: they follow the work
    // flag and the recipe, not a running cycle.
    Manufacturer("kitchen", {8, {In("gr_wood", 4)}, {Out("gr_food", 2, "food")}});
    world.Frame(0.1f);
    // The saw makes 10 / 20 s x 0.5 = 0.25 wood per second and the kitchen uses 4 / 8 s = 0.5,
    // which gives -0.25. The idle saw adds nothing as it is not at work.
    EXPECT_FLOAT_EQ(Rate("wood"), 0.25f - 0.5f);
    // The kitchen's input names no buffer, so its full 0.5 counts against each wood buffer instead
    // of being split between them.
    EXPECT_FLOAT_EQ(Rate("wood-2"), -0.5f);
    EXPECT_FLOAT_EQ(Rate("food"), 0.25f);
    EXPECT_FLOAT_EQ(ResourceProductionCalculationSystem::ManufacturerRate(saw, "wood", "gr_wood"), 0.25f);
    EXPECT_EQ(log.Errors(), 0u);
}

// The rate would divide 10 by 0, so it is given as 0 and a warning is logged. Three manufacturers
// over five frames give two warnings, one for mill, which saw-1 and saw-2 share, and one for
// other-mill; a line per manufacturer and frame would give fifteen.
TEST_F(ManufactureTest, AConfigurationWithoutDurationHasRateZeroWithOneWarningPerBuilding) {
    Configure({"wood"});
    Buffer("wood", "gr_wood", 0);
    Manufacturer("saw-1", {0, {}, {Out("gr_wood", 10, "wood")}});
    Manufacturer("saw-2", {0, {}, {Out("gr_wood", 10, "wood")}});
    Manufacturer("other", {0, {}, {Out("gr_wood", 10, "wood")}}, true, "other-mill");
    world.Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(Rate("wood"), 0);
    EXPECT_EQ(log.Warnings(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "saw-1"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "other-mill"));
}

} // namespace
