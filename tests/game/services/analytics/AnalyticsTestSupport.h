#pragma once
// Fixtures for the analytics tests: a frame-driven App with a scene manager, the stand-in SDKs
// over a memory sink, and the process-wide analytics state reset around each test; a recording
// IAnalyticsService; a broadcaster that writes what reaches it to a shared trace; a ticker and a
// session number driven by hand.
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/StandInSdks.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/application/IApplicationSessionHandler.h"
#include "game/services/analytics/application/IApplicationTimeSendable.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

namespace analytics_test {

using Trace = std::shared_ptr<std::vector<std::string>>;

// "<text> <key>" per report; events add their parameters as "k=v,k=v".
inline std::string Describe(std::string_view kind, std::string_view key, const eng::sdk::ValueMap* params) {
    std::string out = std::string(kind) + " " + std::string(key);
    if (!params || params->Empty()) return out;
    out += " ";
    bool first = true;
    for (const auto& [name, value] : *params) {
        if (!first) out += ",";
        first = false;
        out += name + "=" + eng::sdk::TextForm(value);
    }
    return out;
}

class SpyBroadcaster final : public game::IAnalyticsBroadcaster {
public:
    SpyBroadcaster(std::string name, Trace trace) : _name(std::move(name)), _trace(std::move(trace)) {}
    void SetProperty(std::string_view key, const eng::sdk::Value& value) override {
        _trace->push_back(_name + ": property " + std::string(key) + "=" + eng::sdk::TextForm(value));
    }
    void SendEvent(std::string_view key, const game::AnalyticsParams& properties) override {
        maps.push_back(properties);
        _trace->push_back(_name + ": " + Describe("event", key, properties.get()));
    }
    std::vector<game::AnalyticsParams> maps;

private:
    std::string _name;
    Trace _trace;
};

// Records every report with its mask, as "444 event playtime session=1,time=1m".
class RecordingAnalyticsService final : public game::IAnalyticsService {
public:
    void Start() override { reports.push_back("start"); }
    void SetProperty(game::AnalyticsNetwork networks, std::string_view key, eng::sdk::Value value) override {
        reports.push_back(std::to_string(static_cast<int>(networks)) + " property " + std::string(key) + "=" +
                          eng::sdk::TextForm(value));
    }
    void SendEvent(game::AnalyticsNetwork networks, std::string_view key,
                   game::AnalyticsParams properties) override {
        reports.push_back(std::to_string(static_cast<int>(networks)) + " " +
                          Describe("event", key, properties.get()));
    }
    std::vector<std::string> reports;
};

// A ticker driven by hand: each Tick publishes the next count.
class ManualTicker final : public game::IApplicationTimeSendable {
public:
    [[nodiscard]] eng::rx::Observable<int> OnSecondPassed() const override { return _ticks.AsObservable(); }
    void StartListen() override {}
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            _ticks.OnNext(++_count);
    }

private:
    eng::rx::Subject<int> _ticks;
    int _count = 0;
};

// A session number set by hand.
class ManualSession final : public game::IApplicationSessionHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& SessionNumber() const override {
        return number;
    }
    eng::rx::ReactiveProperty<int> number{1};
};

// The App, a scene manager (the attribution set-up makes a scene object), the stand-in SDKs and
// progress storage; the analytics service's process-wide state is fresh for each test.
class AnalyticsFixture {
public:
    AnalyticsFixture() { game::AnalyticsService::ResetForTests(); }
    ~AnalyticsFixture() { game::AnalyticsService::ResetForTests(); }
    AnalyticsFixture(const AnalyticsFixture&) = delete;
    AnalyticsFixture& operator=(const AnalyticsFixture&) = delete;

    [[nodiscard]] std::shared_ptr<game::AnalyticsService> MakeService() const {
        return std::make_shared<game::AnalyticsService>(std::make_shared<eng::sdk::SdkSet>(sdks.Set()),
                                                        settings);
    }
    // Every network's broadcaster replaced by a spy writing to trace, after Start.
    void SpyOnEveryNetwork() const {
        for (const game::AnalyticsNetwork network : game::AnalyticsService::Networks())
            game::AnalyticsService::ReplaceBroadcasterForTests(
                network, std::make_shared<SpyBroadcaster>(std::string(game::NetworkName(network)), trace));
    }

    eng::test::LogCapture log;
    eng::test::TestApp t;
    eng::SceneManager scenes{t.app()};
    std::shared_ptr<eng::sdk::MemorySdkCallSink> sink = std::make_shared<eng::sdk::MemorySdkCallSink>();
    eng::sdk::StandInSdks sdks{sink};
    std::shared_ptr<game::AnalyticsSettings> settings = std::make_shared<game::AnalyticsSettings>();
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>(storage);
    Trace trace = std::make_shared<std::vector<std::string>>();
};

} // namespace analytics_test
