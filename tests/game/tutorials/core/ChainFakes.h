/*
 * Lets a test drive the tutorial chain without the real storage, features and quests. The features
 * fake and the tutorial service fake share one ChainJournal, so switches and starts land in a
 * single list and their relative order can be compared. Nothing here passes or finishes a
 * tutorial: StartTutorial returns null and the active list stays empty, so the test has to move
 * the chain on itself. Pass records and collected quests can be filled before the chain is built.
 */
#pragma once
// Stand-ins for what the tutorial chain listens to and calls: the pass records, the quest list,
// the feature switches and a tutorial service that writes down each start.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/tutorials/core/ITutorialProgress.h"
#include "game/tutorials/core/ITutorialService.h"

namespace game::test {

// The pass records of a device that keeps them in memory.
class MemoryProgress final : public ITutorialProgress {
public:
    [[nodiscard]] std::vector<std::string> PassedTutorials() const override { return stored; }
    // The whole list is replaced, not appended to, so stored holds the last list written, in its
    // order.
    void PassedTutorials(const std::vector<std::string>& passed) override { stored = passed; }
    std::vector<std::string> stored;
};

class FakeQuests final : public IQuestService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> QuestCompleted() const override {
        // Nothing publishes to _none, so subscribers hear no completion; tests grow the collected
        // list instead.
        return _none.AsObservable();
    }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& QuestsCount() override { return count; }
    [[nodiscard]] int DefaultCount() const override { return 3; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& QuestsToShow() const override { return shown; }
    [[nodiscard]] const eng::rx::ReactiveCollection<QuestPtr>& CompletedQuests() const override {
        return collected;
    }
    void CollectReward(const std::string&) override {}

    // Adds the quests one at a time, so the collection passes through each count: Collect(2) on 10
    // quests gives 11, then 12. The entries are null and serve for counting, not for
    // dereferencing.
    void Collect(int n) {
        for (int i = 0; i < n; ++i)
            collected.Add(nullptr);
    }

    eng::rx::ReactiveProperty<int> count{3};
    eng::rx::ReactiveCollection<QuestPtr> shown;
    eng::rx::ReactiveCollection<QuestPtr> collected;

private:
    eng::rx::Subject<std::string> _none;
};

// What the chain did, in order: "feature <n>" and "start <key>".
struct ChainJournal {
    std::vector<std::string> lines;
    // Gets one entry per start and none for a feature line, so its indexes match Starts() and not
    // lines.
    std::vector<std::any> data;

    [[nodiscard]] std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        // Searching backwards from position 0 can match only at the front, which makes this a
        // prefix test. "start t_1" gives "t_1", while a "feature" line is passed over.
        for (const std::string& line : lines)
            if (line.rfind("start ", 0) == 0) starts.push_back(line.substr(6));
        return starts;
    }
};

class RecordingFeatures final : public IAvailableFeaturesService {
public:
    explicit RecordingFeatures(std::shared_ptr<ChainJournal> journal) : _journal(std::move(journal)) {}
    void AffectAvailable(FeatureType type, bool available) override {
        _journal->lines.push_back("feature " + std::to_string(static_cast<int>(type)) +
                                  (available ? "" : " off"));
    }

private:
    std::shared_ptr<ChainJournal> _journal;
};

class RecordingTutorialService final : public ITutorialService {
public:
    explicit RecordingTutorialService(std::shared_ptr<ChainJournal> journal) : _journal(std::move(journal)) {}
    [[nodiscard]] eng::rx::Subject<std::string>& OnTrigger() override { return _trigger; }
    [[nodiscard]] const eng::rx::ReactiveCollection<ITutorialHandler*>& ActiveTutorials() const override {
        return _active;
    }
    ITutorialHandler* StartTutorial(const std::string& key, eng::di::Container* container,
                                    std::any data) override {
        _journal->lines.push_back("start " + key);
        _journal->data.push_back(std::move(data));
        lastContainer = container;
        return nullptr;
    }

    eng::di::Container* lastContainer = nullptr;

private:
    std::shared_ptr<ChainJournal> _journal;
    eng::rx::Subject<std::string> _trigger;
    eng::rx::ReactiveCollection<ITutorialHandler*> _active;
};

} // namespace game::test
