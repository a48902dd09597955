#pragma once
// The five kinds of quest. Each takes the data facade, the one settlement service it watches and
// the location id; Configure reads its TaskModel:
//
//   kind                   QuestType text          TaskModel                          target
//   ColonistQuestModel     "Colonist"              a number of colonists               that number
//   BuildQuestModel        "CreateBuilding"        {"BuildingId"}                      1
//   UpgradeQuestModel      "UpgradeBuilding"       {"BuildingId", "TargetLevel"}       TargetLevel
//   ResourcesQuestModel    "CreateResourcesCount"  {"ResourceId", "Count"}             Count
//   ExpeditionQuestModel   "SendExpedition"        a number of expeditions             that number
//
// Tracking: the colonist kind sets its progress to the number of colonists, checked every second;
// the building kind polls every second for its building and then follows its level like the
// upgrade kind, which looks the building up once (none: nothing is tracked); the resource kind
// adds the rises of the total amount held in the buffers of its resource (falls only lower the
// base); the expedition kind adds 1 for each start after tracking began.
#include <memory>
#include <string>
#include <tuple>

#include "engine/di/Deps.h"
#include "engine/json/Codec.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/meta/quests/BaseQuestModel.h"

namespace game {

class ColonistQuestModel final : public BaseQuestModel {
public:
    static constexpr const char* TypeText = "Colonist";
    using Inject = eng::di::Deps<IDataManager, IEcsContext>;
    ColonistQuestModel(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IEcsContext> ecsContext,
                       std::string location)
        : BaseQuestModel(std::move(dataManager), std::move(location)), _ecsContext(std::move(ecsContext)) {}

    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::Colonist; }
    void Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant, std::string id,
                   std::string description, int orderNumber) override;
    void SubscribeToEvents() override;
    // One check of the second timer.
    void Recount();

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

// What the building and upgrade kinds share: following a building's level.
class BuildingLevelQuestModel : public BaseQuestModel {
public:
    BuildingLevelQuestModel(std::shared_ptr<IDataManager> dataManager,
                            std::shared_ptr<IEcsContext> ecsContext, std::string location)
        : BaseQuestModel(std::move(dataManager), std::move(location)), _ecsContext(std::move(ecsContext)) {}

    std::string BuildingId;

protected:
    // Raises the progress to each level index above its whole part, from the current one on.
    void FollowLevel(BuildingEntity& building);
    [[nodiscard]] BuildingEntity* FindBuilding() const;

    std::shared_ptr<IEcsContext> _ecsContext;
};

class BuildQuestModel final : public BuildingLevelQuestModel {
public:
    static constexpr const char* TypeText = "CreateBuilding";
    using Inject = eng::di::Deps<IDataManager, IEcsContext>;
    using BuildingLevelQuestModel::BuildingLevelQuestModel;

    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::CreateBuilding; }
    void Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant, std::string id,
                   std::string description, int orderNumber) override;
    void SubscribeToEvents() override;
    // One poll of the second timer.
    void Poll();
};

class UpgradeQuestModel final : public BuildingLevelQuestModel {
public:
    static constexpr const char* TypeText = "UpgradeBuilding";
    struct QuestModel {
        std::string BuildingId;
        float TargetLevel = 0;
    };
    using Inject = eng::di::Deps<IDataManager, IEcsContext>;
    using BuildingLevelQuestModel::BuildingLevelQuestModel;

    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::UpgradeBuilding; }
    void Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant, std::string id,
                   std::string description, int orderNumber) override;
    void SubscribeToEvents() override;
};

class ResourcesQuestModel final : public BaseQuestModel {
public:
    static constexpr const char* TypeText = "CreateResourcesCount";
    struct QuestModel {
        std::string ResourceId;
        float Count = 0;
    };
    using Inject = eng::di::Deps<IDataManager, IEcsContext>;
    ResourcesQuestModel(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IEcsContext> ecsContext,
                        std::string location)
        : BaseQuestModel(std::move(dataManager), std::move(location)), _ecsContext(std::move(ecsContext)) {}

    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::CreateResourcesCount; }
    void Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant, std::string id,
                   std::string description, int orderNumber) override;
    void SubscribeToEvents() override;

    std::string ResourceId;

private:
    [[nodiscard]] float Total() const;
    void OnAmountChanged();

    std::shared_ptr<IEcsContext> _ecsContext;
    float _lastResourcesCount = 0;
};

class ExpeditionQuestModel final : public BaseQuestModel {
public:
    static constexpr const char* TypeText = "SendExpedition";
    using Inject = eng::di::Deps<IDataManager, IExpeditionService>;
    ExpeditionQuestModel(std::shared_ptr<IDataManager> dataManager,
                         std::shared_ptr<IExpeditionService> expedition, std::string location)
        : BaseQuestModel(std::move(dataManager), std::move(location)),
          _expeditionService(std::move(expedition)) {}

    [[nodiscard]] QuestTypes Type() const override { return QuestTypes::SendExpedition; }
    void Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant, std::string id,
                   std::string description, int orderNumber) override;
    void SubscribeToEvents() override;

private:
    std::shared_ptr<IExpeditionService> _expeditionService;
};

} // namespace game

template <> struct eng::json::Codec<game::UpgradeQuestModel::QuestModel> {
    using T = game::UpgradeQuestModel::QuestModel;
    static constexpr auto Fields =
        std::make_tuple(Field("BuildingId", &T::BuildingId), Field("TargetLevel", &T::TargetLevel));
};

template <> struct eng::json::Codec<game::ResourcesQuestModel::QuestModel> {
    using T = game::ResourcesQuestModel::QuestModel;
    static constexpr auto Fields =
        std::make_tuple(Field("ResourceId", &T::ResourceId), Field("Count", &T::Count));
};
