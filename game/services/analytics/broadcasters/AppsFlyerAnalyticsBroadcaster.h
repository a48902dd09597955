#pragma once
// The attribution network: events with every value as text, held until the configure handler
// says the SDK is configured (it is, before this broadcaster exists, so nothing waits in
// practice). It sets no user properties.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/sdk/IAttributionSdk.h"
#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class AppsFlyerAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    AppsFlyerAnalyticsBroadcaster(std::shared_ptr<eng::sdk::IAttributionSdk> sdk,
                                  std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> isConfigured);

    void SetProperty(std::string_view, const eng::sdk::Value&) override {}
    void SendEvent(std::string_view key, const AnalyticsParams& properties) override;

    [[nodiscard]] bool IsReady() const { return _workDone; }

    // A null value travels as the empty text.
    [[nodiscard]] static eng::sdk::TextMap ToTextMap(const eng::sdk::ValueMap& properties);

private:
    void OnConfigured();

    std::shared_ptr<eng::sdk::IAttributionSdk> _sdk;
    bool _workDone = false;
    std::vector<std::pair<std::string, AnalyticsParams>> eventsCache;
    eng::rx::Subscription _configured;
};

} // namespace game
