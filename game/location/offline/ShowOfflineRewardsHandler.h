#pragma once
// Offers the player the estimate of the production missed while away, in the idle-rewards popup.
//
// The check runs once the location save has loaded and at each resume from pause while loaded. It
// offers nothing when OfflineReward_1 is off, when the absence is above 30 days (also a first
// launch), below 5 minutes or negative (a clock set back), when the last offer was less than 5
// minutes ago, or while an earlier offer still waits for its popup (one offer at a time: a popup
// held in the popup queue for long is not joined by a second one). Otherwise it offers
// min(absence, 120) minutes: it logs "Offline reward offered for N minutes", asks the popups
// controller for the OfflineReward popup (waiting its turn in the popup queue), shows it and fills
// it with the estimate; a popup already open is filled again instead. Disposal hides an open popup.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/location/offline/IIdleRewardsPopup.h"
#include "game/location/offline/IOfflineRewardCalculateService.h"

namespace eng::di {
class Container;
}

namespace game {

class ShowOfflineRewardsHandler final : public eng::di::IInitializable, public eng::rx::IDisposable {
public:
    static constexpr int MaxAwayDays = 30;
    // Minutes between two offers.
    static constexpr double OfferGapMinutes = 5;

    using Inject = eng::di::Deps<IOfflineRewardCalculateService, ILocationSaveHandler, IPopupsController>;
    ShowOfflineRewardsHandler(std::shared_ptr<IOfflineRewardCalculateService> offlineRewardCalculateService,
                              std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                              std::shared_ptr<IPopupsController> popupsController,
                              eng::di::Container* container, std::shared_ptr<const eng::Clock> clock);
    ~ShowOfflineRewardsHandler() override;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] float MinMinutes() const { return _offlineRewardCalculateService->MinOfflineDuration(); }
    [[nodiscard]] float MaxMinutes() const { return _offlineRewardCalculateService->MaxOfflineDuration(); }

    // The offer check.
    void Check();
    // The idle-rewards popup now open, or null.
    [[nodiscard]] IPopup* ActualPopup() const { return _actualPopup; }

private:
    eng::async::Task<> Show(float minutes, eng::async::CancellationToken ct);
    void ForgetPopup();

    std::shared_ptr<IOfflineRewardCalculateService> _offlineRewardCalculateService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<IPopupsController> _popupsController;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<const eng::Clock> _clock;
    eng::rx::CompositeDisposable _disposable;
    IPopup* _actualPopup = nullptr;
    eng::rx::CompositeDisposable _popupDisposable;
    eng::DateTime _lastShow = eng::DateTime::MinValue();
    // An offer is waiting for its popup.
    bool _offering = false;
    eng::async::CancellationTokenSource _lifetime;
};

} // namespace game
