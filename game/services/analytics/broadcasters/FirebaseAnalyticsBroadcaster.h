#pragma once
// The crash-and-analytics network: events with typed parameters and user properties as text,
// held until the SDK's dependency check has succeeded (for properties only the latest value per
// key is held). When the check fails the SDK is never called: what was held and everything
// reported later is dropped, with one warning line.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/sdk/ICrashAnalyticsSdk.h"
#include "engine/sdk/Value.h"
#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class FirebaseApplication;

class FirebaseAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    FirebaseAnalyticsBroadcaster(std::shared_ptr<eng::sdk::ICrashAnalyticsSdk> sdk,
                                 std::shared_ptr<FirebaseApplication> application);

    void SetProperty(std::string_view key, const eng::sdk::Value& property) override;
    void SendEvent(std::string_view key, const AnalyticsParams& properties) override;

    [[nodiscard]] bool IsReady() const { return _workDone; }
    [[nodiscard]] bool IsDropping() const { return _dropping; }

    // null: the empty text; 64-bit integer: integer; double: floating point; anything else
    // (32-bit integers and floats too): its text form.
    [[nodiscard]] static std::vector<eng::sdk::EventParameter>
    ToParameters(const eng::sdk::ValueMap& properties);

    static constexpr const char* DroppingPattern =
        "[Firebase] The SDK is unavailable: {0} held events and {1} held properties are dropped, and so is "
        "every later report";

private:
    void OnReady();
    void OnCheckFailed();

    std::shared_ptr<eng::sdk::ICrashAnalyticsSdk> _sdk;
    std::shared_ptr<FirebaseApplication> _application;
    bool _workDone = false;
    bool _dropping = false;
    // The latest value per key, in the order the keys were first held.
    eng::sdk::ValueMap _propertiesCache;
    std::vector<std::pair<std::string, AnalyticsParams>> _eventsCache;
    eng::rx::Subscription _initialized;
    eng::rx::Subscription _failed;
};

} // namespace game
