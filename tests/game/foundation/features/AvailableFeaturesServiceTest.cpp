/*
 * Checks that the service keeps the set of features that are on, saves it as one JSON list of
 * numbers, and tells watchers about changes. Flush counts show when it really writes, and a second
 * service over the same storage plays the part of a restart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/features/AvailableFeaturesService.h"

using namespace game;

namespace {

struct Fixture {
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
};

} // namespace

TEST(AvailableFeaturesServiceTest, AFreshInstallHasEverythingOffAndWritesNothing) {
    Fixture f;
    AvailableFeaturesService service(f.data);
    EXPECT_FALSE(service.IsAvailable(FeatureType::Tasks_List)->Value());
    // Switching off what is already off does not change the set, so neither a key nor a flush may
    // result.
    service.AffectAvailable(FeatureType::QuestHelper, false);
    EXPECT_FALSE(f.storage->HasKey(AvailableFeaturesService::Key));
    EXPECT_EQ(f.storage->FlushCount(), 0u);
}

TEST(AvailableFeaturesServiceTest, ChangesAreSavedAtOnceAndOnlyWhenTheSetChanges) {
    Fixture f;
    AvailableFeaturesService service(f.data);
    service.AffectAvailable(FeatureType::Settings, true);
    // Features are saved by enum number, Settings as 0 and Orders_MainScreen as 5. Renumbering the
    // enum would change what existing saves mean.
    EXPECT_EQ(f.storage->GetString(AvailableFeaturesService::Key), "[0]");
    EXPECT_EQ(f.storage->FlushCount(), 1u);
    service.AffectAvailable(FeatureType::Settings, true);
    EXPECT_EQ(f.storage->FlushCount(), 1u);
    service.AffectAvailable(FeatureType::Orders_MainScreen, true);
    EXPECT_EQ(f.storage->GetString(AvailableFeaturesService::Key), "[0,5]");
    service.AffectAvailable(FeatureType::Settings, false);
    service.AffectAvailable(FeatureType::Orders_MainScreen, false);
    // An emptied set is saved as an empty list; the key stays.
    EXPECT_EQ(f.storage->GetString(AvailableFeaturesService::Key), "[]");
}

TEST(AvailableFeaturesServiceTest, SavedFeaturesAreOnAfterARestartAndWatchersHearChanges) {
    Fixture f;
    {
        AvailableFeaturesService first(f.data);
        first.AffectAvailable(FeatureType::Expedition_MainScreen, true);
    }
    f.storage->SimulateCrash(); // only what was flushed survives
    AvailableFeaturesService service(f.data);
    std::vector<bool> seen;
    auto sub = service.IsAvailable(FeatureType::Expedition_MainScreen)->Subscribe([&](bool v) {
        seen.push_back(v);
    });
    service.AffectAvailable(FeatureType::Expedition_MainScreen, false);
    // The leading true is the current value, delivered on subscribing; it also shows that the
    // saved feature was loaded.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    service.Dispose();
    // After Dispose a change is ignored, so the list saved by the switch to false stays.
    service.AffectAvailable(FeatureType::Expedition_MainScreen, true);
    EXPECT_EQ(f.storage->GetString(AvailableFeaturesService::Key), "[]");
}
