/*
 * Does the bookkeeping the quest kinds share: ConfigureBase fills a model from configuration and
 * then restores its stored state, and a kind's tracking afterwards feeds changes through
 * IncreaseProgress. The storage keys depend on the id, so a model has to be configured before it
 * is tracked or saved.
 */
#include "game/meta/quests/BaseQuestModel.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/Serializer.h"
#include "game/meta/orders/OrderRecords.h"

namespace game {

BaseQuestModel::BaseQuestModel(std::shared_ptr<IDataManager> dataManager, std::string location)
    : Location(std::move(location)), DataManager(std::move(dataManager)) {}

BaseQuestModel::~BaseQuestModel() { Subscribes.Clear(); }

void BaseQuestModel::Dispose() { Subscribes.Clear(); }

void BaseQuestModel::IncreaseProgress(float valueToAdd) {
    // A step of nothing neither writes nor announces the completion again.
    if (valueToAdd == 0) return;
    Progress.SetValue(Progress.Value() + valueToAdd);
    SaveProgress();
    // The sum is already stored here, so a listener that reacts at once finds the storage up to
    // date.
    if (Progress.Value() >= TargetProgress) Completed.OnNext(Id);
}

void BaseQuestModel::SaveProgress() { DataManager->SetFloat(ProgressSaveKey(), Progress.Value(), true); }

void BaseQuestModel::CollectReward() {
    IsRewardCollected = true;
    SaveReward();
    Subscribes.Clear();
}

void BaseQuestModel::SaveReward() { DataManager->SetBool(RewardSaveKey(), true, true); }

void BaseQuestModel::Load() {
    Progress.SetValue(DataManager->GetFloat(ProgressSaveKey(), 0));
    IsRewardCollected = DataManager->GetBool(RewardSaveKey(), false);
}

void BaseQuestModel::ParsRewards(const eng::json::Json* rewardVariant) {
    // Emptied first, so a null or unreadable variant leaves no rewards.
    Rewards.clear();
    if (!rewardVariant) return;
    const auto read = eng::json::FromJson<std::vector<RewardSerializable>>(*rewardVariant);
    if (!read) {
        eng::Log::Error("Quest {0} of {1}: its rewards cannot be read ({2})", Id, Location, read.Error());
        return;
    }
    for (const RewardSerializable& reward : read.Value())
        Rewards.push_back(reward.ToDto());
}

void BaseQuestModel::ConfigureBase(const eng::json::Json* rewardVariant, std::string id,
                                   std::string description, int orderNumber) {
    // Set before Load, which builds both storage keys from it: location "a" and id "b" give "ab"
    // and "Rewardab".
    Id = std::move(id);
    Description = std::move(description);
    OrderNumber = orderNumber;
    ParsRewards(rewardVariant);
    Load();
}

} // namespace game
