/*
 * Fake services for the quests window, each exposing its state as public fields, so a test can
 * send events and change lists directly instead of going through the interfaces. QuestWindowWorld
 * owns the fakes through shared pointers, beside a location world and a popup world that share one
 * scene and one container. A test fills the fakes, moves time on with Run, and looks at both the
 * window and the fakes' fields afterwards.
 */
#pragma once
// The quests window's templates over a location entity world, with the quest and task services
// played by hand: quests and daily tasks the test lists, completions it counts, a clock it sets.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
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

// Progress and target come straight through the constructor, so a test can make a quest at any
// point, say 3 of 10, without writing a JSON config for it.
class TestQuest final : public BaseQuestModel {
public:
    TestQuest(std::string id, float progress, float target);
    [[nodiscard]] QuestTypes Type() const override;
    void Configure(const eng::json::Json*, const eng::json::Json*, std::string, std::string, int) override;
    void SubscribeToEvents() override;
};

class FakeQuests final : public IQuestService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> QuestCompleted() const override;
    // Unlike the two collections below, the count is handed out as a writable reference, so a
    // caller can change it as well as the test.
    [[nodiscard]] eng::rx::ReactiveProperty<int>& QuestsCount() override;
    [[nodiscard]] int DefaultCount() const override;
    // The collections are returned by reference, so this object has to outlive whatever reads or
    // subscribes to them.
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& QuestsToShow() const override;
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& CompletedQuests() const override;
    void CollectReward(const std::string& id) override;

    eng::rx::Subject<std::string> completed;
    eng::rx::ReactiveProperty<int> count{3};
    eng::rx::ReactiveCollection<QuestPtr> shown;
    eng::rx::ReactiveCollection<QuestPtr> done;
    std::vector<std::string> collected;
};

class FakeVisualProgress final : public IQuestVisualProgressService {
public:
    [[nodiscard]] float GetProgress(const std::string& key) override;
    void SaveProgress(const std::string& key, float value) override;
    // The map holds one value per key, while the vector below can hold repeats in order. Two saves
    // of one key can therefore be told from a single save only in the vector.
    std::map<std::string, float> values;
    std::vector<std::pair<std::string, float>> saved;
};

class FakeFollow final : public IQuestFollowService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> OnGone() const override;
    bool TryGo(const std::string& questId) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetResult(const std::string&) override;
    eng::rx::Subject<std::string> gone;
    std::vector<std::string> followed;
};

// Works an amount out as its text read as a number.
class CountGive final : public IRewardGiveHandler {
public:
    [[nodiscard]] ReadyRewardInfo Calculate(const RewardInfo& reward) override;
    bool Process(const ReadyRewardInfo&) override;
};

// Completions take a second; each call is counted.
class FakeTasks final : public ITaskService {
public:
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override;
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override;
    [[nodiscard]] int DailyTasksCount() const override;
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override;
    void ResetActiveOrdersCountForBuilding() override;
    void SetActiveDailyTasksCount(int) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string&) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override;
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string&) const override;
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string&) const override;
    // The id is taken by value because the task is still running after the call returns; a
    // reference to the caller's string could dangle before the second is over.
    eng::async::Task<> CompleteTask(std::string taskId) override;
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string& taskId) const override;
    void ProcessClickDailyTask(const std::string&) override;
    [[nodiscard]] bool FirstSynced() const override;

    eng::rx::Subject<OrderReadOnlyPtr> completedOrders;
    eng::rx::Subject<OrderReadOnlyPtr> clicked;
    // Ids and models are separate collections, and adding to one does not add to the other. An
    // order that has to be found both by id and as a model needs an entry in each.
    eng::rx::ReactiveCollection<std::string> ids;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> orders;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> daily;
    std::map<std::string, std::vector<RewardElementDTO>> rewards;
    // A plain number, not tied to the size of the daily collection: adding a daily task leaves it
    // at 0 until the test sets it.
    int dailyCount = 0;
    std::vector<std::string> completions;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override;
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override;
};

class NoFlight final : public ICompleteOrderService {
public:
    eng::async::Task<> CompleteOrder(eng::RectTransform*, WidgetOrderUIView&, float) override;
};

// An order of "building-1" with one item per element, each done as given; its done flag (all items
// done) is handed out when asked for.
OrderReadOnlyPtr Order(const std::string& id, std::vector<bool> itemsDone,
                       std::shared_ptr<BoolProperty>* doneFlag = nullptr);

struct QuestWindowWorld {
    // The default member initializers below have already run when the constructor's body starts,
    // so the worlds and all the fakes exist by then.
    QuestWindowWorld();
    ~QuestWindowWorld();

    void Run(double seconds);

    LocationWorld location;
    // Takes the scene and container of location, so it has to stay declared after it. Members are
    // built in declaration order and destroyed in reverse, which also means the popups go before
    // the scene they live in.
    PopupTestWorld popups{location.scene, location.container};
    std::shared_ptr<LocationConfig> config = std::make_shared<LocationConfig>();
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeVisualProgress> visual = std::make_shared<FakeVisualProgress>();
    std::shared_ptr<FakeFollow> follow = std::make_shared<FakeFollow>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    // Shared by pointer, so setting the time here changes it for every other holder of the same
    // clock.
    std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
};

} // namespace game::test
