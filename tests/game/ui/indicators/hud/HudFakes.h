/*
 * Lets a test play the services behind the HUD by writing their state directly. The getters return
 * references to the same reactive members the test writes, so a subscriber sees the change as it
 * would a real update. Commands do nothing or report failure, which leaves the state entirely to
 * the test. The QuestCompleted and OnGone streams can be subscribed to but stay silent, because
 * nothing here fires their subjects.
 */
#pragma once
// Stand-ins for the services the main screen's quest panel, pointer, dots and notifications read:
// quests shown by hand, their go-to targets, and an expedition's two flags.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/meta/quests/IQuestService.h"

namespace game::test {

// A quest whose progress the test sets.
class HandQuest final : public BaseQuestModel {
public:
    // The constructor fills in what Configure would otherwise supply, since that override is
    // empty.
    HandQuest(std::string id, std::string description, float target) : BaseQuestModel(nullptr, "location-1") {
        Id = std::move(id);
        Description = std::move(description);
        TargetProgress = target;
    }
    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::CreateBuilding; }
    void Configure(const eng::json::Json*, const eng::json::Json*, std::string, std::string, int) override {}
    // No game event moves this quest; its progress changes when a test writes Progress.
    void SubscribeToEvents() override {}
};

class HandQuests final : public IQuestService {
public:
    // Progress is set before the quest joins the collection, so observers of the addition already
    // see the starting value. The returned pointer shares the quest with the collection, and later
    // writes to it reach the panel. Ids are not checked for duplicates.
    std::shared_ptr<HandQuest> Add(std::string id, float target, float progress = 0) {
        auto quest = std::make_shared<HandQuest>(id, "Quest " + id, target);
        quest->Progress.SetValue(progress);
        shown.Add(quest);
        return quest;
    }
    [[nodiscard]] eng::rx::Observable<std::string> QuestCompleted() const override {
        return _completed.AsObservable();
    }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& QuestsCount() override { return _count; }
    [[nodiscard]] int DefaultCount() const override { return 3; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& QuestsToShow() const override { return shown; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& CompletedQuests() const override {
        return _collected;
    }
    // A reward leaves no trace: the quest stays in shown and CompletedQuests stays empty.
    void CollectReward(const std::string&) override {}

    eng::rx::ReactiveCollection<QuestPtr> shown;

private:
    eng::rx::Subject<std::string> _completed;
    eng::rx::ReactiveProperty<int> _count{3};
    eng::rx::ReactiveCollection<QuestPtr> _collected;
};

// Go-to targets by quest id.
class HandFollow final : public IQuestFollowService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> OnGone() const override { return _gone.AsObservable(); }
    bool TryGo(const std::string&) override { return false; }
    // A quest without an entry gives null. Using find keeps the lookup from adding an empty entry
    // to results.
    [[nodiscard]] std::shared_ptr<GoneResult> GetResult(const std::string& questId) override {
        const auto found = results.find(questId);
        return found == results.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<GoneResult>> results;

private:
    eng::rx::Subject<std::string> _gone;
};

// The two flags are independent of each other, so a test can set whichever combination it needs.
class HandExpedition final : public IExpeditionService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasActualExpedition() const override {
        // Mind the pairing: the actual expedition is the running one, whereas HasExpedition reads
        // finished.
        return running;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasExpedition() const override {
        return finished;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>&
    ExpeditionMinutesDuration() const override {
        // The same property backs ExpeditionFactor, so a write to number changes the duration and
        // the factor together.
        return number;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& ExpeditorsMaxCount() const override {
        return count;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::DateTime>& ExpeditionStart() const override {
        return start;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& ExpeditionFactor() const override {
        return number;
    }
    // Starting always fails and leaves running as it was; a test that wants an expedition sets the
    // flag itself.
    bool TryStartExpedition(const std::vector<ReadyRewardInfo>&) override { return false; }
    void SetDuration(float) override {}
    bool TryExceptExpedition() override { return false; }
    void ClaimExpedition() override {}

    eng::rx::ReactiveProperty<bool> running{false};
    eng::rx::ReactiveProperty<bool> finished{false};
    eng::rx::ReactiveProperty<float> number{0.0f};
    eng::rx::ReactiveProperty<int> count{0};
    eng::rx::ReactiveProperty<eng::DateTime> start{eng::DateTime::MinValue()};
};

} // namespace game::test
