// The colony economy on the real first location, headless: the sawmill and the kitchen built, a
// worker at each, the stores supplied through the debug resource giver; after a few simulated
// minutes the sawmill has made wood and the kitchen food by what their configurations give, the
// rates say so, and after a restart of the whole game the food reads back the same.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/debug/DebugConsole.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/InputReplay.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string Kitchen = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";
constexpr int LoadFrames = 150;
constexpr double FrameSeconds = 0.5;
constexpr int WorkFrames = 360; // three simulated minutes

// What the settlement's colonists take from a buffer for their meals: every drop of its count
// while watched (production only ever raises it).
class Taken {
public:
    explicit Taken(ResourcesBufferEntity& buffer)
        : _connection(buffer.OnComponentReplaced().Connect(
              [this](eng::ecs::Entity&, int index, void* before, void* after) {
                  if (index != ResourcesBufferEntity::IndexOf<ResourcesCountComponent>) return;
                  const double from = static_cast<const ResourcesCountComponent*>(before)->Value;
                  const double to = static_cast<const ResourcesCountComponent*>(after)->Value;
                  if (to < from) amount += from - to;
              })) {}

    double amount = 0;

private:
    eng::Connection _connection;
};

class ProductionOnLocationTest : public ::testing::Test {
protected:
    ProductionOnLocationTest()
        : _dir(std::filesystem::temp_directory_path() / ("thaw-production-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_dir);
    }
    ~ProductionOnLocationTest() override { std::filesystem::remove_all(_dir); }

    std::unique_ptr<test::GameFixture> Launch() {
        auto game = std::make_unique<test::GameFixture>(eng::assets::AssetDatabase::DefaultContentRoot(),
                                                        std::make_shared<eng::SqliteStorage>(_dir));
        game->game->Start();
        return game;
    }

    static Contexts& World(test::GameFixture& f) {
        return f.LocationContainer()->Resolve<IEcsContext>()->Contexts();
    }
    static double Count(Contexts& c, const std::string& buffer) {
        return GetEntityWithResourcesBufferKey(c.resourcesBuffer, buffer)
            ->Get<ResourcesCountComponent>()
            .Value;
    }
    static float Rate(Contexts& c, const std::string& buffer) {
        const ResourcesBufferEntity* b = GetEntityWithResourcesBufferKey(c.resourcesBuffer, buffer);
        return b->Has<ResourceProductionPerSecondComponent>()
                   ? b->Get<ResourceProductionPerSecondComponent>().Value
                   : 0.0f;
    }

    // The building bought, and a colonist at work at its first workplace: the manufacturer that
    // works, as the colonists' work would make it.
    static ResourceManufacturerEntity& BuildAndStaff(Contexts& c, const std::string& building) {
        GetEntityWithKey(c.building, building)->Set<Visible>(true);
        ResourceManufacturerEntity* worker = nullptr;
        for (ResourceManufacturerEntity* m : GetEntitiesWithBuildReference(c.resourceManufacturer, building))
            if (!worker || m->Get<KeyComponent>().Value < worker->Get<KeyComponent>().Value) worker = m;
        worker->Set<WorkComponent>(true);
        return *worker;
    }

    // What the manufacturer's configuration makes in the given time, in whole cycles.
    static double Made(const ResourceManufacturerEntity& m, double seconds) {
        const auto& info = m.Get<ManufactureResourcesInfoComponent>();
        return info.OutResources->at(0).ResourcesCount * std::floor(seconds / info.ExecuteDuration);
    }

    eng::test::ScopedScreen screen{1080, 1920};
    eng::test::LogCapture log;

private:
    std::filesystem::path _dir;
};

TEST_F(ProductionOnLocationTest, TheSawmillMakesWoodAndTheKitchenFoodAndTheFoodIsThereAfterARestart) {
    double food = 0;
    {
        auto f = Launch();
        f->Frames(5);
        eng::ReplayAction tap;
        tap.at = 0.5; // once the popup has faded in and listens to its button
        tap.from.path = "PrivacyPopup/Panel/Accept";
        eng::InputReplay replay(f->t.app(), {tap});
        f->Frames(LoadFrames);
        ASSERT_NE(f->LocationContainer(), nullptr);
        Contexts& c = World(*f);

        ResourceManufacturerEntity& saw = BuildAndStaff(c, Sawmill);
        ResourceManufacturerEntity& cook = BuildAndStaff(c, Kitchen);
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Resources", "GiveWood"));
        f->t.Frames(1, FrameSeconds);
        const double wood = Count(c, "wood-buffer");
        const double foodBefore = Count(c, "food-1-buffer");
        ASSERT_TRUE(saw.Is<Visible>() && cook.Is<Visible>());
        const Taken eaten(*GetEntityWithResourcesBufferKey(c.resourcesBuffer, "food-1-buffer"));

        // The settlement's colonists come and go at these workplaces with the day's phases (and end
        // their work with it); the two stay at work here, frame after frame.
        for (int frame = 0; frame < WorkFrames; ++frame) {
            saw.Set<WorkComponent>(true);
            cook.Set<WorkComponent>(true);
            f->t.Frames(1, FrameSeconds);
        }
        const double seconds = WorkFrames * FrameSeconds;
        const double cookOut =
            cook.Get<ManufactureResourcesInfoComponent>().OutResources->at(0).ResourcesCount;
        const double woodIn = cook.Get<ManufactureResourcesInfoComponent>().InResources->at(0).ResourcesCount;
        const double cookDuration = cook.Get<ManufactureResourcesInfoComponent>().ExecuteDuration;
        food = Count(c, "food-1-buffer");
        const double cooked = food - foodBefore + eaten.amount;
        EXPECT_NEAR(cooked, Made(cook, seconds), cookOut);
        const double cycles = cooked / cookOut;
        EXPECT_NEAR(Count(c, "wood-buffer") - wood, Made(saw, seconds) - cycles * woodIn,
                    saw.Get<ManufactureResourcesInfoComponent>().OutResources->at(0).ResourcesCount + woodIn);
        EXPECT_FLOAT_EQ(Rate(c, "food-1-buffer"), static_cast<float>(cookOut / cookDuration));
        EXPECT_GT(Rate(c, "wood-buffer"), 0);

        // The player leaves: losing the focus writes the settlement, as it is at that moment (its
        // colonists work on until the game is gone).
        f->t.app().RaiseFocus(false);
        food = Count(c, "food-1-buffer");
        f->Frames(2);
    }

    // Back on the location, the food is there as soon as the save is loaded (before anybody eats).
    auto f = Launch();
    const auto loaded = [&f] {
        const auto container = f->LocationContainer();
        const auto save = container ? container->TryResolve<ILocationSaveHandler>() : nullptr;
        return save && save->WasLoaded().Value();
    };
    for (int frame = 0; frame < LoadFrames && !loaded(); ++frame)
        f->Frames(1);
    ASSERT_TRUE(loaded());
    EXPECT_DOUBLE_EQ(Count(World(*f), "food-1-buffer"), food);
    EXPECT_EQ(log.Errors(), 0u);
}

} // namespace
