/*
 * Supplies the first shelter's part of the upgrade flow run by BaseUpgrade_TutorialHandler, and
 * the quest limits that the fireplace's upgrade uses too. The steps before the upgrade and before
 * saving await the base's version, then add their own work. A key in the storage carries over
 * between runs whether the first click on the upgrade button was already reported.
 */
#include "game/tutorials/handlers/t_upgrade_hostel1/t_upgrade_hostel1_TutorialHandler.h"

#include <optional>

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/handlers/upgrade_base/UpgradeTutorialTemplates.h"
#include "game/ui/planes/MergeTablePanel.h"

namespace game {

void SetUpgradeQuestLimits(ITutorialContextAffector& affector, TutorialLimits& limits) {
    // Called before this function changes anything in the affector; keep it ahead of the three
    // setters.
    limits.BeforeQuestLimit();
    affector.SetQuestsCount(2);
    affector.SetDailyOrdersCount(0);
    // The empty optional means that no building asks for orders, not that the setting is left as
    // it was.
    affector.SetOrdersForBuildings(std::nullopt);
}

void t_upgrade_hostel1_TutorialHandler::Construct(std::shared_ptr<ITutorialPassService> passService,
                                                  std::shared_ptr<IEcsContext> ecsContext,
                                                  std::shared_ptr<ITaskService> taskService,
                                                  std::shared_ptr<const LocationConfig> locationConfig,
                                                  std::shared_ptr<ITutorialContextAffector> affector,
                                                  std::shared_ptr<eng::KeyValueStorage> storage,
                                                  eng::di::Container& container) {
    BaseUpgrade_TutorialHandler::Construct(std::move(passService), std::move(ecsContext),
                                           std::move(taskService), std::move(locationConfig), container);
    _affector = std::move(affector);
    _storage = std::move(storage);
}

std::string t_upgrade_hostel1_TutorialHandler::TutorialKey() const {
    return TutorialConstants::_UpgradeHostel;
}

eng::async::Task<> t_upgrade_hostel1_TutorialHandler::BeforeUpgradeTutorial() {
    auto base = BaseUpgrade_TutorialHandler::BeforeUpgradeTutorial();
    co_await base;
    SetUpgradeQuestLimits(*_affector, Limits());
}

eng::async::Task<> t_upgrade_hostel1_TutorialHandler::AfterUpgradeButtonClicked() {
    // Only the key's presence counts, not its value, so writing 0 would not bring the event back.
    // The first click finds no key, sends the event and stores 1; a second click skips both. As
    // the key is written last, an exception from SendEvent leaves it unset.
    if (!_storage->HasKey(WasClickedKey)) {
        SendEvent(TutorialEvents::Tutorial1("dorms_upgrade_click"));
        _storage->SetInt(WasClickedKey, 1);
    }
    // The only coroutine keyword in this body: without it the function would be an ordinary one
    // that returns no task.
    co_return;
}

eng::async::Task<> t_upgrade_hostel1_TutorialHandler::BeforeSaveProgressTutorial() {
    auto base = BaseUpgrade_TutorialHandler::BeforeSaveProgressTutorial();
    co_await base;
    SendEvent(TutorialEvents::Tutorial1("dorms_upgrade_popup_click"));
    // This view has no speech of its own, so null goes in where the fireplace's handler passes a
    // dialog handle.
    auto end = SpeakAndOpenQuests(nullptr);
    co_await end;
}

eng::async::Task<IPanelView*> t_upgrade_hostel1_TutorialHandler::PanelView() {
    return FindPanel<MergeTablePanelView>([](MergeTablePanelView& view) { return view.BuildingId(); });
}

namespace UpgradeHostelTutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    UpgradeTutorialTemplates::RegisterView<t_upgrade_hostel1_UITutorial>(
        assets, t_upgrade_hostel1_UITutorial::Address);
    // The final 2 is the level index that counts as upgraded: a built building starts at 1, so its
    // first upgrade brings it to 2, whereas the fireplace goes from 0 to 1.
    UpgradeTutorialTemplates::RegisterHandler<t_upgrade_hostel1_TutorialHandler>(
        t_upgrade_hostel1_TutorialHandler::TemplateKey, t_upgrade_hostel1_UITutorial::Address,
        t_upgrade_hostel1_TutorialHandler::BuildingKey, 2);
}

} // namespace UpgradeHostelTutorial

} // namespace game
