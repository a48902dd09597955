/*
 * Checks three small parts of the tutorial events: the sender's play time and networks, the typed
 * reading of a payload, and the core-loaded trigger. Time comes from a clock the test sets by
 * hand, and sent events are kept as text, so nothing waits or leaves the process.
 */
#include "game/tutorials/core/events/TutorialEventSender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/services/analytics/AnalyticsConstants.h"
#include "game/tutorials/core/CoreLoadedTutorialHandler.h"
#include "game/tutorials/core/events/DictionaryPayload.h"
#include "tests/game/tutorials/core/ChainFakes.h"

using namespace game;

namespace {

class RecordingAnalytics final : public IAnalyticsService {
public:
    void Start() override {}
    void SetProperty(AnalyticsNetwork, std::string_view, eng::sdk::Value) override {}
    // Flattens networks, key and properties into one string, so a single comparison covers the
    // whole call. Absent properties read as "{}".
    void SendEvent(AnalyticsNetwork networks, std::string_view key, AnalyticsParams properties) override {
        calls.push_back(std::to_string(static_cast<int>(networks)) + " " + std::string(key) + " " +
                        (properties ? eng::sdk::ToJsonText(*properties) : "{}"));
    }
    std::vector<std::string> calls;
};

} // namespace

TEST(TutorialEventSenderTest, SendsToTheGamesNetworksAndCountsWholeSecondsFromTheStart) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    double now = 12.75;
    // The clock reads now by reference, so assigning to the variable moves the sender's time.
    TutorialEventSender sender(analytics, [&now] { return now; });
    now = 20.5;
    // Time counts from this call at 20.5, not from construction at 12.75.
    sender.MarkStarted();
    struct Case {
        double at;
        int seconds;
    };
    // Fractions are cut, not rounded: 23.4 is 2.9 seconds after the start and gives 2.
    for (const Case& c : {Case{20.5, 0}, Case{21.49, 0}, Case{23.4, 2}, Case{30.5, 10}}) {
        now = c.at;
        EXPECT_EQ(sender.TutorialTime(), c.seconds) << c.at;
    }
    // The clock still stands at 30.5 from the last case, hence the 10 in the text below.
    sender.Send("tutorial_time", sender.PlaytimeProperties());
    ASSERT_EQ(analytics->calls.size(), 1u);
    EXPECT_EQ(analytics->calls[0], std::to_string(static_cast<int>(AnalyticsConstants::ActualNetworks)) +
                                       " tutorial_time {\"time\":10}");
}

TEST(DictionaryPayloadTest, GivesAValueOnlyAsItsOwnTypeAndRefusesARepeatedKey) {
    const DictionaryPayload payload{{"step", std::string("merge")}, {"count", 3}};
    EXPECT_EQ(payload.Get<std::string>("step"), "merge");
    EXPECT_EQ(payload.Get<int>("count"), 3);
    EXPECT_EQ(payload.Get<std::string>("count"), "") << "an integer is no text";
    // A missing key gives the type's default value, as a wrong type does, so a caller cannot tell
    // the two apart.
    EXPECT_EQ(payload.Get<int>("missing"), 0);
    EXPECT_EQ(payload.Get<std::shared_ptr<BusData>>("step"), nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((DictionaryPayload{{"step", 1}, {"step", 2}}), std::invalid_argument);
}

TEST(CoreLoadedTutorialHandlerTest, TriggersCoreLoadedWhenItsContainerInitialisesIt) {
    auto service = std::make_shared<test::RecordingTutorialService>(std::make_shared<test::ChainJournal>());
    std::vector<std::string> triggers;
    // The subscription is held in a variable so that it lasts until the container has run.
    auto sub = service->OnTrigger().Subscribe([&](const std::string& key) { triggers.push_back(key); });
    eng::di::Container container(nullptr, "tutorials");
    container.BindInstance(service).As<ITutorialService>();
    container.Bind<CoreLoadedTutorialHandler>()
        .As<ICoreLoadedTutorialHandler, eng::di::IInitializable>()
        .AsSingle();
    // Building the service must not fire the trigger yet; that belongs to Initialize, which
    // reaches the handler through its IInitializable binding.
    container.CreateEagerServices();
    EXPECT_TRUE(triggers.empty());
    container.Initialize();
    EXPECT_EQ(triggers, (std::vector<std::string>{"CoreLoaded"}));
}
