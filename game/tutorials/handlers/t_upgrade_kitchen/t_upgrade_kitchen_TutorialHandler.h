#pragma once
// The kitchen's upgrade ("t_upgrade_kitchen", passed as "_UpgradeKitchen"): the kitchen's merge-table
// panel and its upgrade popup pointed at until the kitchen has its next level; then a word of the
// character and the quests window.
#include <memory>
#include <string>

#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_TutorialHandler.h"

namespace game {

class t_upgrade_kitchen_UITutorial final : public BaseUpgradeDialog_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_upgrade_kitchen_UITutorial";
};

class t_upgrade_kitchen_TutorialHandler final
    : public BaseUpgrade_TutorialHandler<t_upgrade_kitchen_UITutorial,
                                         TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "t_upgrade_kitchen";
    static constexpr const char* BuildingKey = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    eng::async::Task<> BeforeSaveProgressTutorial() override;
    eng::async::Task<IPanelView*> PanelView() override;
};

namespace UpgradeKitchenTutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace UpgradeKitchenTutorial

} // namespace game
