/*
 * Holds properties and events until the application object reports that it is initialised or that
 * its dependency check failed, then replays them or throws them away. Two flags carry the state:
 * _workDone lets reports through to the SDK, _dropping discards them. The guards in the
 * constructor let the first outcome decide, so the other cannot follow it.
 */
#include "game/services/analytics/broadcasters/FirebaseAnalyticsBroadcaster.h"

#include <variant>

#include "engine/core/Log.h"
#include "game/services/analytics/broadcasters/FirebaseApplication.h"

namespace game {

FirebaseAnalyticsBroadcaster::FirebaseAnalyticsBroadcaster(std::shared_ptr<eng::sdk::ICrashAnalyticsSdk> sdk,
                                                           std::shared_ptr<FirebaseApplication> application)
    : _sdk(std::move(sdk)), _application(std::move(application)) {
    _initialized = _application->IsInitialized()->Subscribe([this](bool initialized) {
        if (initialized && !_workDone && !_dropping) OnReady();
    });
    _failed = _application->DependencyCheckFailed()->Subscribe([this](bool failed) {
        if (failed && !_workDone && !_dropping) OnCheckFailed();
    });
}

void FirebaseAnalyticsBroadcaster::OnReady() {
    // Set first, because SetProperty and SendEvent below would otherwise fill the caches again.
    _workDone = true;
    // Properties are replayed ahead of events, so they are already set when the held events are
    // logged.
    const eng::sdk::ValueMap properties = std::move(_propertiesCache);
    _propertiesCache = {};
    for (const auto& [key, value] : properties)
        SetProperty(key, value);
    auto events = std::move(_eventsCache);
    _eventsCache.clear();
    for (const auto& [key, params] : events)
        SendEvent(key, params);
}

void FirebaseAnalyticsBroadcaster::OnCheckFailed() {
    // An SDK whose dependencies are missing must not be called; holding the reports for a
    // process that will never get it ready would only grow.
    _dropping = true;
    // Logged before clearing, while the caches still have the counts to report.
    eng::Log::Warning(DroppingPattern, _eventsCache.size(), _propertiesCache.Size());
    _eventsCache.clear();
    _propertiesCache = {};
}

void FirebaseAnalyticsBroadcaster::SetProperty(std::string_view key, const eng::sdk::Value& property) {
    // Tested before the cache branch, so nothing more is stored after a failed check.
    if (_dropping) return;
    if (!_workDone) {
        _propertiesCache.Set(key, property);
        return;
    }
    _sdk->SetUserProperty(key,
                          eng::sdk::IsNull(property) ? std::string("null") : eng::sdk::TextForm(property));
}

std::vector<eng::sdk::EventParameter>
FirebaseAnalyticsBroadcaster::ToParameters(const eng::sdk::ValueMap& properties) {
    std::vector<eng::sdk::EventParameter> out;
    out.reserve(properties.Size());
    // int64_t and double keep their type. Everything else, int32_t, float and bool included,
    // becomes text, so an int32_t 5 arrives as "5".
    for (const auto& [key, value] : properties) {
        if (const auto* l = std::get_if<int64_t>(&value))
            out.push_back({key, *l});
        else if (const auto* d = std::get_if<double>(&value))
            out.push_back({key, *d});
        else
            out.push_back({key, eng::sdk::TextForm(value)});
    }
    return out;
}

void FirebaseAnalyticsBroadcaster::SendEvent(std::string_view key, const AnalyticsParams& properties) {
    if (_dropping) return;
    if (!_workDone) {
        _eventsCache.emplace_back(std::string(key), properties);
        return;
    }
    _sdk->LogEvent(key, properties ? ToParameters(*properties) : std::vector<eng::sdk::EventParameter>{});
}

} // namespace game
