/*
 * Tracks when the player was last active and turns an absence into an amount per resource. The
 * stored time is read once in the constructor, which also subscribes to pause, focus loss and the
 * finished load; these paths and Dispose all record through SaveLastActivity, which moves the time
 * only forward. CalculateReward reads the manufacturers' current state, sums outputs minus inputs,
 * and then rounds and caps the gains by the room in the resource buffers.
 */
#include "game/location/offline/OfflineRewardCalculateService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "engine/rx/Operators.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Sources.h"
#include "engine/storage/FrameCommit.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"

namespace game {

namespace {

// An empty key is blank too, as all_of is true for an empty range. The character is taken as
// unsigned because isspace is undefined for negative values.
bool IsBlank(const std::string& key) {
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

OfflineRewardCalculateService::OfflineRewardCalculateService(
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<IAvailableFeature> availableFeature, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<IDataManager> dataManager, std::shared_ptr<const eng::Clock> clock)
    : _ecsContext(std::move(ecsContext)), _dataManager(std::move(dataManager)),
      _locationSaveHandler(std::move(locationSaveHandler)), _clock(std::move(clock)) {
    _lastActivityTime = _dataManager->GetDateTime(LastOnlineTimeKey, eng::DateTime::MinValue());
    if (availableFeature) {
        availableFeature->IsAvailable(FeatureType::OfflineReward_1)
            ->Subscribe([this](const bool& available) { _featureAvailable.SetValue(available); })
            .AddTo(_disposable);
    }
    // Pause and focus loss may both arrive for one departure; the second merely moves the time on
    // a little. Before the load nothing is recorded here, since that would shorten the absence
    // before it is checked.
    eng::rx::OnApplicationPause()
        .Subscribe([this](const bool& paused) {
            if (paused && WasLoaded()) SaveLastActivity();
        })
        .AddTo(_disposable);
    eng::rx::OnApplicationFocus()
        .Subscribe([this](const bool& focused) {
            if (!focused && WasLoaded()) SaveLastActivity();
        })
        .AddTo(_disposable);
    // The minute records start with the load, the first a whole minute later: the offer check on
    // load has read the absence long before.
    auto recording = std::make_shared<eng::rx::SerialDisposable>();
    // Take(1) starts the timer once, even if the loaded flag turns true again later.
    _locationSaveHandler->WasLoaded()
        .AsObservable()
        .Where([](const bool& loaded) { return loaded; })
        .Take(1)
        .Subscribe([this, recording](const bool&) {
            recording->Set(eng::rx::Interval(ActivityRecordSeconds, eng::TimeKind::Unscaled)
                               .Subscribe([this](const int64_t&) { SaveLastActivity(); }));
        })
        .AddTo(_disposable);
    // The timer is created later, inside the callback, so its holder is registered here; disposing
    // the group then stops the timer, whose callback uses this object.
    _disposable.Add(recording);
}

OfflineRewardCalculateService::~OfflineRewardCalculateService() { _disposable.Dispose(); }

bool OfflineRewardCalculateService::WasLoaded() const { return _locationSaveHandler->WasLoaded().Value(); }

void OfflineRewardCalculateService::SaveLastActivity() {
    const eng::DateTime now = _clock->UtcNow();
    // With 12:00 recorded and the clock set back to 11:50, nothing is written until the clock
    // passes 12:00 again.
    if (!(now > _lastActivityTime)) return;
    _lastActivityTime = now;
    // A counter: the settlement need not ride along with this commit.
    const eng::CountersCommit counters;
    _dataManager->SetDateTime(LastOnlineTimeKey, now, true);
}

// The final record is made before the subscriptions go, and the flag keeps a second call from
// recording again.
void OfflineRewardCalculateService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    SaveLastActivity();
    _disposable.Dispose();
}

float OfflineRewardCalculateService::CalculateOfflineTime(eng::DateTime now) const {
    // The result keeps fractions: 90 seconds give 1.5. A clock behind the recorded time gives 0
    // instead of a negative absence.
    return std::max(static_cast<float>((now - _lastActivityTime).TotalMinutes()), 0.0f);
}

std::map<std::string, ResourceData>
OfflineRewardCalculateService::CalculateReward(float durationSeconds) const {
    std::map<std::string, ResourceData> result;
    if (!_ecsContext) return result;
    for (const ResourceManufacturerEntity* manufacturer :
         ResourceManufacturerContextOf(_ecsContext->Contexts()).GetEntities()) {
        if (!manufacturer->Has<ManufactureResourcesInfoComponent>() || !manufacturer->Is<Visible>()) continue;
        const float e = manufacturer->Has<WorkTimeEffectivityComponent>()
                            ? manufacturer->Get<WorkTimeEffectivityComponent>().Value
                            : DefaultEfficiency;
        const auto& info = manufacturer->Get<ManufactureResourcesInfoComponent>();
        const float c = info.ExecuteDuration;
        // For example, at efficiency 0.6, a count of 2 per 30 second cycle over 600 seconds adds
        // 0.6 x (2 / 30 x 600) = 24.
        if (info.OutResources)
            for (const ResourceOutInfo& out : *info.OutResources) {
                if (IsBlank(out.ResourceKey)) continue;
                result[out.ResourceKey].count +=
                    e * (static_cast<float>(out.ResourcesCount) / c * durationSeconds);
            }
        // A count of 3 in the same example takes off 36, leaving -12 if it is the same resource. A
        // resource that is only consumed still gets an entry, with a negative count.
        if (info.InResources)
            for (const ResourceInInfo& in : *info.InResources) {
                if (IsBlank(in.ResourceKey)) continue;
                result[in.ResourceKey].count -=
                    e * (static_cast<float>(in.ResourcesCount) / c * durationSeconds);
            }
    }
    // What is offered is what the player gets: whole units, and no more than the store takes.
    for (auto& [key, data] : result) {
        // Zero and negative totals stay as they are, neither rounded nor capped.
        if (data.count <= 0) continue;
        // Rounding waits until all manufacturers are summed, so fractions add up: two shares of
        // 0.6 give 1, where rounding each would give 0.
        data.count = std::floor(data.count);
        if (const ResourcesBufferEntity* buffer =
                GetRewardBufferOfResource(ResourcesBufferContextOf(_ecsContext->Contexts()), key)) {
            const double held =
                buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0;
            // With a limit of 100 and 90.5 held, the room is 9, so a gain of 24 becomes 9. A
            // buffer already above its limit gives 0, and a resource without a buffer is not
            // capped.
            const double room = std::max(0.0, std::floor(RewardLimit(*buffer) - held));
            data.count = static_cast<float>(std::min(static_cast<double>(data.count), room));
        }
    }
    return result;
}

} // namespace game
