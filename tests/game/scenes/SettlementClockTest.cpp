// The settlement's clock on the real first location, headless: a day of the location's
// configuration passes in its real seconds, and after a restart the saved clock goes on from where
// it stopped.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/DateTime.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/location/schedule/IMainScheduleService.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr int LoadFrames = 150;
constexpr double DaySeconds = 600;             // location-1's day
constexpr double FrameInGameHours = 24.0 / 60; // a frame of 1 s, in in-game hours

eng::DateTime Clock(eng::di::Container& location) {
    return location.Resolve<IEcsContext>()
        ->Contexts()
        .location.GetLocationEntity()
        ->Get<CurrentTimeComponent>()
        .Value;
}

double HoursBetween(const eng::DateTime& from, const eng::DateTime& to) {
    return (to - from).TotalSeconds() / 3600;
}

std::unique_ptr<test::GameFixture> Launch(const std::shared_ptr<eng::MemoryStorage>& device) {
    auto game = std::make_unique<test::GameFixture>(eng::assets::AssetDatabase::DefaultContentRoot(), device);
    game->game->Start();
    game->Frames(LoadFrames);
    return game;
}

} // namespace

TEST(SettlementClockTest, ADayPassesInTheConfiguredSecondsAndTheClockGoesOnAfterARestart) {
    eng::test::LogCapture log;
    auto device = std::make_shared<eng::MemoryStorage>();
    device->SetInt(TB::PrivacyKey, 1);
    eng::DateTime saved;
    {
        auto f = Launch(device);
        eng::di::Container* location = f->LocationContainer();
        ASSERT_NE(location, nullptr);
        ASSERT_TRUE(location->Resolve<ILocationSaveHandler>()->WasLoaded().Value());
        const eng::DateTime start = Clock(*location);
        f->t.Frames(static_cast<int>(DaySeconds), 1.0);
        saved = Clock(*location);
        EXPECT_NEAR(HoursBetween(start, saved), 24.0, FrameInGameHours);
        EXPECT_EQ(location->Resolve<ILocationTimeService>()->Value().Value(), saved);
        // The day schedule follows the clock of the location.
        EXPECT_NE(location->Resolve<IMainScheduleService>()->CurrentPhaseType().Value(),
                  MainSchedulePhaseTypes::None);

        f->t.app().RaiseFocus(false); // leaving the game writes the settlement
        f->Frames(2);
        saved = Clock(*location);
    }
    auto f = Launch(device);
    eng::di::Container* location = f->LocationContainer();
    ASSERT_NE(location, nullptr);
    const double sinceSaved = HoursBetween(saved, Clock(*location));
    // Only the frames since the load have run on the saved clock (each 1/60 s, 0.04 / 60 h).
    EXPECT_GE(sinceSaved, 0);
    EXPECT_LT(sinceSaved, LoadFrames * FrameInGameHours / 60);
    EXPECT_EQ(log.Errors(), 0u);
}
