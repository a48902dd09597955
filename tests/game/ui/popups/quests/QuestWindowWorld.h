#pragma once
// The quests window's templates over a location entity world, with the quest and task services
// played by hand: quests and daily tasks the test lists, completions it counts, a clock it sets.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/core/Clock.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/meta/flight/ICompleteOrderService.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/quests/BaseQuestModel.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/popups/quests/QuestPopupTemplates.h"
#include "tests/game/ui/popups/PopupTestWorld.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

class TestQuest final : public BaseQuestModel {
public:
    TestQuest(std::string id, float progress, float target) : BaseQuestModel(nullptr, "location-1") {
        Id = std::move(id);
        Description = "Quest " + Id;
        Progress.SetValue(progress);
        TargetProgress = target;
    }
    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::None; }
    void Configure(const eng::json::Json*, const eng::json::Json*, std::string, std::string, int) override {}
    void SubscribeToEvents() override {}
};

class FakeQuests final : public IQuestService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> QuestCompleted() const override {
        return completed.AsObservable();
    }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& QuestsCount() override { return count; }
    [[nodiscard]] int DefaultCount() const override { return 3; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& QuestsToShow() const override { return shown; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& CompletedQuests() const override {
        return done;
    }
    void CollectReward(const std::string& id) override {
        collected.push_back(id);
        for (int i = 0; i < shown.Count(); ++i)
            if (shown[i]->Id == id) {
                const QuestPtr quest = shown[i];
                shown.RemoveAt(i);
                done.Add(quest);
                return;
            }
    }

    eng::rx::Subject<std::string> completed;
    eng::rx::ReactiveProperty<int> count{3};
    eng::rx::ReactiveCollection<QuestPtr> shown;
    eng::rx::ReactiveCollection<QuestPtr> done;
    std::vector<std::string> collected;
};

class FakeVisualProgress final : public IQuestVisualProgressService {
public:
    [[nodiscard]] float GetProgress(const std::string& key) override { return values[key]; }
    void SaveProgress(const std::string& key, float value) override {
        values[key] = value;
        saved.emplace_back(key, value);
    }
    std::map<std::string, float> values;
    std::vector<std::pair<std::string, float>> saved;
};

class FakeFollow final : public IQuestFollowService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> OnGone() const override { return gone.AsObservable(); }
    bool TryGo(const std::string& questId) override {
        followed.push_back(questId);
        gone.OnNext(questId);
        return true;
    }
    [[nodiscard]] std::shared_ptr<GoneResult> GetResult(const std::string&) override { return nullptr; }
    eng::rx::Subject<std::string> gone;
    std::vector<std::string> followed;
};

// Works an amount out as its text read as a number.
class CountGive final : public IRewardGiveHandler {
public:
    [[nodiscard]] ReadyRewardInfo Calculate(const RewardInfo& reward) override {
        return ReadyRewardInfo(reward, std::stof(reward.count));
    }
    bool Process(const ReadyRewardInfo&) override { return true; }
};

// Completions take a second; each call is counted.
class FakeTasks final : public ITaskService {
public:
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override {
        return completedOrders.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override {
        return clicked.AsObservable();
    }
    [[nodiscard]] int DailyTasksCount() const override { return dailyCount; }
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override {}
    void ResetActiveOrdersCountForBuilding() override {}
    void SetActiveDailyTasksCount(int) override {}
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string&) override {
        return ids;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override { return ids; }
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string&) const override { return nullptr; }
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string&) const override { return nullptr; }
    eng::async::Task<> CompleteTask(std::string taskId) override {
        completions.push_back(taskId);
        co_await eng::async::Delay(1.0, eng::TimeKind::Scaled);
        for (int i = 0; i < daily.Count(); ++i)
            if (daily[i]->TaskId() == taskId) {
                const OrderReadOnlyPtr task = daily[i];
                daily.RemoveAt(i);
                completedOrders.OnNext(task);
                co_return;
            }
    }
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string& taskId) const override {
        const auto found = rewards.find(taskId);
        return found == rewards.end() ? std::vector<RewardElementDTO>{} : found->second;
    }
    void ProcessClickDailyTask(const std::string&) override {}
    [[nodiscard]] bool FirstSynced() const override { return true; }

    eng::rx::Subject<OrderReadOnlyPtr> completedOrders;
    eng::rx::Subject<OrderReadOnlyPtr> clicked;
    eng::rx::ReactiveCollection<std::string> ids;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> orders;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> daily;
    std::map<std::string, std::vector<RewardElementDTO>> rewards;
    int dailyCount = 0;
    std::vector<std::string> completions;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override {
        return orders;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override {
        return daily;
    }
};

class NoFlight final : public ICompleteOrderService {
public:
    eng::async::Task<> CompleteOrder(eng::RectTransform*, WidgetOrderUIView&, float) override {
        return eng::async::Task<>::Completed();
    }
};

// An order of "building-1" with one item per element, each done as given; its done flag (all items
// done) is handed out when asked for.
inline OrderReadOnlyPtr Order(const std::string& id, std::vector<bool> itemsDone,
                              std::shared_ptr<BoolProperty>* doneFlag = nullptr) {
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

struct QuestWindowWorld {
    QuestWindowWorld() {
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
        config->stars = {3, 7, 12};
        auto& c = popups.container;
        c.BindInstance(std::shared_ptr<const LocationConfig>(config));
        c.BindInstance(quests).As<IQuestService>();
        c.BindInstance(visual).As<IQuestVisualProgressService>();
        c.BindInstance(follow).As<IQuestFollowService>();
        c.BindInstance(tasks).As<ITaskService>();
        c.BindInstance(std::shared_ptr<const eng::Clock>(clock));
        c.Bind<CountGive>().As<IRewardGiveHandler>().AsSingle();
        c.Bind<NoFlight>().As<ICompleteOrderService>().AsSingle();
    }
    ~QuestWindowWorld() { eng::TemplateRegistry::Unregister(QuestPopupTemplates::OrderCardItem); }

    void Run(double seconds) { popups.Run(seconds, 0.05); }

    LocationWorld location;
    PopupTestWorld popups{location.scene, location.container};
    std::shared_ptr<LocationConfig> config = std::make_shared<LocationConfig>();
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeVisualProgress> visual = std::make_shared<FakeVisualProgress>();
    std::shared_ptr<FakeFollow> follow = std::make_shared<FakeFollow>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
};

} // namespace game::test
