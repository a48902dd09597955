#pragma once
// Runs the quests of one location.
//
// - At construction the location's models are split: a quest whose reward flag is set goes to the
//   collected list whatever its progress (so a collected quest whose count fell back never shows
//   again); every other quest is open.
// - Once the save has loaded, the shown list grows or shrinks by one quest per frame toward
//   QuestsCount (3), taking the first open quests not shown, in configured order. A shown quest is
//   tracked unless already completed; when it reaches its target its id goes out on
//   QuestCompleted and its tracking stops.
// - CollectReward of an open quest whose reward was not collected: flag saved, the quest moves to
//   the collected list, its resource rewards are queued as one notice with source "quests", and
//   "quest_complete" {"quest": id} is sent. Any other id does nothing.
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/quests/QuestsConfigProvider.h"
#include "game/services/analytics/IAnalyticsAdapter.h"

namespace game {

// The location id a quest service is bound with.
struct QuestServiceLocationId {
    std::string value;
};

class QuestService final : public IQuestService, public eng::di::IInitializable, public eng::rx::IDisposable {
public:
    static constexpr int DefaultQuestsCount = 3;
    static constexpr const char* RewardSource = "quests";
    static constexpr const char* QuestCompleteEvent = "quest_complete";

    using Inject =
        eng::di::Deps<IQuestsConfigProvider, ILocationSaveHandler, IAnalyticsAdapter, INotifiedElementsQueue>;
    QuestService(std::shared_ptr<IQuestsConfigProvider> questsConfig,
                 std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                 std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                 std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                 QuestServiceLocationId locationId);
    ~QuestService() override;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] eng::rx::Observable<std::string> QuestCompleted() const override {
        return _questCompleted.AsObservable();
    }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& QuestsCount() override { return _questsCount; }
    [[nodiscard]] int DefaultCount() const override { return DefaultQuestsCount; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& QuestsToShow() const override {
        return _questsToShow;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& CompletedQuests() const override {
        return _completedQuests;
    }
    void CollectReward(const std::string& taskId) override;

    // The open quests, in configured order.
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& Quests() const { return _quests; }

private:
    void StartFilling();
    void Process(int count);
    void Listen(const QuestPtr& quest);
    void StopListening(const QuestPtr& quest);
    void GiveRewards(const BaseQuestModel& quest);

    eng::rx::ReactiveCollection<QuestPtr> _quests;
    eng::rx::ReactiveCollection<QuestPtr> _completedQuests;
    eng::rx::Subject<std::string> _questCompleted;
    std::map<std::string, eng::rx::Subscription> _questsListeners;
    eng::rx::CompositeDisposable _disposable;
    eng::rx::ReactiveCollection<QuestPtr> _questsToShow;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    eng::rx::ReactiveProperty<int> _questsCount{DefaultQuestsCount};
    std::string _locationId;
    std::shared_ptr<IQuestsConfigProvider> _questsConfig;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    bool _filling = false;
};

} // namespace game
