#pragma once
// Offers the move to the next location, from the first location only (elsewhere the offer is
// dropped): once the location's star bar is full, the next-location popup, until it starts hiding;
// its own buttons decide whether the location changes. An offer that cannot be shown (the star bar
// is not full within 4 s, no stars or no popup in the game) is set aside for a later start.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/ui/indicators/rewards/BaseProcessHandler.h"

namespace game {

class NewLocationPopupHandler final : public BaseProcessHandler {
public:
    static constexpr const char* FirstLocation = "location-1";

    using Inject = eng::di::Deps<const LocationConfig>;
    NewLocationPopupHandler(std::shared_ptr<const LocationConfig> locationConfig,
                            eng::di::Container* diContainer)
        : _locationConfig(std::move(locationConfig)), _diContainer(diContainer) {}

    [[nodiscard]] bool IsProcess(const NotifiedElementQueueItem* element) const override;
    [[nodiscard]] eng::async::Task<ProcessOutcome> Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                           eng::async::CancellationToken ct) override;

private:
    std::shared_ptr<const LocationConfig> _locationConfig;
    eng::di::Container* _diContainer;
};

} // namespace game
