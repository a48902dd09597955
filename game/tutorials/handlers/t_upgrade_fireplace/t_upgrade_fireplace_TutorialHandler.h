#pragma once
// The fireplace's upgrade ("t_upgrade_fireplace", passed as "_UpgradeFireplace"): two quests shown,
// no daily task, no building asking for orders; the furnace panel's upgrade button and the upgrade
// popup pointed at until the fireplace has its next level; then a word of the character and the
// quests window.
#include <memory>
#include <string>

#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_TutorialHandler.h"

namespace game {

class t_upgrade_fireplace_UITutorial final : public BaseUpgradeDialog_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_upgrade_fireplace_UITutorial";
};

class t_upgrade_fireplace_TutorialHandler final
    : public BaseUpgrade_TutorialHandler<t_upgrade_fireplace_UITutorial,
                                         TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "t_upgrade_fireplace";
    static constexpr const char* BuildingKey = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
    // The level index from which the fireplace counts as upgraded.
    static constexpr int NeededLevel = 1;

    using InjectMethod = eng::di::DepsWithContainer<ITutorialPassService, IEcsContext, ITaskService,
                                                    const LocationConfig, ITutorialContextAffector>;
    void Construct(std::shared_ptr<ITutorialPassService> passService, std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ITutorialContextAffector> affector, eng::di::Container& container);

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    eng::async::Task<> BeforeSaveProgressTutorial() override;
    eng::async::Task<> BeforeUpgradeTutorial() override;
    eng::async::Task<IPanelView*> PanelView() override;

private:
    std::shared_ptr<ITutorialContextAffector> _affector;
};

namespace UpgradeFireplaceTutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace UpgradeFireplaceTutorial

} // namespace game
