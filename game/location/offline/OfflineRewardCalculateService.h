#pragma once
// Keeps the time of the player's last activity and estimates what the visible manufacturers make.
//
// - The last activity is read at construction (the minimum date-time when none is stored) and
//   recorded, flushed at once, only forward in time (a clock set back moves nothing): when the
//   application pauses or loses the focus once the location save has loaded, once a minute of
//   real time while playing (the first a minute after the save has loaded, so the absence measured
//   at load is never wiped before it is offered), and at disposal whatever the load state. The
//   minute writes keep a crash from offering time already played.
// - The estimate, per visible manufacturer with a resources info: efficiency e (its work-time
//   effectivity, 0.6 without one) x (count / cycle seconds x seconds), added for outputs and
//   subtracted for inputs, in single precision in that order; keys that are empty or white space
//   are skipped, and nothing else (buffers, workers, stocks) limits it.
#include <memory>

#include "engine/core/Clock.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/data/IDataManager.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/location/offline/IOfflineRewardCalculateService.h"

namespace game {

class OfflineRewardCalculateService final : public IOfflineRewardCalculateService,
                                            public eng::rx::IDisposable {
public:
    static constexpr const char* LastOnlineTimeKey = "_last_online_time_";
    static constexpr float MaxOfflineDurationMinutes = 120;
    static constexpr float MinOfflineDurationMinutes = 5;
    // Efficiency of a manufacturer without a work-time effectivity.
    static constexpr float DefaultEfficiency = 0.6f;
    // Real seconds between two records of the activity while playing.
    static constexpr double ActivityRecordSeconds = 60;

    using Inject = eng::di::Deps<ILocationSaveHandler, IAvailableFeature, IEcsContext, IDataManager>;
    OfflineRewardCalculateService(std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                  std::shared_ptr<IAvailableFeature> availableFeature,
                                  std::shared_ptr<IEcsContext> ecsContext,
                                  std::shared_ptr<IDataManager> dataManager,
                                  std::shared_ptr<const eng::Clock> clock);
    ~OfflineRewardCalculateService() override;

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& FeatureAvailable() const override {
        return _featureAvailable;
    }
    [[nodiscard]] float MaxOfflineDuration() const override { return MaxOfflineDurationMinutes; }
    [[nodiscard]] float MinOfflineDuration() const override { return MinOfflineDurationMinutes; }
    [[nodiscard]] float CalculateOfflineTime(eng::DateTime now) const override;
    [[nodiscard]] eng::DateTime LastOfflineRewardsCheck() const override { return _lastActivityTime; }
    [[nodiscard]] std::map<std::string, ResourceData> CalculateReward(float durationSeconds) const override;

    // Records the activity now.
    void SaveLastActivity();
    void Dispose() override;

private:
    [[nodiscard]] bool WasLoaded() const;

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<const eng::Clock> _clock;
    eng::rx::ReactiveProperty<bool> _featureAvailable;
    eng::DateTime _lastActivityTime;
    eng::rx::CompositeDisposable _disposable;
    bool _disposed = false;
};

} // namespace game
