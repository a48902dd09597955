/*
 * Offers the player a reward for time spent away, once the save has loaded and whenever the
 * application resumes. Check decides whether the absence qualifies, and Show obtains the popup,
 * keeps it as the current one and fills it with the estimate. The current popup is remembered
 * until it starts hiding or the handler is disposed, so a further offer meanwhile refills it
 * instead of opening another.
 */
#include "game/location/offline/ShowOfflineRewardsHandler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/Operators.h"
#include "engine/rx/Sources.h"

namespace game {

ShowOfflineRewardsHandler::ShowOfflineRewardsHandler(
    std::shared_ptr<IOfflineRewardCalculateService> offlineRewardCalculateService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<IPopupsController> popupsController, eng::di::Container* container,
    std::shared_ptr<const eng::Clock> clock)
    : _offlineRewardCalculateService(std::move(offlineRewardCalculateService)),
      _locationSaveHandler(std::move(locationSaveHandler)), _popupsController(std::move(popupsController)),
      _container(container), _clock(std::move(clock)) {}

ShowOfflineRewardsHandler::~ShowOfflineRewardsHandler() {
    _lifetime.Dispose();
    _popupDisposable.Dispose();
    _disposable.Dispose();
}

void ShowOfflineRewardsHandler::Initialize() {
    _locationSaveHandler->WasLoaded()
        .AsObservable()
        .Where([](const bool& loaded) { return loaded; })
        .Subscribe([this](const bool&) { Check(); })
        .AddTo(_disposable);
    // The reward service records the time on pausing, so the absence seen on resuming runs from
    // that pause.
    eng::rx::OnApplicationPause()
        .Subscribe([this](const bool& paused) {
            if (!paused && _locationSaveHandler->WasLoaded().Value()) Check();
        })
        .AddTo(_disposable);
}

void ShowOfflineRewardsHandler::Dispose() {
    _lifetime.Cancel();
    _disposable.Dispose();
    // The pointer is copied because ForgetPopup clears the field. Forgetting comes first so that
    // the hiding event no longer calls back into this handler.
    if (IPopup* popup = _actualPopup) {
        ForgetPopup();
        eng::async::Forget(popup->Hide(false));
    }
}

void ShowOfflineRewardsHandler::Check() {
    if (!_offlineRewardCalculateService->FeatureAvailable().Value()) return;
    // One offer at a time: its popup may wait in the popup queue for longer than the gap.
    if (_offering) return;
    const eng::DateTime now = _clock->UtcNow();
    const eng::TimeSpan away = now - _offlineRewardCalculateService->LastOfflineRewardsCheck();
    const eng::TimeSpan since = now - _lastShow;
    // A longer absence is dropped, not shortened. This also rejects the minimum date-time that
    // stands for no recorded activity.
    if (away > eng::TimeSpan::FromDays(MaxAwayDays)) return;
    if (away.TotalMinutes() < MinMinutes() || since.TotalMinutes() < OfferGapMinutes) return;
    eng::async::Forget(Show(static_cast<float>(away.TotalMinutes()), _lifetime.Token()));
}

eng::async::Task<> ShowOfflineRewardsHandler::Show(float minutes, eng::async::CancellationToken ct) {
    // With a maximum of 120 minutes, for example, an absence of 300 is paid as 120.
    minutes = std::clamp(minutes, 0.0f, MaxMinutes());
    if (minutes < MinMinutes()) co_return;
    // Set before the popup is awaited, so the gap to the next offer counts from here and not from
    // when the popup appears.
    _lastShow = _clock->UtcNow();
    if (!_actualPopup) {
        _offering = true;
        eng::Log::Info("Offline reward offered for {0} minutes", minutes);
        IIdleRewardsPopup* idle = nullptr;
        try {
            auto get =
                _popupsController->Get<IIdleRewardsPopup>(PopupType::OfflineReward, _container, false, ct);
            idle = co_await get;
        } catch (...) {
            // Cleared on failure as well; otherwise Check would turn down every later offer.
            _offering = false;
            throw;
        }
        _offering = false;
        auto* popup = dynamic_cast<IPopup*>(idle);
        // The handler may have been disposed during the wait; the popup is then neither kept nor
        // shown.
        if (!popup || ct.IsCancellationRequested()) co_return;
        _actualPopup = popup;
        eng::async::Forget(popup->Show(false));
        popup->OnPopupStartHiding()
            .Subscribe([this](IPopup* const&) { ForgetPopup(); })
            .AddTo(_popupDisposable);
    }
    // Reached for a new popup and for one still open, which gets the new estimate. The estimate
    // takes seconds, hence the factor 60.
    auto* idle = dynamic_cast<IIdleRewardsPopup*>(_actualPopup);
    if (idle) idle->FillReward(_offlineRewardCalculateService->CalculateReward(minutes * 60));
}

void ShowOfflineRewardsHandler::ForgetPopup() {
    _actualPopup = nullptr;
    // Clear drops the subscription but leaves the group usable for the next popup, which Dispose
    // would not.
    _popupDisposable.Clear();
}

} // namespace game
