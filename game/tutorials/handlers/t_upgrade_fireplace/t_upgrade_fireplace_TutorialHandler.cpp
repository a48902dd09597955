/*
 * Fills in the steps that BaseUpgrade_TutorialHandler leaves to the fireplace: the limits set
 * before the upgrade, the panel to look for, and the closing event, speech and quests window.
 * Where a step also has a base version, that one is awaited to its end first. Register ties the
 * handler to its view, building and level.
 */
#include "game/tutorials/handlers/t_upgrade_fireplace/t_upgrade_fireplace_TutorialHandler.h"

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/handlers/t_upgrade_hostel1/t_upgrade_hostel1_TutorialHandler.h"
#include "game/tutorials/handlers/upgrade_base/UpgradeTutorialTemplates.h"
#include "game/ui/planes/FurnacePanel.h"

namespace game {

void t_upgrade_fireplace_TutorialHandler::Construct(std::shared_ptr<ITutorialPassService> passService,
                                                    std::shared_ptr<IEcsContext> ecsContext,
                                                    std::shared_ptr<ITaskService> taskService,
                                                    std::shared_ptr<const LocationConfig> locationConfig,
                                                    std::shared_ptr<ITutorialContextAffector> affector,
                                                    eng::di::Container& container) {
    BaseUpgrade_TutorialHandler::Construct(std::move(passService), std::move(ecsContext),
                                           std::move(taskService), std::move(locationConfig), container);
    // Kept here because the base's Construct does not take it. BeforeUpgradeTutorial dereferences
    // it unchecked, so it must be set by then.
    _affector = std::move(affector);
}

eng::async::Task<> t_upgrade_fireplace_TutorialHandler::BeforeUpgradeTutorial() {
    auto base = BaseUpgrade_TutorialHandler::BeforeUpgradeTutorial();
    co_await base;
    // Shared with the first shelter's tutorial, so a change to these limits alters both.
    SetUpgradeQuestLimits(*_affector, Limits());
}

std::string t_upgrade_fireplace_TutorialHandler::TutorialKey() const {
    return TutorialConstants::_UpgradeFireplace;
}

eng::async::Task<> t_upgrade_fireplace_TutorialHandler::BeforeSaveProgressTutorial() {
    auto base = BaseUpgrade_TutorialHandler::BeforeSaveProgressTutorial();
    co_await base;
    SendEvent(TutorialEvents::Tutorial1("fire_upgrade_popup_click"));
    // ShowDialog1 is evaluated as an argument, so the speech starts before SpeakAndOpenQuests is
    // entered; that call receives the handle of a speech already begun.
    auto end = SpeakAndOpenQuests(View().ShowDialog1());
    co_await end;
}

eng::async::Task<IPanelView*> t_upgrade_fireplace_TutorialHandler::PanelView() {
    // A panel may have no model; the check gives an empty id for it instead of dereferencing null.
    return FindPanel<FurnacePanelView>(
        [](FurnacePanelView& view) { return view.Model() ? view.Model()->BuidlingID() : std::string(); });
}

namespace UpgradeFireplaceTutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    UpgradeTutorialTemplates::RegisterView<t_upgrade_fireplace_UITutorial>(
        assets, t_upgrade_fireplace_UITutorial::Address);
    // The fireplace stands from the start at level index 0 (a built building starts at 1): its
    // first upgrade is the one the tutorial leads.
    UpgradeTutorialTemplates::RegisterHandler<t_upgrade_fireplace_TutorialHandler>(
        t_upgrade_fireplace_TutorialHandler::TemplateKey, t_upgrade_fireplace_UITutorial::Address,
        t_upgrade_fireplace_TutorialHandler::BuildingKey, t_upgrade_fireplace_TutorialHandler::NeededLevel);
}

} // namespace UpgradeFireplaceTutorial

} // namespace game
