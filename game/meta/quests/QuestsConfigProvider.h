#pragma once
// The quest assets of the label "tasks_config" and the live quest models made from them, one per
// location and quest id for the provider's life (an id listed twice gives the same model twice).
//
// - LoadQuests(location): the models of the first asset of the location, in entry order; none:
//   "Quests are empty" in the log and no quests. An entry of an unknown QuestType is skipped.
// - The factory chooses the kind by the QuestType text (exact) and configures the model from the
//   entry's TaskModel and Rewards texts; a text that is not JSON is one error line and reads as
//   none.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/meta/quests/BaseQuestModel.h"
#include "game/meta/quests/QuestsConfig.h"

namespace eng::assets {
class AssetDatabase;
}
namespace eng::di {
class Container;
}

namespace game {

class IQuestsConfigProvider {
public:
    virtual ~IQuestsConfigProvider() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<BaseQuestModel>>
    LoadQuests(const std::string& locationId) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseQuestModel> LoadQuest(const std::string& locationId,
                                                                    const std::string& taskId) = 0;
    [[nodiscard]] virtual std::optional<std::vector<RewardDto>> LoadRewards(const std::string& location,
                                                                            const std::string& taskId) = 0;
};

class QuestModelsFactory {
public:
    explicit QuestModelsFactory(eng::di::Container* container) : _container(container) {}
    // The configured model of the entry; null for an unknown QuestType.
    [[nodiscard]] std::shared_ptr<BaseQuestModel> Create(const QuestSerializableModel& srcModel,
                                                         const std::string& location) const;

private:
    eng::di::Container* _container;
};

using QuestsList = std::vector<std::shared_ptr<const QuestsConfig>>;

class QuestsConfigProvider final : public IQuestsConfigProvider, public eng::rx::IDisposable {
public:
    static constexpr const char* TasksLabel = "tasks_config";
    static constexpr const char* EmptyError = "Quests are empty";

    // The quest assets of the label, in load order.
    [[nodiscard]] static QuestsList Load(eng::assets::AssetDatabase& assets);

    using Inject = eng::di::Deps<>;
    QuestsConfigProvider(eng::di::Container* container, QuestsList quests)
        : _quests(std::move(quests)), _questModelsFactory(container) {}
    ~QuestsConfigProvider() override;

    [[nodiscard]] std::vector<std::shared_ptr<BaseQuestModel>>
    LoadQuests(const std::string& locationId) override;
    [[nodiscard]] std::shared_ptr<BaseQuestModel> LoadQuest(const std::string& locationId,
                                                            const std::string& taskId) override;
    [[nodiscard]] std::optional<std::vector<RewardDto>> LoadRewards(const std::string& location,
                                                                    const std::string& taskId) override;
    void Dispose() override;

private:
    [[nodiscard]] const QuestsConfig* First(const std::string& locationId) const;
    [[nodiscard]] std::shared_ptr<BaseQuestModel> Cached(const std::string& locationId,
                                                         const std::string& id) const;
    std::shared_ptr<BaseQuestModel> CreateCached(const QuestSerializableModel& entry,
                                                 const std::string& locationId);

    std::map<std::string, std::map<std::string, std::shared_ptr<BaseQuestModel>>> _cache;
    QuestsList _quests;
    QuestModelsFactory _questModelsFactory;
};

} // namespace game
