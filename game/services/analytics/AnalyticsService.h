#pragma once
// The one analytics service of the process. Its state is shared by every instance and lasts for
// the process: until Start it holds every event and property it is given; Start creates one
// broadcaster per network (dispatch order: Amplitude, D2D, Facebook, Appsflyer, Firebase,
// AppMetrica, Editor), then delivers what was held: all events in the order they came, then all
// properties, each with its own mask. After Start, each report goes at once to the broadcasters
// of the networks in its mask, in that order.
//
// A broadcaster that throws is logged (naming its network) and the others still get the report;
// the caller sees nothing of it. Parameter maps are not copied: every broadcaster reads the
// caller's map.
//
// Tests: ResetForTests() brings the process-wide state back to that of a fresh process (holding,
// no broadcasters); call it before and after each test that uses the service.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/sdk/SdkSet.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/analytics/IAnalyticsBroadcaster.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

class AnalyticsService final : public IAnalyticsService {
public:
    using Inject = eng::di::Deps<eng::sdk::SdkSet, AnalyticsSettings>;
    // The SDKs and the keys that Start sets the broadcasters up with.
    AnalyticsService(std::shared_ptr<eng::sdk::SdkSet> sdks, std::shared_ptr<AnalyticsSettings> settings);

    // Once per process; a second call is a warning line and does nothing.
    void Start() override;
    void SetProperty(AnalyticsNetwork networks, std::string_view key, eng::sdk::Value value) override;
    void SendEvent(AnalyticsNetwork networks, std::string_view key, AnalyticsParams properties) override;

    [[nodiscard]] static bool IsInitialized();
    // The networks that have a broadcaster, in dispatch order.
    [[nodiscard]] static std::vector<AnalyticsNetwork> Networks();
    // The broadcaster of one network, null when it has none.
    [[nodiscard]] static std::shared_ptr<IAnalyticsBroadcaster> Broadcaster(AnalyticsNetwork network);
    static void ResetForTests();
    // Puts broadcaster in the place of the one registered for network (after Start); false when
    // that network has none. Lets a test watch the dispatch.
    static bool ReplaceBroadcasterForTests(AnalyticsNetwork network,
                                           std::shared_ptr<IAnalyticsBroadcaster> broadcaster);

private:
    struct CachedEvent {
        AnalyticsNetwork network;
        std::string key;
        AnalyticsParams properties;
    };
    struct CachedProperty {
        AnalyticsNetwork network;
        std::string key;
        eng::sdk::Value value;
    };
    struct State {
        bool IsInitialized = false;
        std::vector<std::pair<AnalyticsNetwork, std::shared_ptr<IAnalyticsBroadcaster>>> broadcasters;
        std::vector<CachedEvent> _cachedEvents;
        std::vector<CachedProperty> _cachedProperties;
    };
    [[nodiscard]] static State& Shared();

    void RegisterBroadcasters(State& state);

    std::shared_ptr<eng::sdk::SdkSet> _sdks;
    std::shared_ptr<AnalyticsSettings> _settings;
};

} // namespace game
