#pragma once
// A quest of a location: its target, its progress and whether its reward was collected, both kept
// in the device storage, and the tracking of its own kind of progress while the quest service
// listens to it.
//
// - Progress is stored (flushed at once) under location id + quest id, the reward flag under
//   "Reward" + location id + quest id, both read once when the model is configured.
// - IncreaseProgress adds, saves and, at or above the target, publishes the id on OnCompleted; an
//   increase of 0 does nothing (no write, no second publication).
// - A kind tracks between SubscribeToEvents and the next clearing of Subscribes (the quest
//   service's stop, CollectReward, Dispose); SubscribeToEvents on a completed quest does nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/foundation/data/IDataManager.h"
#include "game/meta/orders/RewardDto.h"

namespace game {

enum class QuestTypes {
    None = 0,
    Colonist = 1,
    CreateBuilding = 2,
    UpgradeBuilding = 3,
    CreateResourcesCount = 4,
    SendExpedition = 5
};

class BaseQuestModel : public eng::rx::IDisposable {
public:
    static constexpr const char* RewardKeyPrefix = "Reward";

    BaseQuestModel(std::shared_ptr<IDataManager> dataManager, std::string location);
    ~BaseQuestModel() override;
    BaseQuestModel(const BaseQuestModel&) = delete;
    BaseQuestModel& operator=(const BaseQuestModel&) = delete;

    void Dispose() override;
    [[nodiscard]] virtual QuestTypes Type() const = 0;
    // The two variants are the parsed TaskModel and Rewards texts; null for an empty text.
    virtual void Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant,
                           std::string id, std::string description, int orderNumber) = 0;
    virtual void SubscribeToEvents() = 0;

    [[nodiscard]] bool IsCompleted() const { return TargetProgress <= Progress.Value(); }
    // The progress a quest's counter reads: it may run past the target, its counter stops there.
    [[nodiscard]] static float ShownProgress(float progress, float target) {
        return target > 0 && progress > target ? target : progress;
    }
    [[nodiscard]] eng::rx::Observable<std::string> OnCompleted() const { return Completed.AsObservable(); }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& CurrentProgress() const {
        return Progress;
    }
    [[nodiscard]] std::string ProgressSaveKey() const { return Location + Id; }
    [[nodiscard]] std::string RewardSaveKey() const { return RewardKeyPrefix + Location + Id; }

    void IncreaseProgress(float valueToAdd);
    void SaveProgress();
    void CollectReward();
    void SaveReward();
    void Load();
    void ParsRewards(const eng::json::Json* rewardVariant);

    eng::rx::ReactiveProperty<float> Progress{0.0f};
    std::string Location;
    std::string Id;
    std::string Description;
    int OrderNumber = -1;
    bool IsRewardCollected = false;
    std::vector<RewardDto> Rewards;
    float TargetProgress = 0;
    std::shared_ptr<IDataManager> DataManager;
    eng::rx::CompositeDisposable Subscribes;
    eng::rx::Subject<std::string> Completed;

protected:
    // The common part of Configure: id, description and order number, rewards, then the stored state.
    void ConfigureBase(const eng::json::Json* rewardVariant, std::string id, std::string description,
                       int orderNumber);
};

} // namespace game
