#pragma once
// The first shelter's upgrade ("t_upgrade_hostel_1", passed as "_UpgradeHostel"): two quests shown,
// no daily task, no building asking for orders; the shelter's merge-table panel and its upgrade
// popup pointed at until the shelter has its next level; then the quests window.
#include <memory>
#include <string>

#include "engine/storage/KeyValueStorage.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_TutorialHandler.h"

namespace game {

class t_upgrade_hostel1_UITutorial final : public BaseUpgrade_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_upgrade_hostel1_UITutorial";
};

class t_upgrade_hostel1_TutorialHandler final
    : public BaseUpgrade_TutorialHandler<t_upgrade_hostel1_UITutorial,
                                         TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "t_upgrade_hostel_1";
    static constexpr const char* BuildingKey = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
    // Set once the player has first opened the shelter's upgrade popup in this tutorial, on any run.
    static constexpr const char* WasClickedKey = "hostel-update-was-clicked";

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, IEcsContext, ITaskService, const LocationConfig,
                                   ITutorialContextAffector, eng::KeyValueStorage>;
    void Construct(std::shared_ptr<ITutorialPassService> passService, std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ITutorialContextAffector> affector,
                   std::shared_ptr<eng::KeyValueStorage> storage, eng::di::Container& container);

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    eng::async::Task<> BeforeSaveProgressTutorial() override;
    eng::async::Task<> BeforeUpgradeTutorial() override;
    eng::async::Task<> AfterUpgradeButtonClicked() override;
    eng::async::Task<IPanelView*> PanelView() override;

private:
    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<eng::KeyValueStorage> _storage;
};

namespace UpgradeHostelTutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace UpgradeHostelTutorial

// The quest limits of the first upgrade tutorials: two quests, no daily task, no building's orders.
void SetUpgradeQuestLimits(ITutorialContextAffector& affector, TutorialLimits& limits);

} // namespace game
