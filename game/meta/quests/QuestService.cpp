/*
 * Keeps a small window of a location's open quests shown and tracked, and pays out their rewards.
 * Initialize waits for the save; StartFilling then ties Process to the wanted count and to the
 * shown count, so one step sets off the next until they agree or no open quest is left to add.
 * Listen and StopListening keep _questsListeners in step with each quest's own tracking. A shown
 * quest also stays in _quests until CollectReward moves it out.
 */
#include "game/meta/quests/QuestService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/rx/Operators.h"
#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace game {

namespace {

class QuestComplete final : public EventBase {
public:
    explicit QuestComplete(std::string quest) : EventBase(QuestService::QuestCompleteEvent) {
        Params = std::make_shared<eng::sdk::ValueMap>(eng::sdk::ValueMap{{"quest", std::move(quest)}});
    }
};

} // namespace

QuestService::QuestService(std::shared_ptr<IQuestsConfigProvider> questsConfig,
                           std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                           std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                           std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                           QuestServiceLocationId locationId)
    : _notifiedElementsQueue(std::move(notifiedElementsQueue)), _locationId(std::move(locationId.value)),
      _questsConfig(std::move(questsConfig)), _locationSaveHandler(std::move(locationSaveHandler)),
      _analyticsAdapter(std::move(analyticsAdapter)) {
    // Reads the members, since the constructor's parameters have been moved from by now.
    for (const QuestPtr& quest : _questsConfig->LoadQuests(_locationId)) {
        // A collected reward is never offered or paid again, whatever the progress now reads.
        if (quest->IsRewardCollected)
            _completedQuests.Add(quest);
        else
            _quests.Add(quest);
    }
}

QuestService::~QuestService() { Dispose(); }

void QuestService::Initialize() {
    _locationSaveHandler->WasLoaded()
        .AsObservable()
        .Where([](const bool& loaded) { return loaded; })
        .Take(1)
        .Subscribe([this](const bool&) { StartFilling(); })
        .AddTo(_disposable);
}

void QuestService::Dispose() {
    // Cleared first, so no pending Process can start a quest again while the listeners are being
    // stopped.
    _disposable.Clear();
    const std::vector<QuestPtr> shown = _questsToShow.Items();
    for (const QuestPtr& quest : shown)
        StopListening(quest);
    for (const QuestPtr& quest : _quests.Items())
        StopListening(quest);
}

void QuestService::StartFilling() {
    if (_filling) return;
    _filling = true;
    // Connected before the wanted count, whose subscription can run Process at once: that first
    // addition must be seen here for the next one to follow.
    _questsToShow.ObserveCountChanged()
        .ThrottleFrame(1)
        .Subscribe([this](const int&) { Process(_questsCount.Value()); })
        .AddTo(_disposable);
    _questsCount.AsObservable().Subscribe([this](const int& count) { Process(count); }).AddTo(_disposable);
}

void QuestService::Process(int count) {
    const int shown = _questsToShow.Count();
    if (count < shown) {
        // The latest addition goes first. It remains in _quests, so it can be shown again when the
        // count rises.
        const QuestPtr last = _questsToShow[shown - 1];
        StopListening(last);
        _questsToShow.RemoveAt(shown - 1);
        return;
    }
    if (shown >= count) return;
    for (const QuestPtr& quest : _quests) {
        if (_questsToShow.Contains(quest)) continue;
        // A quest already at its target gets no listener here but is still shown, and holds its
        // place until its reward is collected.
        Listen(quest);
        _questsToShow.Add(quest);
        return;
    }
}

void QuestService::Listen(const QuestPtr& quest) {
    if (_questsListeners.contains(quest->Id) || quest->IsCompleted()) return;
    quest->SubscribeToEvents();
    // A plain pointer, because the quest's own subject holds this callback and a shared one would
    // keep the quest alive through itself. It is used only for comparison.
    BaseQuestModel* model = quest.get();
    _questsListeners.emplace(quest->Id, quest->OnCompleted().Subscribe([this, model](const std::string& id) {
        _questCompleted.OnNext(id);
        // A receiver of the id may already have collected the reward; the quest is then in neither
        // list and nothing more is done.
        for (const QuestPtr& listened : _questsToShow)
            if (listened.get() == model) {
                StopListening(listened);
                return;
            }
        for (const QuestPtr& listened : _quests)
            if (listened.get() == model) {
                StopListening(listened);
                return;
            }
    }));
}

void QuestService::StopListening(const QuestPtr& quest) {
    const auto it = _questsListeners.find(quest->Id);
    if (it == _questsListeners.end()) return;
    quest->Subscribes.Clear();
    // Moved out and erased before disposal, so the map no longer holds the entry when the
    // subscription ends, which can happen inside its own callback.
    eng::rx::Subscription subscription = std::move(it->second);
    _questsListeners.erase(it);
    subscription.Dispose();
}

void QuestService::CollectReward(const std::string& taskId) {
    QuestPtr quest;
    for (const QuestPtr& open : _quests)
        if (open->Id == taskId) {
            quest = open;
            break;
        }
    if (!quest || quest->IsRewardCollected) return;
    StopListening(quest);
    // Stores the flag before the rewards are queued, so a stop in between leaves the quest
    // collected, not payable a second time.
    quest->CollectReward();
    _quests.RemoveAt(_quests.IndexOf(quest));
    // This change of the shown count brings in the next quest; the collected one has left _quests
    // and cannot be picked again.
    if (const int shown = _questsToShow.IndexOf(quest); shown >= 0) _questsToShow.RemoveAt(shown);
    _completedQuests.Add(quest);
    GiveRewards(*quest);
    _analyticsAdapter->SendEvent(QuestComplete(taskId));
}

void QuestService::GiveRewards(const BaseQuestModel& quest) {
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    item->source = RewardSource;
    for (const RewardDto& reward : quest.Rewards) {
        if (reward.Type != RewardType::Resource) continue;
        item->rewards.push_back(MakeRewardInfo(reward.ToRewardElementDTO()));
    }
    // Other reward types are passed over, so a quest without resource rewards puts no empty notice
    // in the queue.
    if (item->rewards.empty()) return;
    _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(std::move(item)));
}

} // namespace game
