#pragma once
// The sawmill's upgrade ("t_upgrade_sawmill", passed as "_UpgradeSawmill"): the sawmill's merge-table
// panel and its upgrade popup pointed at until the sawmill has its next level; then the quests window.
#include <memory>
#include <string>

#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_TutorialHandler.h"

namespace game {

class t_upgrade_sawmill_UITutorial final : public BaseUpgrade_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_upgrade_sawmill_UITutorial";
};

class t_upgrade_sawmill_TutorialHandler final
    : public BaseUpgrade_TutorialHandler<t_upgrade_sawmill_UITutorial,
                                         TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "t_upgrade_sawmill";
    static constexpr const char* BuildingKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    eng::async::Task<> BeforeSaveProgressTutorial() override;
    eng::async::Task<IPanelView*> PanelView() override;
};

namespace UpgradeSawmillTutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace UpgradeSawmillTutorial

} // namespace game
