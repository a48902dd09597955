/*
 * Installs the event buses, the data manager and the feature switches into one container and
 * checks that they work over the storage bound there. A number and a switch set through the
 * services are looked up in that storage directly, and after the container is disposed a further
 * switch must leave it untouched.
 */
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataMangerInstaller.h"
#include "game/foundation/events/EventBusInstaller.h"
#include "game/foundation/features/AvailableFeaturesInstaller.h"

using namespace game;

TEST(FoundationInstallersTest, BindTheApplicationServicesOverTheDeviceStorage) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    eng::di::Container container(nullptr, "project");
    // The cast binds it under the storage interface. Bound as `MemoryStorage`, it would be
    // registered under the concrete type.
    container.BindInstance(std::static_pointer_cast<eng::KeyValueStorage>(storage));
    EventBusInstaller buses;
    DataMangerInstaller data;
    AvailableFeaturesInstaller features;
    buses.InstallBindings(container);
    data.InstallBindings(container);
    features.InstallBindings(container);

    // Two resolves give the same object, so all users share one set of buses.
    EXPECT_EQ(container.Resolve<IEventBusesProvider>(), container.Resolve<IEventBusesProvider>());
    container.Resolve<IDataManager>()->SetInt("k", 3);
    EXPECT_EQ(storage->GetInt("k"), 3);
    auto switches = container.Resolve<IAvailableFeaturesService>();
    switches->AffectAvailable(FeatureType::Tasks_List, true);
    EXPECT_TRUE(container.Resolve<IAvailableFeature>()->IsAvailable(FeatureType::Tasks_List)->Value());
    EXPECT_EQ(storage->GetString(AvailableFeaturesService::Key), "[2]");

    // Disposing the container ends the switches' saving.
    container.Dispose();
    // `switches` keeps the service alive, so the call is still valid. The stored text stays as it
    // was because the saving has ended.
    switches->AffectAvailable(FeatureType::Tasks_List, false);
    EXPECT_EQ(storage->GetString(AvailableFeaturesService::Key), "[2]");
}
