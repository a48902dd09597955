/*
 * Runs the location's expedition through idle, running and finished, held in two flags.
 * TryStartExpedition starts it, Tick or TryExceptExpedition finishes it, and ClaimExpedition pays
 * out and returns to idle. Changes to the flags and the start time write the whole model, so the
 * commands fill the other model fields before they touch those properties. Initialize has to run
 * first, because it loads the model and starts the timer.
 */
#include "game/location/expeditions/ExpeditionService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/json/Serializer.h"
#include "engine/rx/Operators.h"
#include "engine/rx/Sources.h"
#include "game/foundation/data/StoredText.h"

namespace game {

namespace {

constexpr double TickSeconds = 1.0;

bool IsOne(float value) { return std::fabs(value - 1.0f) <= 1e-6f; }

} // namespace

ExpeditionService::ExpeditionService(
    std::shared_ptr<const LocationConfig> locationConfig,
    std::shared_ptr<IAssignColonistsOnExpeditionService> assignColonistsOnExpeditionService,
    std::shared_ptr<IExpeditionRewardCalculator> expeditionRewardCalculator,
    std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue, std::shared_ptr<IDataManager> dataManager,
    std::shared_ptr<const eng::Clock> clock)
    : _locationId(locationConfig ? locationConfig->LocationId() : std::string()),
      _assignColonistsOnExpeditionService(std::move(assignColonistsOnExpeditionService)),
      _expeditionRewardCalculator(std::move(expeditionRewardCalculator)),
      _notifiedElementsQueue(std::move(notifiedElementsQueue)), _dataManager(std::move(dataManager)),
      _clock(std::move(clock)) {}

// The subscriptions capture this, so they must not outlive the service.
ExpeditionService::~ExpeditionService() { _disposable.Dispose(); }

std::string ExpeditionService::StorageKey() const { return KeyPrefix + _locationId; }

void ExpeditionService::Initialize() {
    // Loading comes before the SaveOnChange calls below; subscribed earlier, they would take the
    // loaded values for changes and write them back.
    LoadModel();
    _assignColonistsOnExpeditionService->MaxAvailableColonists()
        .Subscribe([this](const int& count) { _maxExpeditorsCount.SetValue(count); })
        .AddTo(_disposable);
    RecalculateFactor();
    SaveOnChange(_hasExpedition, &Model::HasExpedition);
    SaveOnChange(_hasActualExpedition, &Model::HasActualExpedition);
    SaveOnChange(_expeditionStart, &Model::LastExpeditionStart);
    eng::rx::Interval(TickSeconds).Subscribe([this](const int64_t&) { Tick(); }).AddTo(_disposable);
}

void ExpeditionService::Dispose() { _disposable.Dispose(); }

template <typename T>
void ExpeditionService::SaveOnChange(const eng::rx::ReactiveProperty<T>& property, T Model::*member) {
    // Skips the value it is handed on subscribing, so loading writes nothing.
    property.AsObservable()
        .Skip(1)
        .Subscribe([this, member](const T& value) {
            _model.*member = value;
            SaveModel();
        })
        .AddTo(_disposable);
}

void ExpeditionService::LoadModel() {
    _model = StoredText::ReadObject<Model>(*_dataManager, StorageKey(), "expedition").value_or(Model{});
    _hasExpedition.SetValue(_model.HasExpedition);
    _hasActualExpedition.SetValue(_model.HasActualExpedition);
    _expeditionStart.SetValue(_model.LastExpeditionStart);
    // A new model puts the duration at 0 here, replacing InitialDuration until SetDuration is
    // called.
    _expeditionDuration.SetValue(_model.Duration);
}

void ExpeditionService::SaveModel() { _dataManager->SetObject(StorageKey(), _model, true); }

// The finished check comes first, so a finished expedition keeps its frozen factor whatever the
// clock says. While running, 12 minutes into a Duration of 30 give 0.4, and 45 minutes are clamped
// to 1.
float ExpeditionService::CalculateExpeditionFactor() const {
    if (_hasExpedition.Value()) return _model.ReadyFactor;
    if (!_hasActualExpedition.Value()) return 0;
    const float duration = std::max(_model.Duration, 0.0f);
    if (duration == 0) return 0;
    const double minutes = (_clock->UtcNow() - _expeditionStart.Value()).TotalMinutes();
    return std::clamp(static_cast<float>(minutes) / duration, 0.0f, 1.0f);
}

void ExpeditionService::RecalculateFactor() { _expeditorFactor.SetValue(CalculateExpeditionFactor()); }

void ExpeditionService::Tick() {
    RecalculateFactor();
    if (!_hasActualExpedition.Value() || !IsOne(_expeditorFactor.Value())) return;
    // Frozen before the flags change, since the saves they trigger write this field and
    // CalculateExpeditionFactor returns it once _hasExpedition is set.
    _model.ReadyFactor = 1;
    _hasActualExpedition.SetValue(false);
    _hasExpedition.SetValue(true);
    _assignColonistsOnExpeditionService->UnAssign();
}

bool ExpeditionService::TryStartExpedition(const std::vector<ReadyRewardInfo>& possibilityReward) {
    if (_hasActualExpedition.Value() || _hasExpedition.Value()) return false;
    _model.ReadyFactor = 0;
    _model.IsExcepted = false;
    std::vector<PossibleRewardInfo> rewards;
    rewards.reserve(possibilityReward.size());
    for (const ReadyRewardInfo& reward : possibilityReward)
        rewards.push_back(PossibleRewardInfo{reward.element, reward.count, reward.payload});
    _model.PossibleReward = std::move(rewards);
    // Copied at the start, so SetDuration during the run leaves its progress alone.
    _model.Duration = _expeditionDuration.Value();
    _expeditionStart.SetValue(_clock->UtcNow());
    _hasActualExpedition.SetValue(true);
    _assignColonistsOnExpeditionService->Assign();
    RecalculateFactor();
    return true;
}

void ExpeditionService::SetDuration(float durationMinutes) { _expeditionDuration.SetValue(durationMinutes); }

bool ExpeditionService::TryExceptExpedition() {
    if (!_hasActualExpedition.Value()) return false;
    _assignColonistsOnExpeditionService->UnAssign();
    _model.IsExcepted = true;
    // Computed while the flags still say running; once _hasExpedition is true the calculation
    // would only return the stored ReadyFactor, which the start had set to 0.
    _model.ReadyFactor = CalculateExpeditionFactor();
    _hasActualExpedition.SetValue(false);
    _hasExpedition.SetValue(true);
    RecalculateFactor();
    return true;
}

void ExpeditionService::ClaimExpedition() {
    if (!_hasExpedition.Value()) return;
    // Rewards go out before ReadyFactor is cleared, because the counts are multiplied by it.
    GiveRewards();
    _model.IsExcepted = false;
    _model.ReadyFactor = 0;
    _hasActualExpedition.SetValue(false);
    _hasExpedition.SetValue(false);
    RecalculateFactor();
}

void ExpeditionService::GiveRewards() {
    // No stored list means no notice at all, while an empty list still queues one without rewards.
    if (!_model.PossibleReward) return;
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    item->source = RewardSource;
    for (PossibleRewardInfo& reward : *_model.PossibleReward) {
        // Scales the model's own list in place: 40 offered at factor 0.4 becomes 16, and the save
        // that follows in ClaimExpedition stores 16. The next start replaces the list.
        reward.count = reward.count * _model.ReadyFactor;
        item->rewards.push_back(MakeRewardInfo(reward.element, reward.count, reward.payload));
    }
    _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(std::move(item)));
}

} // namespace game
