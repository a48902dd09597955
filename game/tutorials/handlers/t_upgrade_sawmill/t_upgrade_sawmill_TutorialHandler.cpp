/*
 * Binds the shared upgrade flow to the sawmill and registers its view and handler. The base flow
 * opens the building and points at the upgrade buttons; this code supplies the panel to search and
 * the ending.
 */
#include "game/tutorials/handlers/t_upgrade_sawmill/t_upgrade_sawmill_TutorialHandler.h"

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/handlers/upgrade_base/UpgradeTutorialTemplates.h"
#include "game/ui/planes/MergeTablePanel.h"

namespace game {

std::string t_upgrade_sawmill_TutorialHandler::TutorialKey() const {
    return TutorialConstants::_UpgradeSawmill;
}

eng::async::Task<> t_upgrade_sawmill_TutorialHandler::BeforeSaveProgressTutorial() {
    // The flow awaits this hook even when the sawmill was already upgraded and the hints were
    // skipped, so the quests window opens then too. The null handle means no dialog is passed.
    auto base = BaseUpgrade_TutorialHandler::BeforeSaveProgressTutorial();
    co_await base;
    auto end = SpeakAndOpenQuests(nullptr);
    co_await end;
}

eng::async::Task<IPanelView*> t_upgrade_sawmill_TutorialHandler::PanelView() {
    return FindPanel<MergeTablePanelView>([](MergeTablePanelView& view) { return view.BuildingId(); });
}

namespace UpgradeSawmillTutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    UpgradeTutorialTemplates::RegisterView<t_upgrade_sawmill_UITutorial>(
        assets, t_upgrade_sawmill_UITutorial::Address);
    // The 2 is neededLevel: a sawmill at level 1 gets the hints, one at level 2 or above skips
    // them.
    UpgradeTutorialTemplates::RegisterHandler<t_upgrade_sawmill_TutorialHandler>(
        t_upgrade_sawmill_TutorialHandler::TemplateKey, t_upgrade_sawmill_UITutorial::Address,
        t_upgrade_sawmill_TutorialHandler::BuildingKey, 2);
}

} // namespace UpgradeSawmillTutorial

} // namespace game
