#pragma once
// Offers the move to the next location, from the first location only (elsewhere the offer is
// dropped): once the location's star bar is full, the next-location popup, until it starts hiding;
// its own buttons decide whether the location changes. The star bar is checked for up to 4 s, with
// input locked. An offer that cannot be shown (the bar is not full by then, the location has no
// stars or the game no such popup) is set aside for a later start.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "game/foundation/contracts/ILocationStarsProgress.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/ui/indicators/rewards/BaseProcessHandler.h"

namespace game {

class NewLocationPopupHandler final : public BaseProcessHandler {
public:
    static constexpr const char* FirstLocation = "location-1";

    using Inject = eng::di::Deps<const LocationConfig>;
    static constexpr int Polls = 20;
    static constexpr double PollSeconds = 0.2;

    NewLocationPopupHandler(std::shared_ptr<const LocationConfig> locationConfig,
                            eng::di::Container* diContainer)
        : _popupsController(diContainer->TryResolve<IPopupsController>()), _diContainer(diContainer),
          _locationConfig(std::move(locationConfig)),
          _stars(diContainer->TryResolve<ILocationStarsProgress>()) {}

    [[nodiscard]] bool IsProcess(const NotifiedElementQueueItem* element) const override;
    [[nodiscard]] eng::async::Task<ProcessOutcome> Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                           eng::async::CancellationToken ct) override;

private:
    // True once the star bar is full, polled for a while under an input lock; false without stars.
    [[nodiscard]] eng::async::Task<bool> WaitFullStars(eng::async::CancellationToken ct);

    std::shared_ptr<IPopupsController> _popupsController;
    eng::di::Container* _diContainer;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<ILocationStarsProgress> _stars;
};

} // namespace game
