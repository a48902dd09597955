#include "tests/game/ui/popups/quests/QuestWindowWorld.h"

#include "engine/async/FrameWaits.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/foundation/events/UiInputBus.h"

namespace game::test {

// The location matches the config's id, which is why saved progress is found under "location-1"
// followed by the quest id.
TestQuest::TestQuest(std::string id, float progress, float target) : BaseQuestModel(nullptr, "location-1") {
    Id = std::move(id);
    // Built from the member, since the parameter has already been moved from.
    Description = "Quest " + Id;
    Progress.SetValue(progress);
    TargetProgress = target;
}
QuestTypes TestQuest::Type() const { return QuestTypes::None; }
void TestQuest::Configure(const eng::json::Json*, const eng::json::Json*, std::string, std::string, int) {}
void TestQuest::SubscribeToEvents() {}

eng::rx::Observable<std::string> FakeQuests::QuestCompleted() const { return completed.AsObservable(); }
eng::rx::ReactiveProperty<int>& FakeQuests::QuestsCount() { return count; }
int FakeQuests::DefaultCount() const { return 3; }
const eng::rx::ReactiveCollection<QuestPtr>& FakeQuests::QuestsToShow() const { return shown; }
const eng::rx::ReactiveCollection<QuestPtr>& FakeQuests::CompletedQuests() const { return done; }
// Records the id even if no such quest is shown, then moves the first match from shown to done, as
// observers of both lists expect.
void FakeQuests::CollectReward(const std::string& id) {
    collected.push_back(id);
    for (int i = 0; i < shown.Count(); ++i)
        if (shown[i]->Id == id) {
            // Copied first, because RemoveAt drops the list's own pointer and the quest is still
            // needed for done.
            const QuestPtr quest = shown[i];
            shown.RemoveAt(i);
            done.Add(quest);
            return;
        }
}

// An unknown key is created with 0, so a quest never seen before starts with an empty bar.
float FakeVisualProgress::GetProgress(const std::string& key) { return values[key]; }
void FakeVisualProgress::SaveProgress(const std::string& key, float value) {
    values[key] = value;
    // Keeps every write in order, so a test can tell a save by the popup from a value it preset
    // itself.
    saved.emplace_back(key, value);
}

eng::rx::Observable<std::string> FakeFollow::OnGone() const { return gone.AsObservable(); }
// Reports gone at once and always succeeds, so pressing go hides an open window without further
// steps.
bool FakeFollow::TryGo(const std::string& questId) {
    followed.push_back(questId);
    gone.OnNext(questId);
    return true;
}
std::shared_ptr<GoneResult> FakeFollow::GetResult(const std::string&) { return nullptr; }

// The count is text and must start with a number, as in "50"; std::stof throws on anything else.
ReadyRewardInfo CountGive::Calculate(const RewardInfo& reward) {
    return ReadyRewardInfo(reward, std::stof(reward.count));
}
bool CountGive::Process(const ReadyRewardInfo&) { return true; }

eng::rx::Observable<OrderReadOnlyPtr> FakeTasks::OnOrderCompleted() const {
    return completedOrders.AsObservable();
}
eng::rx::Observable<OrderReadOnlyPtr> FakeTasks::OnDailyTaskClicked() const { return clicked.AsObservable(); }
int FakeTasks::DailyTasksCount() const { return dailyCount; }
void FakeTasks::SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) {}
void FakeTasks::ResetActiveOrdersCountForBuilding() {}
void FakeTasks::SetActiveDailyTasksCount(int) {}
const eng::rx::ReactiveCollection<std::string>& FakeTasks::GetOrdersForBuilding(const std::string&) {
    return ids;
}
const eng::rx::ReactiveCollection<std::string>& FakeTasks::GetOrders() const { return ids; }
OrderReadOnlyPtr FakeTasks::GetOrderModel(const std::string&) const { return nullptr; }
OrderReadOnlyPtr FakeTasks::GetAnyModel(const std::string&) const { return nullptr; }
// The id is taken by value because the coroutine uses it after its wait, when a caller's string
// may be gone.
eng::async::Task<> FakeTasks::CompleteTask(std::string taskId) {
    completions.push_back(taskId);
    co_await eng::async::Delay(1.0, eng::TimeKind::Scaled);
    // Searched after the wait, so changes made to the list meanwhile are respected. An id that is
    // no longer there ends the task without an event.
    for (int i = 0; i < daily.Count(); ++i)
        if (daily[i]->TaskId() == taskId) {
            const OrderReadOnlyPtr task = daily[i];
            // Removed before the event goes out, so a listener that counts the active tasks
            // already sees one fewer.
            daily.RemoveAt(i);
            completedOrders.OnNext(task);
            co_return;
        }
}
std::vector<RewardElementDTO> FakeTasks::GetRewards(const std::string& taskId) const {
    const auto found = rewards.find(taskId);
    return found == rewards.end() ? std::vector<RewardElementDTO>{} : found->second;
}
void FakeTasks::ProcessClickDailyTask(const std::string&) {}
bool FakeTasks::FirstSynced() const { return true; }
const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& FakeTasks::OrdersReadOnly() const { return orders; }
const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& FakeTasks::DailyTasksReadOnly() const { return daily; }

// Finishes at once, so completing an order does not wait for an animation.
eng::async::Task<> NoFlight::CompleteOrder(eng::RectTransform*, WidgetOrderUIView&, float) {
    return eng::async::Task<>::Completed();
}

// The order is done when all its items are: {true, false} is not, and an empty list is. A caller
// that passes doneFlag gets the same property the order holds and can change it later.
OrderReadOnlyPtr Order(const std::string& id, std::vector<bool> itemsDone,
                       std::shared_ptr<BoolProperty>* doneFlag) {
    std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items;
    bool all = true;
    for (size_t i = 0; i < itemsDone.size(); ++i) {
        auto flag = std::make_shared<BoolProperty>(itemsDone[i]);
        all = all && itemsDone[i];
        items.push_back(std::make_shared<OrderItemReadOnlyUI>("KVL_element_" + std::to_string(i), flag, ""));
    }
    auto done = std::make_shared<BoolProperty>(all);
    if (doneFlag) *doneFlag = done;
    return std::make_shared<OrderModelReadOnlyUI>(id, "building-1", "", "", done, std::move(items));
}

QuestWindowWorld::QuestWindowWorld() {
    // Comes first because the input bus below is set up on the event buses of this location.
    location.Initialize();
    UiInputBus::Initialize(*location.eventBuses);
    QuestPopupTemplates::Register(*popups.assets);
    // The card's item view, as the orders strip registers it.
    eng::TemplateRegistry::Register(QuestPopupTemplates::OrderCardItem, [](eng::GameObject& root) {
        root.AddComponent<WidgetOrderItemUIView>();
    });
    clock->SetUtcNow(eng::DateTime(2026, 3, 10, 12, 0, 0));
    config->locationId = "location-1";
    config->locationTitle = "Frozen Camp";
    // Running totals, not steps: the last one is the 12 in "5/12".
    config->stars = {3, 7, 12};
    auto& c = popups.container;
    c.BindInstance(std::shared_ptr<const LocationConfig>(config));
    c.BindInstance(quests).As<IQuestService>();
    c.BindInstance(visual).As<IQuestVisualProgressService>();
    c.BindInstance(follow).As<IQuestFollowService>();
    c.BindInstance(tasks).As<ITaskService>();
    // The popups see a read-only clock, but it is the same object the tests set and advance.
    c.BindInstance(std::shared_ptr<const eng::Clock>(clock));
    c.Bind<CountGive>().As<IRewardGiveHandler>().AsSingle();
    c.Bind<NoFlight>().As<ICompleteOrderService>().AsSingle();
}

QuestWindowWorld::~QuestWindowWorld() {
    // The registry is shared beyond this world, so the entry added in the constructor is taken out
    // again.
    eng::TemplateRegistry::Unregister(QuestPopupTemplates::OrderCardItem);
}

void QuestWindowWorld::Run(double seconds) { popups.Run(seconds, 0.05); }

} // namespace game::test
