/*
 * Runs the reward queue with fake popups in place and checks when an entry takes effect relative
 * to its popup. A test puts an entry or sends a give message, steps the scene frame by frame at 60
 * a second, closes popups by hand, and then looks at gems, analytics and what is left in the
 * queue. Queued entries need WasLoaded to be set first, while a give message goes ahead without
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/gui/input/TouchLocker.h"
#include "tests/game/ui/indicators/rewards/FakePopups.h"
#include "tests/game/ui/indicators/rewards/RewardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The test flips the flag while the world runs, and the next query sees it. Other fields of the
// answer keep their defaults.
class Stars final : public ILocationStarsProgress {
public:
    [[nodiscard]] NextStarData NextStarBuildingsCount() const override {
        NextStarData data;
        data.isFull = full;
        return data;
    }
    bool full = false;
};

// Member order matters: w is declared last, so the popups and stars passed to it already exist
// when it is built, and it is destroyed before the fakes it may still point to.
struct PopupWorld {
    explicit PopupWorld(std::string locationId = "location-1")
        : w(std::move(locationId), std::make_shared<eng::MemoryStorage>(), popups, stars) {
        // Filled after w is built, so a popup requested during its construction would not be
        // found. The next-location offer is looked up under DailyTaskCompleted.
        popups->popups = {{PopupType::RewardFly, &overlay},
                          {PopupType::NewStarNotifier, &star},
                          {PopupType::DailyTaskCompleted, &next}};
    }

    std::shared_ptr<test::FakePopupsController> popups = std::make_shared<test::FakePopupsController>();
    std::shared_ptr<Stars> stars = std::make_shared<Stars>();
    test::FakePopup overlay{PopupType::RewardFly}, star{PopupType::NewStarNotifier},
        next{PopupType::DailyTaskCompleted};
    test::QueueWorld w;
};

} // namespace

TEST(RewardPopupsTest, AGiveMessageIsGivenOnlyOnceItsOverlayHasHidden) {
    PopupWorld p;
    const float gems = p.w.gems->Gems().Value();
    p.w.buses->GetWritable(RewardBusData::BusKey)
        .Send(RewardBusData::GiveKey,
              std::make_shared<RewardBusData>(RewardElementDTO{"gems", "", "5"}, "task"));
    // One second of input lock plus a frame to spare, after which the overlay is up and the lock
    // is gone.
    p.w.scene.Frames(61);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    ASSERT_TRUE(p.overlay.shown);
    EXPECT_TRUE(p.overlay.immediately);
    EXPECT_TRUE(p.popups->ignoredQueue);
    ASSERT_EQ(p.overlay.rewards.size(), 1u);
    EXPECT_EQ(p.overlay.rewards[0].count, 5);
    // However long the overlay stays open, the gems are neither given nor reported.
    p.w.scene.Frames(100);
    EXPECT_FLOAT_EQ(p.w.gems->Gems().Value(), gems);
    EXPECT_TRUE(p.w.analytics->sent.empty());
    p.overlay.Close();
    p.w.scene.Frame();
    EXPECT_FLOAT_EQ(p.w.gems->Gems().Value(), gems + 5);
    EXPECT_EQ(p.w.ReportedAmounts(), (std::vector<float>{5}));
}

TEST(RewardPopupsTest, AFailedOverlayStillGivesItsQueuedRewardsWithOneErrorLine) {
    PopupWorld p;
    // An overlay that failed to show will never report hiding, so the rewards must go out without
    // waiting for that event.
    p.overlay.failShow = true;
    p.w.saveHandler->WasLoaded().SetValue(true);
    const float gems = p.w.gems->Gems().Value();
    p.w.PutReward({{"gems", "4", ""}});
    eng::test::LogCapture log;
    p.w.scene.Frames(3);
    EXPECT_FLOAT_EQ(p.w.gems->Gems().Value(), gems + 4);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(p.w.queue->ElementsQueue().empty());
}

TEST(RewardPopupsTest, AStarIsShownUntilClosedAndHoldsTheNextEntry) {
    PopupWorld p;
    p.w.saveHandler->WasLoaded().SetValue(true);
    auto item = std::make_shared<ShowStarAddQueueItem>();
    item->starIngfo.count = 2;
    p.w.Put(item);
    p.w.PutReward({{"gems", "1", ""}});
    p.w.scene.Frames(3);
    ASSERT_TRUE(p.star.shown);
    EXPECT_EQ(p.star.stars, 2);
    p.w.scene.Frames(30);
    EXPECT_FALSE(p.overlay.shown);
    // The star's own entry stays in the queue while its popup is open, so both entries are still
    // there.
    EXPECT_EQ(p.w.queue->ElementsQueue().size(), 2u);
    p.star.Close();
    p.w.scene.Frames(4);
    EXPECT_TRUE(p.overlay.shown);
    // The one left is the gem entry, which stays until its overlay has hidden.
    EXPECT_EQ(p.w.queue->ElementsQueue().size(), 1u);
}

TEST(RewardPopupsTest, TheNextLocationIsOfferedOnceTheStarBarIsFull) {
    PopupWorld p;
    p.w.saveHandler->WasLoaded().SetValue(true);
    auto item = std::make_shared<GoNextLocationQueueItem>();
    item->nextLocation = "location-2";
    p.w.Put(item);
    p.w.scene.Frames(62); // a second into the polling: input is locked
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 1);
    EXPECT_FALSE(p.next.shown);
    p.stars->full = true;
    // A poll comes every 0.2 s, or 12 frames, so 15 frames cover the next one.
    p.w.scene.Frames(15);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    ASSERT_TRUE(p.next.shown);
    EXPECT_FALSE(p.next.immediately);
    EXPECT_EQ(p.next.nextLocation, "location-2");
    p.next.Close(); // the handler ends at the start of the hiding
    p.w.scene.Frames(2);
    EXPECT_TRUE(p.w.queue->ElementsQueue().empty());
}

TEST(RewardPopupsTest, AnOfferNotShownIsSetAsideAndLaterEntriesGoOn) {
    PopupWorld p;
    p.w.saveHandler->WasLoaded().SetValue(true);
    auto item = std::make_shared<GoNextLocationQueueItem>();
    item->nextLocation = "location-2";
    const auto offer = p.w.Put(item);
    p.w.PutReward({{"gems", "1", ""}});
    // 20 polls of 12 frames make 240. The 10 extra frames let the gem entry behind the offer
    // start.
    p.w.scene.Frames(60 * 4 + 10); // 20 polls of 0.2 s
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_FALSE(p.next.shown);
    EXPECT_TRUE(p.overlay.shown);
    p.overlay.Close();
    p.stars->full = true; // not taken again before the next start
    p.w.scene.Frames(120);
    EXPECT_FALSE(p.next.shown);
    // The gem entry left after its overlay closed. The offer remains saved, and as the same
    // object.
    ASSERT_EQ(p.w.queue->ElementsQueue().size(), 1u);
    EXPECT_EQ(p.w.queue->ElementsQueue().front(), offer);
}

TEST(RewardPopupsTest, OutsideTheFirstLocationTheOfferIsDroppedWithoutLockOrPopup) {
    PopupWorld p("location-2");
    p.w.saveHandler->WasLoaded().SetValue(true);
    // Full from the start, so only the location can be the reason that no offer appears.
    p.stars->full = true;
    p.w.Put(std::make_shared<GoNextLocationQueueItem>());
    p.w.scene.Frame();
    p.w.scene.Frame();
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_TRUE(p.w.queue->ElementsQueue().empty());
    EXPECT_FALSE(p.next.shown);
}
