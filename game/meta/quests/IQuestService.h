#pragma once
// The quests of one location: a few open quests shown at a time once the location's save has
// loaded, their tracking, and the collection of their rewards.
#include <memory>
#include <string>

#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/meta/quests/BaseQuestModel.h"

namespace game {

using QuestPtr = std::shared_ptr<BaseQuestModel>;

class IQuestService {
public:
    virtual ~IQuestService() = default;
    // Ids of listened quests that reached their target.
    [[nodiscard]] virtual eng::rx::Observable<std::string> QuestCompleted() const = 0;
    // How many quests are shown at once (the tutorials set it).
    [[nodiscard]] virtual eng::rx::ReactiveProperty<int>& QuestsCount() = 0;
    [[nodiscard]] virtual int DefaultCount() const = 0;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<QuestPtr>& QuestsToShow() const = 0;
    // The quests whose reward was collected.
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<QuestPtr>& CompletedQuests() const = 0;
    virtual void CollectReward(const std::string& taskId) = 0;
};

// The progress value the interface last showed per quest row, kept under "VisualProgress".
class IQuestVisualProgressService {
public:
    virtual ~IQuestVisualProgressService() = default;
    [[nodiscard]] virtual float GetProgress(const std::string& key) = 0;
    virtual void SaveProgress(const std::string& key, float value) = 0;
};

} // namespace game
