// The offline rewards: the recorded last activity, the production estimate, and when the
// idle-rewards popup is offered.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/rx/Subject.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/features/AvailableFeaturesService.h"
#include "game/location/offline/OfflineRewardCalculateService.h"
#include "game/location/offline/ShowOfflineRewardsHandler.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The default start of each Session's clock. Recorded activity is written as an offset from it, so
// an absence comes out exact: a record at Noon minus 5 minutes gives 300 s. It is UTC because the
// sessions set and read their clock in UTC.
const eng::DateTime Noon(2024, 3, 1, 12, 0, 0, 0, eng::DateTimeKind::Utc);

// One object implements both interfaces, so the IPopup pointer handed out by Popups can also be
// filled with rewards. Show, Hide and FillReward act within the call and leave a trace in the
// public fields, which lets a test assert on the very next line.
class IdlePopup final : public IPopup, public IIdleRewardsPopup {
public:
    // Shares its subject with OnPopupShowed: Show raises one event that means both the start and
    // the end of showing.
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupStartShowing() const override {
        return _showing.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupShowed() const override {
        return _showing.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupStartHiding() const override {
        return _hiding.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupHidden() const override {
        return _hiding.AsObservable();
    }
    // Also fed by the hiding subject, so a subscriber sees every Hide as a click on close too.
    [[nodiscard]] eng::rx::Observable<IPopup*> OnCloseClicked() const override {
        return _hiding.AsObservable();
    }
    [[nodiscard]] PopupType GetPopupType() const override { return PopupType::OfflineReward; }
    [[nodiscard]] eng::Canvas* RootCanvas() override { return nullptr; }
    void SetEnabledCanvases(bool) override {}
    [[nodiscard]] int Order() const override { return 0; }
    void SetOrder(int) override {}
    void Initialize() override {}
    void Deinitialize() override {}
    [[nodiscard]] const std::string& SortingLayerName() const override { return _layer; }
    void SetSortingLayerName(std::string name) override { _layer = std::move(name); }
    [[nodiscard]] eng::async::Task<> Show(bool) override {
        ++shows;
        // Counter and flag change before the event goes out, so a subscriber that looks at the
        // popup already finds it shown.
        shown = true;
        _showing.OnNext(this);
        return {};
    }
    [[nodiscard]] eng::async::Task<> Hide(bool) override {
        shown = false;
        _hiding.OnNext(this);
        return {};
    }
    // Keeps a copy of each fill rather than the last one only, so a test can tell a refill of the
    // open popup (fills grows, shows does not) from a new showing.
    void FillReward(const std::map<std::string, ResourceData>& rewards) override { fills.push_back(rewards); }

    int shows = 0;
    bool shown = false;
    std::vector<std::map<std::string, ResourceData>> fills;

private:
    std::string _layer;
    eng::rx::Subject<IPopup*> _showing, _hiding;
};

// Hands out the popup at once, or holds each request until Release (a popup waiting its turn).
class Popups final : public IPopupsController {
public:
    bool TryCloseLast() override { return false; }
    [[nodiscard]] bool IsAnyPopupActive() const override { return false; }
    [[nodiscard]] eng::async::Task<IPopup*> GetPopup(PopupType type, eng::di::Container*, bool ignoreQueue,
                                                     eng::async::CancellationToken,
                                                     Accepts accepts) override {
        // Noted before the outcome is known: a request counts even when it ends in null or is held
        // back.
        requests.push_back(type);
        queued = !ignoreQueue;
        // A null result means either that the popup is switched off or that the caller's own
        // filter turned it down.
        IPopup* given = available && accepts.test(popup) ? &popup : nullptr;
        if (!hold) return eng::async::Task<IPopup*>::FromResult(given);
        // With hold set the task stays unfinished and the popup chosen above is not used; Release
        // decides the result.
        held.emplace_back();
        return held.back().GetTask();
    }
    void Release() {
        // Availability is read now, not when the request came in, so a test may change it while
        // requests wait. The waiting caller's code runs from here.
        for (auto& request : held)
            request.TrySetResult(available ? &popup : nullptr);
        // Answered requests are dropped, so a later Release concerns new requests only.
        held.clear();
    }

    IdlePopup popup;
    bool available = true;
    bool hold = false;
    bool queued = false;
    std::vector<PopupType> requests;
    std::vector<eng::async::TaskCompletionSource<IPopup*>> held;
};

// One location scene's offline rewards over a device storage that outlives it.
class Session {
public:
    // Builds the real service and handler over a manual clock and a storage that the caller may
    // share. Passing the same device to two sessions one after the other plays a restart of the
    // game, with the recorded time as the link between them. Nothing is offered yet: that needs
    // Load.
    explicit Session(std::shared_ptr<eng::MemoryStorage> device = std::make_shared<eng::MemoryStorage>(),
                     eng::DateTime now = Noon, bool featureOn = true)
        : storage(device), world(device) {
        // Set before the services exist, so none of them can pick up another start time.
        clock().SetUtcNow(now);
        data = std::make_shared<DataManager>(storage);
        features = std::make_shared<AvailableFeaturesService>(data);
        if (featureOn) features->AffectAvailable(FeatureType::OfflineReward_1, true);
        service = std::make_shared<OfflineRewardCalculateService>(saveHandler, features, world.ecs, data,
                                                                  world.scene.t.app().ClockPtr());
        handler = std::make_shared<ShowOfflineRewardsHandler>(service, saveHandler, popups, nullptr,
                                                              world.scene.t.app().ClockPtr());
        // The handler listens from here on, so Load, Pause and Resume must come after construction
        // to have an effect.
        handler->Initialize();
        world.CreateLocation();
    }
    ~Session() { Close(); }
    void Close() {
        // Makes a second call do nothing: a test can close the session itself and the destructor
        // still calls Close. The handler is disposed first because it works on the service.
        // Closing counts as leaving the location and may record the activity.
        if (!handler) return;
        handler->Dispose();
        service->Dispose();
        handler.reset();
        service.reset();
    }

    [[nodiscard]] eng::ManualClock& clock() { return world.scene.t.clock(); }
    // The check of the absence runs inside SetValue, so the offer can be asserted right after.
    // Manufacturers that should count must exist before this call.
    void Load() { saveHandler->WasLoaded().SetValue(true); }
    // Real seconds of play, in frames of 10 s.
    void Play(double seconds) {
        // Time moves in whole frames, rounded up: Play(50) runs 5 frames, Play(35) would run 4 and
        // take 40 s. The clock advances before the frame, so the frame's systems see the new time.
        for (double t = 0; t < seconds; t += 10) {
            clock().Advance(eng::TimeSpan::FromSeconds(10));
            world.Frame(10);
        }
    }
    // Moves the clock without running a frame, so nothing that works per frame can record activity
    // meanwhile. That is the difference from Play.
    void Away(eng::TimeSpan time) { clock().Advance(time); }
    void Pause() { world.scene.t.app().RaisePause(true); }
    void Resume() { world.scene.t.app().RaisePause(false); }

    // A visible manufacturer making count of key per cycle (inputs negative), with an efficiency.
    ResourceManufacturerEntity& Workplace(std::vector<std::pair<std::string, double>> resources, float cycle,
                                          std::optional<float> efficiency, bool visible = true) {
        auto in = std::make_shared<std::vector<ResourceInInfo>>();
        auto out = std::make_shared<std::vector<ResourceOutInfo>>();
        for (const auto& [key, count] : resources) {
            // The sign picks the list, and the component holds inputs as positive amounts:
            // {"gr_a", -1} becomes an input of 1. Zero goes to the outputs.
            if (count < 0) {
                ResourceInInfo input;
                input.ResourceKey = key;
                input.ResourcesCount = -count;
                in->push_back(input);
            } else {
                ResourceOutInfo output;
                output.ResourceKey = key;
                output.ResourcesCount = count;
                out->push_back(output);
            }
        }
        ResourceManufacturerEntity& manufacturer = *world.c.resourceManufacturer.CreateEntity();
        manufacturer.Add<ManufactureResourcesInfoComponent>(in, out, cycle);
        // Left out when there is none, so that the estimate uses its own fallback, 0.6 in the test
        // of the estimate below.
        if (efficiency) manufacturer.Add<WorkTimeEffectivityComponent>(*efficiency);
        manufacturer.Set<Visible>(visible);
        return manufacturer;
    }

    [[nodiscard]] eng::DateTime Stored() const {
        // MinValue stands for a device without a record, so a comparison with a real time fails
        // clearly.
        return data->GetDateTime(OfflineRewardCalculateService::LastOnlineTimeKey, eng::DateTime::MinValue());
    }
    // The seconds of production of the last fill: one unit per second of the "sec" resource.
    [[nodiscard]] std::optional<float> OfferedSeconds() const {
        // No fill at all gives nullopt, whereas a fill without "sec" gives 0. Tests rely on this
        // to tell "no offer" from "an offer of nothing".
        if (popups->popup.fills.empty()) return std::nullopt;
        const auto& fill = popups->popup.fills.back();
        const auto it = fill.find("sec");
        return it == fill.end() ? 0.0f : it->second.count;
    }

    std::shared_ptr<eng::MemoryStorage> storage;
    test::LocationWorld world;
    std::shared_ptr<DataManager> data;
    std::shared_ptr<AvailableFeaturesService> features;
    // This and the popups are created by their initializers, so they are ready when the
    // constructor body passes them to the service and the handler.
    std::shared_ptr<LocationSaveHandler> saveHandler = std::make_shared<LocationSaveHandler>();
    std::shared_ptr<Popups> popups = std::make_shared<Popups>();
    std::shared_ptr<OfflineRewardCalculateService> service;
    std::shared_ptr<ShowOfflineRewardsHandler> handler;
};

// A device whose last activity was recorded at the given time.
std::shared_ptr<eng::MemoryStorage> LastSeen(std::optional<eng::DateTime> at) {
    auto device = std::make_shared<eng::MemoryStorage>();
    // Written through a DataManager so the format is the one the session reads back. With nullopt
    // the key stays absent, which is the state of a first start.
    if (at) DataManager(device).SetDateTime(OfflineRewardCalculateService::LastOnlineTimeKey, *at, true);
    return device;
}

} // namespace

// The cases sit on the limits: 4 minutes is too short, 5 minutes is just enough, 3 hours is cut to
// 7200 s, and 31 days or no record at all brings no offer.
TEST(OfflineRewardsTest, TheAbsenceOnLoadDecidesTheOfferCappedAtTwoHours) {
    struct Case {
        std::optional<double> awayMinutes; // none: nothing ever recorded
        std::optional<float> seconds;      // none: no offer
    };
    for (const Case& c : {Case{4, std::nullopt}, Case{5, 300.0f}, Case{180, 7200.0f},
                          Case{31 * 24 * 60, std::nullopt}, Case{std::nullopt, std::nullopt}}) {
        const auto seen =
            c.awayMinutes ? std::optional(Noon - eng::TimeSpan::FromMinutes(*c.awayMinutes)) : std::nullopt;
        Session s(LastSeen(seen));
        // One unit per one-second cycle at full efficiency: the amount of "sec" offered equals the
        // seconds credited.
        s.Workplace({{"sec", 1}}, 1, 1.0f);
        s.Load();
        const std::string label = c.awayMinutes ? std::to_string(*c.awayMinutes) : "never";
        // Must stop the test on a mismatch, since the optionals are dereferenced further down.
        ASSERT_EQ(s.OfferedSeconds().has_value(), c.seconds.has_value()) << label;
        if (!c.seconds) {
            EXPECT_TRUE(s.popups->requests.empty()) << label;
            continue;
        }
        EXPECT_FLOAT_EQ(*s.OfferedSeconds(), *c.seconds) << label;
        // Comparing the whole list also proves that the popup was requested once only.
        EXPECT_EQ(s.popups->requests, std::vector<PopupType>{PopupType::OfflineReward});
        EXPECT_TRUE(s.popups->queued) << "the popup waits its turn";
        EXPECT_EQ(s.popups->popup.shows, 1);
        EXPECT_EQ(s.handler->ActualPopup(), &s.popups->popup);
    }
}

TEST(OfflineRewardsTest, NoOfferBeforeTheLoadOrWithTheFeatureOff) {
    {
        Session s(LastSeen(Noon - eng::TimeSpan::FromHours(3)));
        // Three hours away would be enough for an offer, so only the pending load holds it back
        // through both the frames and the resume.
        s.Play(30);
        s.Resume();
        EXPECT_TRUE(s.popups->requests.empty()) << "not loaded yet";
        s.Load();
        // No workplace was added in this test: the request follows from the absence, not from the
        // amount produced.
        EXPECT_EQ(s.popups->requests.size(), 1u);
    }
    Session off(LastSeen(Noon - eng::TimeSpan::FromHours(3)), Noon, false);
    off.Load();
    off.Resume();
    EXPECT_TRUE(off.popups->requests.empty());
}

TEST(OfflineRewardsTest, TheEstimateCountsVisibleManufacturersOutputsLessInputs) {
    Session s;
    s.Workplace({{"gr_wood", 2}}, 60, std::nullopt);    // 0.6 x (2 / 60 x 600)
    s.Workplace({{"gr_a", -1}, {"gr_b", 1}}, 30, 1.0f); // per 30 s: A -1, B +1
    s.Workplace({{"gr_wood", 100}}, 1, 1.0f, false);    // hidden: nothing
    s.Workplace({{"  ", 5}, {"", 5}}, 1, 1.0f);         // blank keys: skipped
    // The duration is passed in, so neither the clock nor a load plays a part here.
    const auto tenMinutes = s.service->CalculateReward(600);
    EXPECT_NEAR(tenMinutes.at("gr_wood").count, 12, 1e-4);
    const auto fiveMinutes = s.service->CalculateReward(300);
    // 300 s hold 10 cycles of 30 s, hence -10 and +10. Net consumption stays negative in the
    // estimate; it is not raised to zero.
    EXPECT_NEAR(fiveMinutes.at("gr_a").count, -10, 1e-4);
    EXPECT_NEAR(fiveMinutes.at("gr_b").count, 10, 1e-4);
    // Exactly gr_wood, gr_a and gr_b: the blank keys leave no entry behind.
    EXPECT_EQ(fiveMinutes.size(), 3u);
}

TEST(OfflineRewardsTest, TheOfferIsWholeAndNoMoreThanTheStoreTakes) {
    Session s;
    // Per 600 s: 260.4 food, 12.7 wood, 30.9 energy.
    s.Workplace({{"gr_food", 260.4}, {"gr_wood", 12.7}, {"gr_energy", 30.9}}, 600, 1.0f);
    auto store = [&](const char* key, double count, std::optional<double> capacity, double rewardCap) {
        ResourcesBufferEntity& buffer = *s.world.c.resourcesBuffer.CreateEntity();
        buffer.Add<ResourcesBufferKey>(std::string(key) + "-buffer");
        buffer.Add<ResourceKeyComponent>(key);
        buffer.Add<ResourcesCountComponent>(count);
        // Without a capacity neither limit component is added and rewardCap is ignored.
        if (capacity) {
            buffer.Add<MaxResourcesCountComponent>(*capacity);
            buffer.Add<TooMaxResourcesCountComponent>(rewardCap);
        }
    };
    // The reward cap of 100 replaces the capacity of 50: 100 - 30 = 70. Measured by the capacity,
    // only 20 would fit.
    store("gr_food", 30, 50, 100); // room for 70, up to the reward cap
    // No limit, so only the rounding shows: 12.7 becomes 12, down and not to the nearest.
    store("gr_wood", 184, std::nullopt, 0);
    // Holding 120 against 100 must give 0 and not a negative offer that would take energy away.
    store("gr_energy", 120, 100, 0); // already over its capacity: room for none
    const auto offer = s.service->CalculateReward(600);
    EXPECT_FLOAT_EQ(offer.at("gr_food").count, 70);
    EXPECT_FLOAT_EQ(offer.at("gr_wood").count, 12);
    EXPECT_FLOAT_EQ(offer.at("gr_energy").count, 0);
}

TEST(OfflineRewardsTest, ResumesOfferAgainOnlyFiveMinutesAfterTheLastOffer) {
    Session s(LastSeen(Noon - eng::TimeSpan::FromHours(3)));
    s.Workplace({{"sec", 1}}, 1, 1.0f);
    s.Load();
    ASSERT_EQ(s.popups->requests.size(), 1u);
    (void)s.popups->popup.Hide(false);
    // Hiding releases the handler's popup, so the next offer has to request it again instead of
    // refilling it.
    EXPECT_EQ(s.handler->ActualPopup(), nullptr);
    // A resume a minute later, the absence still unrecorded: the gap since the offer refuses it.
    s.Away(eng::TimeSpan::FromMinutes(1));
    // The stored time is still three hours old, so the length of the absence alone would allow
    // another offer.
    s.Resume();
    EXPECT_EQ(s.popups->requests.size(), 1u);
    // A pause records the activity; ten minutes away then bring a new offer of ten minutes.
    s.Pause();
    // The pause recorded 12:01 and the resume comes at 12:11: the absence is 600 s and the gap
    // since the offer is 11 minutes, so both conditions hold.
    s.Away(eng::TimeSpan::FromMinutes(10));
    s.Resume();
    EXPECT_EQ(s.popups->requests.size(), 2u);
    EXPECT_NEAR(*s.OfferedSeconds(), 600, 1e-2);
}

TEST(OfflineRewardsTest, AnOfferWaitingInThePopupQueueIsNotJoinedByASecond) {
    eng::test::LogCapture log;
    Session s(LastSeen(Noon - eng::TimeSpan::FromHours(3)));
    s.Workplace({{"sec", 1}}, 1, 1.0f);
    // Must be set before Load, because the request is made during it.
    s.popups->hold = true;
    s.Load();
    // Three hours away are logged as 120 minutes: the message carries the capped time.
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Offline reward offered for 120 minutes"));
    s.Away(eng::TimeSpan::FromMinutes(7));
    // Seven and then fourteen minutes after the offer, the five-minute gap has passed. Only the
    // request still waiting can refuse these resumes.
    s.Resume();
    s.Away(eng::TimeSpan::FromMinutes(7));
    s.Resume();
    EXPECT_EQ(s.popups->requests.size(), 1u) << "one offer at a time";
    // Answering the request lets the handler fill and show the popup, once, although two resumes
    // came in between.
    s.popups->Release();
    EXPECT_EQ(s.popups->popup.shows, 1);
    ASSERT_EQ(s.popups->popup.fills.size(), 1u);
    EXPECT_FLOAT_EQ(*s.OfferedSeconds(), 7200);
    // Once shown, a later offer fills the open popup again instead of opening another.
    s.Away(eng::TimeSpan::FromMinutes(6));
    s.Resume();
    EXPECT_EQ(s.popups->requests.size(), 1u);
    EXPECT_EQ(s.popups->popup.fills.size(), 2u);
    EXPECT_EQ(s.popups->popup.shows, 1);
}

TEST(OfflineRewardsTest, WithoutThePopupTheOfferIsLoggedAndNothingIsLeftWaiting) {
    eng::test::LogCapture log;
    Session s(LastSeen(Noon - eng::TimeSpan::FromMinutes(45)));
    // The request is answered at once with null, so the handler gets no popup to fill or show.
    s.popups->available = false;
    s.Load();
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Offline reward offered for 45 minutes"));
    EXPECT_EQ(s.handler->ActualPopup(), nullptr);
    // Not stuck: a later offer asks again.
    s.Pause();
    // Six minutes from the recorded pause pass the five-minute minimum. A request still regarded
    // as pending would keep the count at 1.
    s.Away(eng::TimeSpan::FromMinutes(6));
    s.Resume();
    EXPECT_EQ(s.popups->requests.size(), 2u);
}

TEST(OfflineRewardsTest, ActivityIsRecordedEveryMinuteOfPlayButOnlyAfterTheLoadCheck) {
    auto device = LastSeen(Noon - eng::TimeSpan::FromHours(3));
    Session s(device);
    s.Workplace({{"sec", 1}}, 1, 1.0f);
    // Five minutes of frames and a pause would each record the activity after a load. Doing so
    // earlier would overwrite the old time and lose the three hours.
    s.Play(300);
    s.Pause();
    EXPECT_EQ(s.Stored(), Noon - eng::TimeSpan::FromHours(3)) << "nothing before the load";
    s.Load();
    EXPECT_FLOAT_EQ(*s.OfferedSeconds(), 7200) << "the whole absence is offered";
    const eng::DateTime loaded = s.clock().UtcNow();
    // Five frames of 10 s stay short of the minute; the sixth, in the next Play, completes it.
    s.Play(50);
    EXPECT_EQ(s.Stored(), Noon - eng::TimeSpan::FromHours(3))
        << "the first record comes a minute after the load";
    s.Play(10);
    EXPECT_EQ(s.Stored(), loaded + eng::TimeSpan::FromSeconds(60));
    s.Play(540);
    // The record may trail the clock by up to one interval, so the bound is 60 s and not equality.
    EXPECT_GE(s.Stored(), s.clock().UtcNow() - eng::TimeSpan::FromSeconds(60));
}

TEST(OfflineRewardsTest, AStartAfterACrashOffersOnlyTheTimeSinceTheLastRecord) {
    auto device = LastSeen(Noon - eng::TimeSpan::FromHours(3));
    eng::DateTime crashed;
    {
        Session s(device);
        // Needed before playing, since no activity is recorded until the load check has run.
        s.Load();
        s.Play(30 * 60);
        crashed = s.clock().UtcNow();
        // Killed: nothing that was not flushed stays, and no disposal records anything.
        device->SimulateCrash();
        // The old session closes at the end of this block and may still write to its own storage.
        // Copying the one surviving value to a new storage keeps that write out of the next start.
        auto survivor = std::make_shared<eng::MemoryStorage>();
        survivor->SetString(OfflineRewardCalculateService::LastOnlineTimeKey,
                            device->GetString(OfflineRewardCalculateService::LastOnlineTimeKey));
        device = survivor;
    }
    // Ten minutes are added to the moment of the crash. The last record can be up to 60 s older,
    // which gives the range of 600 to 660 s checked below.
    Session next(device, crashed + eng::TimeSpan::FromMinutes(10));
    next.Workplace({{"sec", 1}}, 1, 1.0f);
    next.Load();
    ASSERT_TRUE(next.OfferedSeconds());
    EXPECT_GE(*next.OfferedSeconds(), 600);
    EXPECT_LE(*next.OfferedSeconds(), 660);
}

TEST(OfflineRewardsTest, AClockSetBackMovesNothingAndOffersNothing) {
    // The record equals the start time, so the load finds an absence of zero and offers nothing.
    Session s(LastSeen(Noon));
    s.Load();
    s.clock().SetUtcNow(Noon - eng::TimeSpan::FromHours(1));
    // The pause and the minutes played after it would each write a time near 11:00. Accepting one
    // would later turn the hour up to Noon into a false absence.
    s.Pause();
    s.Play(120);
    EXPECT_EQ(s.Stored(), Noon);
    // At 11:02 with a record of 12:00 the difference is negative and is reported as 0.
    EXPECT_EQ(s.service->CalculateOfflineTime(s.clock().UtcNow()), 0);
    s.Resume();
    EXPECT_TRUE(s.popups->requests.empty());
    // Leaving the location records the activity, forward only.
    s.clock().SetUtcNow(Noon + eng::TimeSpan::FromMinutes(2));
    // Disposal writes 12:02, which is accepted because it is later than the stored 12:00. The data
    // manager outlives Close, so the value can still be read.
    s.Close();
    EXPECT_EQ(s.Stored(), Noon + eng::TimeSpan::FromMinutes(2));
}
