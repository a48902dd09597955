// The day schedule following the location's clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/location/schedule/MainScheduleService.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

using P = MainSchedulePhaseTypes;

// The bounds are minutes since midnight: 480 is 08:00. The start belongs to the phase and the end
// does not, so at 08:00 a phase ending at 480 is already over.
MainSchedulePhaseConfig Phase(int start, int end, P phase) {
    MainSchedulePhaseConfig config;
    config.minuteStart = start;
    config.minuteEnd = end;
    config.phase = phase;
    return config;
}

struct Schedule {
    // The configuration is put on the location before the service is created. With onLocation
    // false the location exists but carries no schedule.
    explicit Schedule(std::vector<MainSchedulePhaseConfig> phases, bool onLocation = true) {
        auto config = std::make_shared<MainScheduleConfigSO>();
        config->phases = std::move(phases);
        LocationEntity& location = world.CreateLocation();
        if (onLocation) location.Add<MainScheduleConfigComponent>(config);
        service = std::make_shared<MainScheduleService>(world.time, world.ecs);
    }
    // Writes straight into the clock property, so no frame has to run. The date is fixed, so only
    // the time of day varies.
    void At(int hour, int minute = 0) { world.time->SetValue(eng::DateTime(2023, 1, 1, hour, minute)); }
    [[nodiscard]] P Now() const { return service->CurrentPhaseType().Value(); }

    // Declared before the service and so destroyed after it, since the service is built on this
    // world's clock and contexts.
    test::LocationWorld world;
    std::shared_ptr<MainScheduleService> service;
};

// The three phases cover the whole day. Sleep starts at 1200 and ends at 480, a start later than
// its end, and so runs across midnight.
const std::vector<MainSchedulePhaseConfig> Day = {Phase(480, 1080, P::Work), Phase(1080, 1200, P::Eat),
                                                  Phase(1200, 480, P::Sleep)};

} // namespace

TEST(MainScheduleServiceTest, ThePhaseIsTheFirstThatHoldsTheClocksWholeHour) {
    struct Case {
        int hour;
        int minute;
        P phase;
    };
    Schedule s(Day);
    // At 7:59 the whole hour gives 420, still before 480, so it is Sleep; 17:59 gives 1020 and
    // stays Work. 20:00 and 0:00 are the two sides of the phase that crosses midnight.
    for (const Case& t : {Case{7, 59, P::Sleep}, Case{8, 0, P::Work}, Case{17, 59, P::Work},
                          Case{18, 0, P::Eat}, Case{20, 0, P::Sleep}, Case{0, 0, P::Sleep}}) {
        s.At(t.hour, t.minute);
        EXPECT_EQ(s.Now(), t.phase) << t.hour << ":" << t.minute;
    }
    // Minutes within the hour are dropped: a phase from 06:30 begins at 07:00; the earlier of two
    // overlapping phases wins; a phase whose bounds are equal holds nothing.
    Schedule half({Phase(600, 600, P::Expedition), Phase(0, 390, P::Sleep), Phase(390, 450, P::Eat),
                   Phase(300, 1440, P::Work)});
    // 06:45 counts as 360. Sleep (0 to 390) and Work (300 to 1440) both hold it, and Sleep stands
    // earlier in the list. With the minutes kept it would be 405 and already Eat.
    half.At(6, 45);
    EXPECT_EQ(half.Now(), P::Sleep);
    half.At(7, 0);
    EXPECT_EQ(half.Now(), P::Eat);
    half.At(8, 0);
    EXPECT_EQ(half.Now(), P::Work);
    // 10:00 is 600, both the start and the end of Expedition. That phase comes first in the list
    // and would win if it held its own start.
    half.At(10, 0);
    EXPECT_EQ(half.Now(), P::Work);
}

TEST(MainScheduleServiceTest, TheNextPhaseStartsAtTheStartOfThePhaseAfterTheCurrentOne) {
    Schedule s(Day);
    // 9:00 is in Work, and Eat follows at 1080; 19:00 is in Eat, and Sleep follows at 1200; 23:00
    // is in Sleep, the last in the list, so the search goes round to Work at 480.
    for (const auto& [hour, next] : std::vector<std::pair<int, int>>{{9, 1080}, {19, 1200}, {23, 480}}) {
        s.At(hour);
        EXPECT_EQ(s.service->GetNextPhaseTime(), next) << hour;
    }
    // Midnight is told as the end of the day; an hour no phase holds is followed by the first phase.
    Schedule midnight({Phase(0, 480, P::Sleep), Phase(480, 1200, P::Work)});
    // 21:00 is 1260, past the end of the last phase. The answer is the first phase, whose start of
    // 0 is told as 1440. At 10:00 the current phase is the last one and leads to the same answer.
    midnight.At(21);
    EXPECT_EQ(midnight.service->GetNextPhaseTime(), 1440);
    midnight.At(10);
    EXPECT_EQ(midnight.service->GetNextPhaseTime(), 1440);
}

TEST(MainScheduleServiceTest, WatchersHearOfAChangeOfPhaseOnly) {
    Schedule s(Day);
    s.At(9);
    std::vector<P> heard;
    eng::rx::CompositeDisposable watch;
    // The subscriber hears the present phase at once, which is why Work comes first in the list
    // although nothing changes before 18:00.
    s.service->CurrentPhaseType().Subscribe([&](const P& p) { heard.push_back(p); }).AddTo(watch);
    // Six clock changes within one phase, none of which may reach the watcher.
    for (int minute = 0; minute < 60; minute += 10)
        s.At(10, minute);
    s.At(18);
    s.At(18, 30);
    EXPECT_EQ(heard, (std::vector<P>{P::Work, P::Eat}));
    // After Dispose the clock is no longer followed; the phase keeps its value.
    s.service->Dispose();
    // 23:00 would be Sleep if the service still followed the clock.
    s.At(23);
    EXPECT_EQ(s.Now(), P::Eat);
}

TEST(MainScheduleServiceTest, WithoutAScheduleThePhaseIsNoneAndThereIsNoNextPhase) {
    Schedule s(Day, false);
    s.At(9);
    EXPECT_EQ(s.Now(), P::None);
    // Here 0 stands for no next phase. It cannot be confused with a phase that starts at midnight,
    // since that one is told as 1440.
    EXPECT_EQ(s.service->GetNextPhaseTime(), 0);
}

// Here the frames of the world move the clock, through the time, day length and tick components on
// the location, instead of a value set by hand.
TEST(MainScheduleServiceTest, TheClockOfARunningLocationDrivesThePhase) {
    test::LocationWorld world;
    LocationEntity& location = world.CreateLocation();
    auto config = std::make_shared<MainScheduleConfigSO>();
    config->phases = Day;
    location.Add<MainScheduleConfigComponent>(config);
    location.Add<CurrentTimeComponent>(eng::DateTime(2023, 1, 1, 17, 0, 0));
    // A day lasts 600 real seconds, so 25 seconds make one in-game hour: 25 * 24 / 600 = 1.
    location.Add<DayDurationComponent>(600.0f);
    location.Set<TickTimeComponent>(true);
    MainScheduleService service(world.time, world.ecs);
    // One short frame takes the location's time over to the clock the service follows; 17:00 and a
    // few seconds is still Work.
    world.Frame(0.1f);
    EXPECT_EQ(service.CurrentPhaseType().Value(), P::Work);
    world.Frames(25, 1.0f); // one real second is 0.04 in-game hours: past 18:00
    EXPECT_EQ(service.CurrentPhaseType().Value(), P::Eat);
}
