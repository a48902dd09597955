#pragma once
// The location's expedition: its state, progress, saved model and commands (IExpeditionService).
//
// - Progress: Finished gives the frozen ReadyFactor; Running the minutes since the start over the
//   fixed Duration, clamped to 0..1 (0 for a duration of 0 or less, or a start in the future);
//   Idle 0. Every second (first tick one second after initialisation) the progress is recomputed,
//   and a running expedition at progress 1 becomes Finished with ReadyFactor 1 and its roster
//   emptied.
// - The model is saved under "_expedition_progress_" + location id, as one JSON object, flushed at
//   once, whenever the Running flag, the Finished flag or the start time changes after loading.
//   Nothing stored (or a text that cannot be read, after an error line and a copy aside) starts a
//   new model; loading writes nothing.
// - A claim queues one notice with source "expedition" whose rewards are the offered ones, each
//   count multiplied by ReadyFactor.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/json/Codec.h"
#include "engine/json/DateTimeCodec.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/IDataManager.h"
#include "game/location/expeditions/ExpeditionRewardCalculator.h"

namespace game {

class ExpeditionService final : public IExpeditionService,
                                public eng::di::IInitializable,
                                public eng::rx::IDisposable {
public:
    static constexpr const char* KeyPrefix = "_expedition_progress_";
    static constexpr const char* RewardSource = "expedition";
    // The duration before anything is loaded.
    static constexpr float InitialDuration = 20000;

    // A reward offered at a start, as the model saves it.
    struct PossibleRewardInfo {
        std::string element;
        float count = 0;
        std::string payload;
    };

    // The saved model, members in saved order.
    struct Model {
        bool HasActualExpedition = false;
        bool HasExpedition = false;
        bool IsExcepted = false;
        float Duration = 0;
        float ReadyFactor = 0;
        eng::DateTime LastExpeditionStart = eng::DateTime::MinValue();
        std::optional<std::vector<PossibleRewardInfo>> PossibleReward;
    };

    using Inject = eng::di::Deps<const LocationConfig, IAssignColonistsOnExpeditionService,
                                 IExpeditionRewardCalculator, INotifiedElementsQueue, IDataManager>;
    ExpeditionService(std::shared_ptr<const LocationConfig> locationConfig,
                      std::shared_ptr<IAssignColonistsOnExpeditionService> assignColonistsOnExpeditionService,
                      std::shared_ptr<IExpeditionRewardCalculator> expeditionRewardCalculator,
                      std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                      std::shared_ptr<IDataManager> dataManager, std::shared_ptr<const eng::Clock> clock);
    ~ExpeditionService() override;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasActualExpedition() const override {
        return _hasActualExpedition;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasExpedition() const override {
        return _hasExpedition;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>&
    ExpeditionMinutesDuration() const override {
        return _expeditionDuration;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& ExpeditorsMaxCount() const override {
        return _maxExpeditorsCount;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::DateTime>& ExpeditionStart() const override {
        return _expeditionStart;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& ExpeditionFactor() const override {
        return _expeditorFactor;
    }

    bool TryStartExpedition(const std::vector<ReadyRewardInfo>& possibilityReward) override;
    void SetDuration(float durationMinutes) override;
    bool TryExceptExpedition() override;
    void ClaimExpedition() override;

    [[nodiscard]] const Model& SavedModel() const { return _model; }
    // One tick of the one-second timer: progress, then the completion check.
    void Tick();

private:
    [[nodiscard]] std::string StorageKey() const;
    [[nodiscard]] float CalculateExpeditionFactor() const;
    void RecalculateFactor();
    void GiveRewards();
    void LoadModel();
    void SaveModel();
    // Copies each later value of the property into the model's member and writes the model.
    template <typename T> void SaveOnChange(const eng::rx::ReactiveProperty<T>& property, T Model::*member);

    eng::rx::ReactiveProperty<bool> _hasActualExpedition;
    eng::rx::ReactiveProperty<bool> _hasExpedition;
    eng::rx::ReactiveProperty<float> _expeditorFactor;
    eng::rx::ReactiveProperty<float> _expeditionDuration{InitialDuration};
    eng::rx::ReactiveProperty<int> _maxExpeditorsCount;
    eng::rx::ReactiveProperty<eng::DateTime> _expeditionStart{eng::DateTime::MinValue()};
    eng::rx::CompositeDisposable _disposable;
    std::string _locationId;
    std::shared_ptr<IAssignColonistsOnExpeditionService> _assignColonistsOnExpeditionService;
    std::shared_ptr<IExpeditionRewardCalculator> _expeditionRewardCalculator;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<const eng::Clock> _clock;
    Model _model;
};

} // namespace game

template <> struct eng::json::Codec<game::ExpeditionService::PossibleRewardInfo> {
    using T = game::ExpeditionService::PossibleRewardInfo;
    static constexpr auto Fields = std::make_tuple(Field("element", &T::element), Field("count", &T::count),
                                                   Field("payload", &T::payload));
};

template <> struct eng::json::Codec<game::ExpeditionService::Model> {
    using T = game::ExpeditionService::Model;
    static constexpr auto Fields = std::make_tuple(
        Field("HasActualExpedition", &T::HasActualExpedition), Field("HasExpedition", &T::HasExpedition),
        Field("IsExcepted", &T::IsExcepted), Field("Duration", &T::Duration),
        Field("ReadyFactor", &T::ReadyFactor), Field("LastExpeditionStart", &T::LastExpeditionStart),
        Field("PossibleReward", &T::PossibleReward));
};
