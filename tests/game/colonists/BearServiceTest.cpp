// The bear's energy gifts: read from the device's storage, refilled after a whole day, spent and
// written at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/json/Serializer.h"
#include "engine/storage/MemoryStorage.h"
#include "game/colonists/bear/BearService.h"
#include "game/foundation/data/DataManager.h"

using namespace game;

namespace {

// One device whose storage and clock outlive the services started on it. Calling Start again acts
// as a restart of the game: the new service knows only what the earlier one wrote.
struct Device {
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<eng::ManualClock> clock =
        std::make_shared<eng::ManualClock>(eng::DateTime(2026, 3, 1, 8, 0, 0, 0, eng::DateTimeKind::Utc));
    [[nodiscard]] std::unique_ptr<BearService> Start() const {
        return std::make_unique<BearService>(data, clock);
    }
};

} // namespace

TEST(BearService, AFirstStartHasThreeGiftsAndWritesNothing) {
    Device device;
    const auto bear = device.Start();
    EXPECT_EQ(bear->AvailableEnergy(), 3);
    // The full three gifts come from the absence of an entry; only spending creates one.
    EXPECT_FALSE(device.storage->HasKey(BearService::ModelKey));
}

TEST(BearService, SpendingWritesAtOnceAndAWholeDayLaterARestartRefills) {
    struct Case {
        eng::TimeSpan later;
        int energy;
    };
    // The time counts from the last gift, not the first. In the first case 23 h 59 min have passed
    // since the second gift but 24 h 9 min since the first, and nothing is refilled. Exactly 24 h
    // is enough, five days give no more than three, and a negative span refills nothing.
    const std::vector<Case> cases = {
        {eng::TimeSpan::FromMinutes(23 * 60 + 59), 1},
        {eng::TimeSpan::FromHours(24), 3},
        {eng::TimeSpan::FromDays(5), 3},
        {eng::TimeSpan::FromHours(-30), 1}, // the device clock set back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later.TotalMinutes());
        Device device;
        {
            // The service lives only in this block, so the refill is worked out by a new start
            // from the stored record and not by a running service.
            const auto bear = device.Start();
            bear->IncreaseAvailableEnergy(-1);
            device.clock->Advance(eng::TimeSpan::FromMinutes(10));
            bear->IncreaseAvailableEnergy(-1);
            ASSERT_TRUE(device.storage->HasKey(BearService::ModelKey));
        }
        const auto saved = device.data->GetObject<BearServiceModel>(BearService::ModelKey);
        EXPECT_EQ(saved.AvailableEnergy, 1);
        EXPECT_EQ(saved.LastAccessDate, device.clock->UtcNow()) << "the time of the last gift";
        device.clock->Advance(c.later);
        EXPECT_EQ(device.Start()->AvailableEnergy(), c.energy);
    }
}

TEST(BearService, TheEntryIsTheRecordAsJsonWithTheDateInUniversalTime) {
    Device device;
    // No entry exists yet, so the count starts at 3 and the record holds 2. The comparison is on
    // the whole text, which pins the field names, their order and the date format that saved games
    // rely on.
    device.Start()->IncreaseAvailableEnergy(-1);
    EXPECT_EQ(device.storage->GetString(BearService::ModelKey, ""),
              R"({"LastAccessDate":"2026-03-01T08:00:00Z","AvailableEnergy":2})");
}

TEST(BearService, TapsPassThroughUntilDisposed) {
    Device device;
    const auto bear = device.Start();
    int taps = 0;
    auto subscription = bear->OnBearClicked().Subscribe([&taps](const eng::rx::Unit&) { ++taps; });
    bear->Interact({});
    bear->Interact({});
    bear->Dispose();
    // A tap after disposal must be harmless and reach no observer, so the count stays at 2.
    bear->Interact({});
    EXPECT_EQ(taps, 2);
}
