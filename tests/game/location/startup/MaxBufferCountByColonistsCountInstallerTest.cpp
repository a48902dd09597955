/*
 * Checks a scene component that sets a buffer's capacity to the number of colonists linked to a
 * bed. World holds the entity world, a container bound to it and a scene; its helpers create
 * buffers and colonists and place the component, which receives the entity world by injection. The
 * tests alter entities, run a scene frame so that the component can react, and then read both
 * capacity values through Max and TooMax.
 */
#include "game/location/startup/MaxBufferCountByColonistsCountInstaller.h"
#include "game/ecs/contexts/Contexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

struct World {
    World() { container.BindInstance(ecs).As<IEcsContext>(); }

    // A capacity of 50 yields 50 and 100, so the two values differ until the component writes the
    // same number into both. With nullopt neither capacity component exists, and the component
    // under test has to add them.
    ResourcesBufferEntity* Buffer(const std::string& key, std::optional<double> capacity) {
        ResourcesBufferEntity* buffer = c.resourcesBuffer.CreateEntity();
        buffer->Add<ResourcesBufferKey>(key);
        if (capacity) {
            buffer->Add<MaxResourcesCountComponent>(*capacity);
            buffer->Add<TooMaxResourcesCountComponent>(*capacity * 2);
        }
        return buffer;
    }
    ColonistsEntity* Colonist(const char* bed) {
        ColonistsEntity* colonist = c.colonists.CreateEntity();
        if (bed) colonist->Add<LinkedBedKeyComponent>(std::string(bed));
        return colonist;
    }
    // The buffer key is filled in before Inject, so the component already has it when it receives
    // the world.
    MaxBufferCountByColonistsCountInstaller& Installer(const std::string& bufferKey) {
        auto& installer = scene.Root("Capacity").AddComponent<MaxBufferCountByColonistsCountInstaller>();
        installer.bufferKey = bufferKey;
        container.Inject(installer);
        return installer;
    }

    eng::test::SceneFixture scene;
    std::shared_ptr<EcsContext> ecs =
        std::make_shared<EcsContext>(std::make_shared<eng::MemoryStorage>(), nullptr);
    // Refers into the object held by ecs and so has to be declared after it: members are
    // initialised in declaration order.
    Contexts& c = ecs->Contexts();
    eng::di::Container container;
};

double Max(const ResourcesBufferEntity* buffer) { return buffer->Get<MaxResourcesCountComponent>().Value; }
double TooMax(const ResourcesBufferEntity* buffer) {
    return buffer->Get<TooMaxResourcesCountComponent>().Value;
}

} // namespace

TEST(MaxBufferCountByColonistsCountInstallerTest, CapacityFollowsTheColonistsThatHaveABed) {
    World w;
    ResourcesBufferEntity* housing = w.Buffer("housing", std::nullopt);
    ResourcesBufferEntity* wood = w.Buffer("wood", 50);
    w.Colonist("b1");
    w.Colonist("b2");
    // Shares b2 with the colonist before. Colonists are counted, not distinct beds, so the result
    // is 3 and not 2; the one without a bed adds nothing.
    w.Colonist("b2");
    ColonistsEntity* homeless = w.Colonist(nullptr);
    w.Installer("housing");
    w.scene.Frame();

    EXPECT_DOUBLE_EQ(Max(housing), 3);
    EXPECT_DOUBLE_EQ(TooMax(housing), 3);
    EXPECT_DOUBLE_EQ(Max(wood), 50) << "other buffers are left alone";

    homeless->Add<LinkedBedKeyComponent>(std::string("b3"));
    w.scene.Frame();
    EXPECT_DOUBLE_EQ(Max(housing), 4);
    EXPECT_DOUBLE_EQ(TooMax(housing), 4);

    homeless->Destroy();
    w.scene.Frame();
    EXPECT_DOUBLE_EQ(Max(housing), 3);
}

TEST(MaxBufferCountByColonistsCountInstallerTest, ABufferKeyNamingNoBufferChangesNothing) {
    eng::test::LogCapture log;
    World w;
    ResourcesBufferEntity* wood = w.Buffer("wood", 50);
    ResourcesBufferEntity* food = w.Buffer("food", std::nullopt);
    w.Colonist("b1");
    w.Installer("housing");
    w.scene.Frames(3);

    EXPECT_DOUBLE_EQ(Max(wood), 50);
    EXPECT_DOUBLE_EQ(TooMax(wood), 100);
    // Checked with Has because food was made without capacity components and must still lack them.
    EXPECT_FALSE(food->Has<MaxResourcesCountComponent>());
    EXPECT_EQ(log.Errors(), 0u);

    // A buffer that appears later is picked up.
    ResourcesBufferEntity* housing = w.Buffer("housing", std::nullopt);
    w.scene.Frame();
    EXPECT_DOUBLE_EQ(Max(housing), 1);
}

TEST(MaxBufferCountByColonistsCountInstallerTest, UpdatesStopWhenTheComponentIsDestroyed) {
    World w;
    ResourcesBufferEntity* housing = w.Buffer("housing", 0);
    w.Colonist("b1");
    auto& installer = w.Installer("housing");
    w.scene.Frame();
    ASSERT_DOUBLE_EQ(Max(housing), 1);

    eng::Destroy(&installer.gameObject());
    // This frame runs before the new colonist appears, so the destruction can take effect first. A
    // component still at work would raise the capacity to 2.
    w.scene.Frame();
    w.Colonist("b2");
    w.scene.Frames(2);
    EXPECT_DOUBLE_EQ(Max(housing), 1);
}

TEST(MaxBufferCountByColonistsCountInstallerTest, InjectingAgainMovesTheUpdateToTheNewWorld) {
    World w;
    // No frame runs between the two injections, so this buffer should keep its 0. An update of it
    // would show as 1, while the new world's two colonists give 2.
    ResourcesBufferEntity* oldHousing = w.Buffer("housing", 0);
    w.Colonist("b1");
    auto& installer = w.Installer("housing");

    auto next = std::make_shared<EcsContext>(std::make_shared<eng::MemoryStorage>(), nullptr);
    ResourcesBufferEntity* newHousing = next->Contexts().resourcesBuffer.CreateEntity();
    newHousing->Add<ResourcesBufferKey>(std::string("housing"));
    for (const char* bed : {"b1", "b2"})
        next->Contexts().colonists.CreateEntity()->Add<LinkedBedKeyComponent>(std::string(bed));
    eng::di::Container nextContainer;
    nextContainer.BindInstance(next).As<IEcsContext>();
    nextContainer.Inject(installer);
    w.scene.Frame();

    EXPECT_DOUBLE_EQ(Max(newHousing), 2);
    EXPECT_DOUBLE_EQ(Max(oldHousing), 0) << "the first world is no longer updated";
}
