#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/JsonLinesSdkCallSink.h"
#include "engine/sdk/StandInSdks.h"

using namespace eng::sdk;

namespace {

// The sink must be declared before the SDKs, since members are initialised in order and the SDKs
// are built from it. The test keeps its own pointer to read back what they record.
struct StandInSdksTest : ::testing::Test {
    std::shared_ptr<MemorySdkCallSink> sink = std::make_shared<MemorySdkCallSink>();
    StandInSdks sdks{sink};
};

// Puts a different prefix before each callback's text, so one list shows which callback ran, with
// what, and in which order.
class Receiver final : public IConversionDataReceiver {
public:
    void OnConversionDataSuccess(std::string_view d) override { got.push_back("success " + std::string(d)); }
    void OnConversionDataFail(std::string_view e) override { got.push_back("fail " + std::string(e)); }
    void OnAppOpenAttribution(std::string_view d) override { got.push_back("open " + std::string(d)); }
    void OnAppOpenAttributionFailure(std::string_view e) override {
        got.push_back("openFail " + std::string(e));
    }
    void DidFinishValidateReceipt(std::string_view r) override { got.push_back("receipt " + std::string(r)); }
    void DidFinishValidateReceiptWithError(std::string_view e) override {
        got.push_back("receiptFail " + std::string(e));
    }
    std::vector<std::string> got;
};

} // namespace

TEST_F(StandInSdksTest, RecordEachCallWithItsNetworkInOrder) {
    sdks.productAnalytics->SetUserPropertyInt("level", 3);
    sdks.metrics->ReportEvent("reward", R"({"count":2})");
    sdks.productAnalytics->LogEvent("application_launch", {});
    sdks.crashAnalytics->LogEvent("playtime", {{"session", int64_t{1}}, {"time", std::string("1m")}});

    // A trace entry is the call and its name joined by a space. Filtering by network leaves out
    // the metrics and crash calls made in between, while Calls() still holds all four.
    EXPECT_EQ(sink->Trace(StandInNetwork::ProductAnalytics),
              (std::vector<std::string>{"SetUserPropertyInt level", "LogEvent application_launch"}));
    ASSERT_EQ(sink->Calls().size(), 4u);
    EXPECT_EQ(sink->Calls()[1].network, "metrics");
    // The metrics event's JSON comes back as the parameters it encodes.
    EXPECT_EQ(sink->Calls()[1].params, (ValueMap{{"count", int64_t{2}}}));
    EXPECT_EQ(sink->Calls()[3].params, (ValueMap{{"session", int64_t{1}}, {"time", std::string("1m")}}));
}

TEST_F(StandInSdksTest, NeverRecordTheKeysTheyAreGiven) {
    const std::string amplitudeKey = "0123456789abcdef0123456789abcdef";
    const std::string devKey = "AbCdEfGhIjKlMnOpQrStUv";
    const std::string apiKey = "01234567-89ab-cdef-0123-456789abcdef";
    sdks.productAnalytics->Init(amplitudeKey);
    sdks.attribution->InitSdk(devKey, "", {});
    sdks.metrics->Activate(MetricsConfig{apiKey, false});
    // A second Init with an empty key gives the opposite flag, which shows that hasKey follows the
    // argument.
    sdks.productAnalytics->Init("");

    std::string written;
    // The calls are searched in the form that would reach a file, so a key in a name, a parameter
    // or any other written field would be found.
    for (const SdkCall& call : sink->Calls())
        written += JsonLinesSdkCallSink::ToLine(call) + "\n";
    for (const std::string& key : {amplitudeKey, devKey, apiKey})
        EXPECT_EQ(written.find(key), std::string::npos) << written;
    // Index follows call order: product analytics, attribution, metrics, then the Init with the
    // empty key. Only the presence of a key is recorded, as a bool.
    EXPECT_EQ(*sink->Calls()[0].params.Find("hasKey"), Value(true));
    EXPECT_EQ(*sink->Calls()[1].params.Find("hasDevKey"), Value(true));
    EXPECT_EQ(*sink->Calls()[2].params.Find("hasApiKey"), Value(true));
    EXPECT_EQ(*sink->Calls()[3].params.Find("hasKey"), Value(false));
}

TEST_F(StandInSdksTest, SocialInitAnswersAtOnceOrWhenReleased) {
    int completions = 0;
    // With nothing held, the completion runs inside Init, so the count is 1 before the next line.
    sdks.social->Init([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sdks.social->IsInitialized());

    // A separate SDK on the same sink, so the fixture's one, already initialised, does not affect
    // it. Hold and fail are both set before Init because they decide how that Init will end.
    StandInSocialSdk held(sink);
    held.HoldInit();
    held.FailInit();
    held.Init([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // Releasing the held Init runs its completion (1 becomes 2) even though it was told to fail;
    // the failure shows in IsInitialized. The second release finds nothing pending and returns
    // false.
    EXPECT_TRUE(held.CompleteInit());
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(held.IsInitialized());
    EXPECT_FALSE(held.CompleteInit());
}

TEST_F(StandInSdksTest, DependencyCheckAnswersWithTheChosenStatus) {
    std::vector<DependencyStatus> answers;
    sdks.crashAnalytics->CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    // The first check was answered at once with Available. From here the answer waits, so the list
    // stays at one entry until CompleteDependencyCheck adds the chosen status.
    sdks.crashAnalytics->HoldDependencyCheck(DependencyStatus::UnavailableMissing);
    sdks.crashAnalytics->CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(sdks.crashAnalytics->CompleteDependencyCheck());
    EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::Available,
                                                      DependencyStatus::UnavailableMissing}));
    // The release is recorded as a call of its own, after the check, with the status as text.
    EXPECT_EQ(sink->Trace(StandInNetwork::CrashAnalytics).back(), "DependencyCheckCompleted");
    EXPECT_EQ(*sink->Calls().back().params.Find("status"), Value(std::string("UnavailableMissing")));
}

TEST_F(StandInSdksTest, AttributionDeliversToItsReceiverWhileItLives) {
    auto receiver = std::make_shared<Receiver>();
    sdks.attribution->InitSdk("", "", receiver);
    EXPECT_TRUE(sdks.attribution->Deliver(StandInAttributionSdk::Callback::ConversionDataSuccess, "{}"));
    EXPECT_TRUE(sdks.attribution->Deliver(StandInAttributionSdk::Callback::ValidateReceiptWithError, "bad"));
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"success {}", "receiptFail bad"}));
    // This drops the test's only reference. Deliver then returns false, so the SDK must not keep
    // the receiver alive itself.
    receiver.reset();
    EXPECT_FALSE(sdks.attribution->Deliver(StandInAttributionSdk::Callback::AppOpenAttribution, "{}"));
}

TEST_F(StandInSdksTest, AttributionParsesCallbackTextIntoAMap) {
    EXPECT_EQ(
        sdks.attribution->CallbackStringToDictionary(R"({"af_status":"Organic","is_first_launch":true})"),
        (ValueMap{{"af_status", std::string("Organic")}, {"is_first_launch", true}}));
    // Text that does not parse and JSON that is not an object both give an empty map, not an
    // exception.
    EXPECT_TRUE(sdks.attribution->CallbackStringToDictionary("not json").Empty());
    EXPECT_TRUE(sdks.attribution->CallbackStringToDictionary("[1,2]").Empty());
}
