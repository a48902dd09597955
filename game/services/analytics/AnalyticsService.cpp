/*
 * Collects analytics reports and fans each one out to the broadcasters whose bit is in its mask.
 * All instances work on one process-wide State, so a report made through one instance is seen by
 * the others. Before Start, reports are queued there; Start registers the broadcasters, flips the
 * flag and replays the queues through the same SendEvent and SetProperty that callers use.
 * Delivery to each broadcaster runs inside Guarded, which keeps one failing SDK from stopping the
 * rest.
 */
#include "game/services/analytics/AnalyticsService.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/services/analytics/AnalyticsConstants.h"
#include "game/services/analytics/broadcasters/AmplitudeAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/AppMetricaAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/AppsFlyerAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/AppsflyerConfigureHandler.h"
#include "game/services/analytics/broadcasters/DevToDevAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/EditorAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/FacebookAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/FirebaseAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/FirebaseApplication.h"

namespace game {
namespace {

// The SDK, or null after an error line saying which network goes without.
template <typename Sdk> std::shared_ptr<Sdk> Need(const std::shared_ptr<Sdk>& sdk, AnalyticsNetwork network) {
    // The null is passed on so that the caller's "if (auto sdk = Need(...))" skips the network; a
    // missing SDK costs one error line at Start, not one per event.
    if (!sdk) eng::Log::Error("Analytics: no SDK for {0}; that network gets nothing", NetworkName(network));
    return sdk;
}

// Wraps a single broadcaster's call, not the whole loop, so after a std::exception the loop goes
// on with the next network. The key is in the log line to show which report failed.
template <typename Call> void Guarded(AnalyticsNetwork network, std::string_view key, const Call& call) {
    try {
        call();
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "Analytics broadcaster " + std::string(NetworkName(network)) + " failed on " +
                                   std::string(key));
    }
}

} // namespace

// Null arguments become empty objects, so later code can dereference both members unchecked. With
// an empty SDK set, Start logs an error for each of the five SDK networks and registers only D2D
// and Editor.
AnalyticsService::AnalyticsService(std::shared_ptr<eng::sdk::SdkSet> sdks,
                                   std::shared_ptr<AnalyticsSettings> settings)
    : _sdks(sdks ? std::move(sdks) : std::make_shared<eng::sdk::SdkSet>()),
      _settings(settings ? std::move(settings) : std::make_shared<AnalyticsSettings>()) {}

// A function-local static is built on first use, so a report made during another object's static
// initialization still finds a ready State.
AnalyticsService::State& AnalyticsService::Shared() {
    static State state;
    return state;
}

bool AnalyticsService::IsInitialized() { return Shared().IsInitialized; }

std::vector<AnalyticsNetwork> AnalyticsService::Networks() {
    std::vector<AnalyticsNetwork> out;
    for (const auto& entry : Shared().broadcasters)
        out.push_back(entry.first);
    return out;
}

std::shared_ptr<IAnalyticsBroadcaster> AnalyticsService::Broadcaster(AnalyticsNetwork network) {
    for (const auto& [bit, broadcaster] : Shared().broadcasters)
        if (bit == network) return broadcaster;
    return nullptr;
}

void AnalyticsService::ResetForTests() { Shared() = State{}; }

bool AnalyticsService::ReplaceBroadcasterForTests(AnalyticsNetwork network,
                                                  std::shared_ptr<IAnalyticsBroadcaster> broadcaster) {
    for (auto& [bit, registered] : Shared().broadcasters) {
        if (bit != network) continue;
        // Swapped inside the existing pair, so the network keeps its place in the dispatch order.
        registered = std::move(broadcaster);
        return true;
    }
    return false;
}

void AnalyticsService::RegisterBroadcasters(State& state) {
    const AnalyticsSettings& settings = *_settings;
    // Appends to the vector that dispatch walks from front to back, so the order of the add calls
    // below is the delivery order. Moving a block changes it.
    auto add = [&state](AnalyticsNetwork network, std::shared_ptr<IAnalyticsBroadcaster> broadcaster) {
        state.broadcasters.emplace_back(network, std::move(broadcaster));
    };

    if (auto sdk = Need(_sdks->productAnalytics, AnalyticsNetwork::Amplitude)) {
        const AmplitudeConfig config = AnalyticsConstants::GetAmplitudeConfig(settings);
        add(AnalyticsNetwork::Amplitude, std::make_shared<AmplitudeAnalyticsBroadcaster>(
                                             sdk, config.Key, config.Log, config.TrackSessionEvents));
    }
    add(AnalyticsNetwork::D2D, std::make_shared<DevToDevAnalyticsBroadcaster>());
    if (auto sdk = Need(_sdks->social, AnalyticsNetwork::Facebook))
        add(AnalyticsNetwork::Facebook, std::make_shared<FacebookAnalyticsBroadcaster>(sdk));
    if (auto sdk = Need(_sdks->attribution, AnalyticsNetwork::Appsflyer)) {
        AppsflyerConfigureHandler* handler =
            AppsflyerConfigureHandler::Instance(sdk, AnalyticsConstants::GetAppsflyerConfig(settings));
        // Without a handler the broadcaster gets null in place of the configured state.
        add(AnalyticsNetwork::Appsflyer, std::make_shared<AppsFlyerAnalyticsBroadcaster>(
                                             sdk, handler ? handler->IsConfigured() : nullptr));
    }
    if (auto sdk = Need(_sdks->crashAnalytics, AnalyticsNetwork::Firebase)) {
        auto application = std::make_shared<FirebaseApplication>(sdk);
        // Initialized before the broadcaster that shares it is created and registered. No listener
        // is configured, so null goes in.
        application->Initialize(AnalyticsConstants::GetFirebaseListener());
        add(AnalyticsNetwork::Firebase, std::make_shared<FirebaseAnalyticsBroadcaster>(sdk, application));
    }
    if (auto sdk = Need(_sdks->metrics, AnalyticsNetwork::AppMetrica)) {
        auto broadcaster = std::make_shared<AppMetricaAnalyticsBroadcaster>(sdk);
        // Set up before add, so the broadcaster is never in the list without its configuration.
        broadcaster->Initialize(AnalyticsConstants::GetAppMetricaConfig(settings));
        add(AnalyticsNetwork::AppMetrica, std::move(broadcaster));
    }
    add(AnalyticsNetwork::Editor, std::make_shared<EditorAnalyticsBroadcaster>());
}

void AnalyticsService::Start() {
    State& state = Shared();
    if (state.IsInitialized) {
        eng::Log::Warning("Analytics: the service was started already; Start is ignored");
        return;
    }
    RegisterBroadcasters(state);
    // Set after registration and before the replay. Earlier, a report made during set-up would go
    // to a half-filled list; later, the replayed reports would be queued again instead of
    // delivered.
    state.IsInitialized = true;

    // The queues are moved to locals first, so the loops walk vectors that nothing else can reach
    // while broadcasters run. A report made by a broadcaster during the replay is delivered at
    // once, ahead of the held ones still waiting.
    const auto events = std::move(state._cachedEvents);
    const auto properties = std::move(state._cachedProperties);
    state._cachedEvents.clear();
    state._cachedProperties.clear();
    for (const CachedEvent& e : events)
        SendEvent(e.network, e.key, e.properties);
    for (const CachedProperty& p : properties)
        SetProperty(p.network, p.key, p.value);
}

void AnalyticsService::SendEvent(AnalyticsNetwork networks, std::string_view key,
                                 AnalyticsParams properties) {
    State& state = Shared();
    if (!state.IsInitialized) {
        // The key is copied because the view may point at text that ends with the caller. The
        // parameters are held through their shared pointer, so the map itself is not duplicated.
        state._cachedEvents.push_back(CachedEvent{networks, std::string(key), std::move(properties)});
        return;
    }
    // Broadcasters therefore get a map, if an empty one, from this method and need no null check.
    // An event held with null parameters passes here at replay.
    if (!properties) properties = std::make_shared<const eng::sdk::ValueMap>();
    // A broadcaster may report again while this one is delivered; walk a snapshot.
    const auto broadcasters = state.broadcasters;
    for (const auto& [network, entry] : broadcasters) {
        // With the mask 444, Amplitude passes (444 & 8 is 8) and D2D is skipped (444 & 64 is 0). A
        // mask of None reaches nobody.
        if (!HasFlag(networks, network)) continue;
        const auto& broadcaster = entry; // a named variable: lambdas cannot capture bindings in clang 14
        Guarded(network, key, [&] { broadcaster->SendEvent(key, properties); });
    }
}

void AnalyticsService::SetProperty(AnalyticsNetwork networks, std::string_view key, eng::sdk::Value value) {
    State& state = Shared();
    if (!state.IsInitialized) {
        state._cachedProperties.push_back(CachedProperty{networks, std::string(key), std::move(value)});
        return;
    }
    // A snapshot, as in SendEvent: the copied shared pointers also keep each broadcaster alive
    // until the loop ends, even if the list changes meanwhile.
    const auto broadcasters = state.broadcasters;
    for (const auto& [network, entry] : broadcasters) {
        if (!HasFlag(networks, network)) continue;
        const auto& broadcaster = entry;
        // The value is passed on without a move, because the next broadcaster in the mask needs it
        // too.
        Guarded(network, key, [&] { broadcaster->SetProperty(key, value); });
    }
}

} // namespace game
