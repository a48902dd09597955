// The location's stars from its collected quests, and the location's analytics.
#include <gtest/gtest.h>

#include "engine/sdk/SdkCallSink.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/location/analytics/LocationAnalyticsService.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "tests/game/location/quests/QuestWorld.h"

using namespace game;
using game::test::Entry;
using game::test::QuestWorld;

namespace {

// The ids run from q1 to qn and the quests are otherwise alike, so a test can name a quest by its
// number.
std::vector<QuestSerializableModel> Quests(int n) {
    std::vector<QuestSerializableModel> entries;
    for (int i = 1; i <= n; ++i)
        entries.push_back(Entry("q" + std::to_string(i), "SendExpedition", "1"));
    return entries;
}

// The quests with the stars listener of the scene on [3, 6, 10].
struct Stars {
    // The quest service must exist before the listener is constructed: w.service is null until
    // Service() has run, and Construct takes it as an argument.
    explicit Stars(int quests,
                   std::shared_ptr<eng::MemoryStorage> device = std::make_shared<eng::MemoryStorage>())
        : w(Quests(quests), std::move(device)) {
        auto location = std::make_shared<LocationConfig>();
        location->locationId = QuestWorld::LocationId;
        location->stars = {3, 6, 10};
        w.Service();
        listener = &w.world.scene.Root("Stars").AddComponent<StarsEcsApplyListener>();
        listener->Construct(w.world.ecs, location, w.service, w.queue, w.saveHandler);
    }
    // Both ends are included, so Collect(6, 6) collects one quest. The quests are collected one
    // after another, which lets a star be noticed at the exact quest that earns it.
    void Collect(int from, int to) {
        for (int i = from; i <= to; ++i)
            w.service->CollectReward("q" + std::to_string(i));
    }
    // The queue may hold notices of other kinds, so the entries are picked by type and keep their
    // order. The result is the star number told by each notice.
    [[nodiscard]] std::vector<int> Announced() const {
        std::vector<int> stars;
        for (const auto& entry : w.queue->entries)
            if (const auto* star = dynamic_cast<const ShowStarAddQueueItem*>(entry->data.get()))
                stars.push_back(star->starIngfo.count);
        return stars;
    }

    QuestWorld w;
    // The component belongs to the scene inside w; this pointer does not own it and is good only
    // while w lives.
    StarsEcsApplyListener* listener = nullptr;
};

// What the analytics service was told, as "kind name value-or-params".
class RecordingAnalytics final : public IAnalyticsService {
public:
    void Start() override {}
    void SetProperty(AnalyticsNetwork networks, std::string_view key, eng::sdk::Value value) override {
        masks.push_back(static_cast<int>(networks));
        calls.push_back("property " + std::string(key) + " " + eng::sdk::TextForm(value));
    }
    void SendEvent(AnalyticsNetwork networks, std::string_view key, AnalyticsParams properties) override {
        // The mask is stored beside the text, so masks and calls have the same length and the same
        // order.
        masks.push_back(static_cast<int>(networks));
        // An event without parameters is written with empty braces, so its text has the same shape
        // as one with parameters.
        calls.push_back("event " + std::string(key) + " " +
                        (properties ? eng::sdk::ToJsonText(*properties) : "{}"));
    }
    std::vector<std::string> calls;
    std::vector<int> masks;
};

} // namespace

TEST(StarsListenerTest, StarsFollowCollectedQuestsAndEachNewStarIsAnnouncedOnce) {
    Stars s(12);
    s.w.Load();
    EXPECT_EQ(s.listener->MaxStars().Value(), 3);
    struct Step {
        int collectTo;
        int stars;
    };
    int from = 1;
    // With the thresholds 3, 6 and 10, two quests give no star, three give the first, nine are
    // past 6 but short of 10 and give two, and ten give the third. Twelve show that the count
    // stays at the last star.
    for (const Step& step : {Step{2, 0}, Step{3, 1}, Step{9, 2}, Step{10, 3}, Step{12, 3}}) {
        s.Collect(from, step.collectTo);
        // The next step begins after the last quest collected, so no quest is collected twice.
        from = step.collectTo + 1;
        EXPECT_EQ(s.listener->CurrentStars().Value(), step.stars) << step.collectTo << " collected";
        // The upgrade factor is the plain number of collected quests, here 2, 3, 9, 10 and 12, and
        // goes on growing after the last star.
        EXPECT_EQ(s.listener->UpgradeFactor().Value(), static_cast<float>(step.collectTo));
    }
    // Twelve quests were collected but three notices queued: quests between two thresholds, and
    // those after the last one, announce nothing.
    EXPECT_EQ(s.Announced(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(s.listener->IsLoaded().Value());
}

TEST(StarsListenerTest, AfterARestartTheStarsHeldReadAtOnceAndNothingIsQueued) {
    auto device = std::make_shared<eng::MemoryStorage>();
    for (int i = 1; i <= 5; ++i) {
        // The saved state is written before the world is built. Both keys end in the location id
        // followed directly by the quest id, as in location-1q1, so they must match
        // QuestWorld::LocationId and the ids made by Quests.
        device->SetFloat("location-1q" + std::to_string(i), 1);
        device->SetInt("Rewardlocation-1q" + std::to_string(i), 1);
    }
    Stars s(8, device);
    // Five collected quests lie between the thresholds 3 and 6, which makes one star. It is read
    // when the listener is constructed, without waiting for the load.
    EXPECT_EQ(s.listener->CurrentStars().Value(), 1) << "before the load already";
    EXPECT_EQ(s.listener->UpgradeFactor().Value(), 5);
    s.w.Load();
    // The star was held before this start, so the load must not announce it again.
    EXPECT_TRUE(s.Announced().empty());
    s.Collect(6, 6);
    // The sixth quest reaches the second threshold. Only star 2 is told; star 1 stays silent
    // although this run never announced it.
    EXPECT_EQ(s.Announced(), std::vector<int>{2});
}

TEST(StarsListenerTest, TheProgressTowardTheNextStarFollowsTheBuildingLevels) {
    Stars s(1);
    struct Case {
        int sum;
        int currentStar;
        float factor;
        bool full;
    };
    // The thresholds are 3, 6 and 10. A sum of 7 lies between 6 and 10: index 2, and (7 - 6) / (10
    // - 6) = 0.25. A sum of 3 has just reached the first: index 1 and a share of 0. Below the
    // first threshold the index is -1, but the share still counts from zero, 1 / 3. A sum of 12 is
    // past the end: the last index, a share of 1, and full.
    for (const Case& c : {Case{7, 2, 0.25f, false}, Case{1, -1, 1.0f / 3, false}, Case{12, 2, 1, true},
                          Case{3, 1, 0, false}}) {
        // The sum is put on the location entity directly, so the case needs no buildings of its
        // own.
        s.w.world.Location()->Replace<SumOfCurrentBuildingLevels>(c.sum);
        const NextStarData data = s.listener->NextStarBuildingsCount();
        EXPECT_EQ(data.currentStar, c.currentStar) << c.sum;
        EXPECT_FLOAT_EQ(data.actualFactor, c.factor) << c.sum;
        EXPECT_EQ(data.isFull, c.full) << c.sum;
        EXPECT_EQ(data.totalStars, 3);
        // The marks on the whole bar are the thresholds divided by the last one: 3/10, 6/10 and
        // 10/10. They do not depend on the sum.
        EXPECT_EQ(data.factors, (std::vector<float>{0.3f, 0.6f, 1.0f}));
    }
}

TEST(LocationAnalyticsTest, NothingButTheLocationBeforeTheLoadThenLevelsAndEnergy) {
    Stars s(4);
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto energy = std::make_shared<EnergyProvider>();
    // Starts above zero, so that the drop to 0 before the load is a real change.
    energy->ApplyEnergy(3);
    auto& c = s.w.world.container;
    c.BindInstance(std::shared_ptr<IAnalyticsService>(analytics)).As<IAnalyticsService>();
    c.BindInstance(std::shared_ptr<IEnergyProvider>(energy)).As<IEnergyProvider>();
    c.BindInstance(std::shared_ptr<ILocationSaveHandler>(s.w.saveHandler)).As<ILocationSaveHandler>();
    // The scene owns the listener, so the shared pointer gets a deleter that does nothing; the
    // usual one would destroy the component a second time.
    c.BindInstance(std::shared_ptr<ILocationStarsCalculateHandler>(s.listener, [](auto*) {
     })).As<ILocationStarsCalculateHandler>();
    auto location = std::make_shared<LocationConfig>();
    location->locationId = "Location-1";
    c.BindInstance(std::shared_ptr<const LocationConfig>(location));
    LocationAnalyticsService service(analytics, &c);
    // The location is told as soon as the service is constructed, before any load. The id keeps
    // its capital letter, as the expected events below also show.
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"property location Location-1"});

    // Only the two handlers that need no task facade here; the task handler is tested on the game.
    LocationLevelHandler level(analytics, s.w.saveHandler,
                               std::shared_ptr<ILocationStarsCalculateHandler>(s.listener, [](auto*) {}));
    OutOfEnergyHandler out(analytics, s.w.saveHandler, location, energy);
    // Neither this drop nor the energy still being 0 at the load produces an event later; just the
    // two drops after the load are counted.
    energy->ApplyEnergy(0);
    EXPECT_EQ(analytics->calls.size(), 1u) << "nothing before the load";
    s.w.Load();
    // An event belongs to the fall from some energy to none: 3 to 0 and 2 to 0 give one each,
    // while the second 0 in a row gives nothing.
    for (const float value : {3.0f, 0.0f, 0.0f, 2.0f, 0.0f})
        energy->ApplyEnergy(value);
    // Three quests reach the first threshold, so the level goes from the 0 told at the load to 1,
    // with nothing told for the first two.
    s.Collect(1, 3);
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"property location Location-1", "property location_level 0",
                                        "event out_of_energy {\"location\":\"Location-1\"}",
                                        "event out_of_energy {\"location\":\"Location-1\"}",
                                        "property location_level 1"}));
    // Properties and events must go out with one and the same network mask.
    for (const int mask : analytics->masks)
        EXPECT_EQ(mask, 444);
    level.Dispose();
    out.Dispose();
}

TEST(LocationAnalyticsTest, AnEmptyGeneratorNamesItsBuildingInLowerCase) {
    Stars s(1);
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto location = std::make_shared<LocationConfig>();
    location->locationId = "location-1";
    // The event is sent with a board key, while the analytics names a building. The board
    // component on this entity is what connects the two, and its title and level supply the
    // values.
    BuildingEntity& saws = s.w.Building("saws", 2, true);
    saws.Add<BoardKeyComponent>("board-a");
    saws.Add<TitleComponent>("Sawmill_BIG");
    ProducerIsEmptyHandler empty(analytics, s.w.saveHandler, s.w.world.ecs, location, s.w.world.eventBuses);
    s.w.world.eventBuses->DefaultWritable().Send(ProducerIsEmptyHandler::BoardCantBeGenerated,
                                                 std::string("board-a"));
    // The message sent before the load is dropped, not kept: the single event at the end comes
    // from the one sent after it.
    EXPECT_TRUE(analytics->calls.empty()) << "not loaded";
    s.w.Load();
    s.w.world.eventBuses->DefaultWritable().Send(ProducerIsEmptyHandler::BoardCantBeGenerated,
                                                 std::string("board-a"));
    // No building has this board, so the message must add nothing to the calls.
    s.w.world.eventBuses->DefaultWritable().Send(ProducerIsEmptyHandler::BoardCantBeGenerated,
                                                 std::string("none"));
    // The building is named by its title in lower case, not by its key "saws".
    EXPECT_EQ(
        analytics->calls,
        std::vector<std::string>{
            R"(event producer_isempty {"location":"location-1","building":"sawmill_big","building_level":2})"});
    EXPECT_EQ(ToLowerAscii("Quest_ID-İ"), "quest_id-İ") << "only ASCII letters change";
    empty.Dispose();
}
