/*
 * Turns a shown quest into a target and the target into a UI command. A request finds the quest by
 * id among the shown ones, then asks the handlers in list order; each first derives a target from
 * the quest and the ECS state, and only then acts on it. Handlers share no state with each other,
 * and the list is empty until Initialize has run. The quest id is published only after a handler
 * reports that it acted.
 */
#include "game/location/quests/QuestFollowService.h"

#include <utility>

#include "engine/di/Container.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/meta/quests/QuestModels.h"

namespace game {

namespace {

// Sends the command with the building key of a GoBuilding result; false for any other result.
bool OpenBuilding(const GoneResult* result, const char* command) {
    // The cast of a null result is null too, so a missing target is refused here as well.
    const auto* building = dynamic_cast<const GoBuilding*>(result);
    if (!building) return false;
    // To InterfaceOpenHandler (ui/planes), which opens the panel; an open quests or tasks window hides.
    UiInputBus::Send<std::string>(command, building->BuildingId);
    // True means that the command was sent, not that a panel opened.
    return true;
}

// Gives null without an ECS context, so callers must check the result before reading components.
BuildingEntity* Building(const std::shared_ptr<IEcsContext>& ecs, const std::string& key) {
    return ecs ? GetEntityWithKey(BuildingContextOf(ecs->Contexts()), key) : nullptr;
}

} // namespace

bool Go_BuildBuilding::Process(const GoneResult* result) {
    const auto* building = dynamic_cast<const GoBuilding*>(result);
    if (!building) return false;
    // The camera may be null; the command is sent either way.
    if (_camera) _camera->FocusOnWorld();
    // To OpenBuildPopupHandler (ui/popups/building), which shows the building's build popup.
    UiInputBus::Send<std::string>(Command, building->BuildingId);
    return true;
}

std::shared_ptr<GoneResult> Go_BuildBuilding::GetGoneResult(const BaseQuestModel& questModel) {
    const auto* quest = dynamic_cast<const BuildQuestModel*>(&questModel);
    // Both the quest's type value and its class must match, as BuildingId is read from the class.
    if (questModel.Type() != QuestTypes::CreateBuilding || !quest) return nullptr;
    const BuildingEntity* building = Building(_ecsContext, quest->BuildingId);
    // Visible marks a building that already stands, so a build quest loses its target once its
    // building is up. The upgrade handler tests the opposite.
    if (!building || building->Is<Visible>()) return nullptr;
    return std::make_shared<GoBuilding>(building->Get<KeyComponent>().Value);
}

bool Go_UpgradeBuilding::Process(const GoneResult* result) { return OpenBuilding(result, Command); }

std::shared_ptr<GoneResult> Go_UpgradeBuilding::GetGoneResult(const BaseQuestModel& questModel) {
    const auto* quest = dynamic_cast<const UpgradeQuestModel*>(&questModel);
    if (questModel.Type() != QuestTypes::UpgradeBuilding || !quest) return nullptr;
    const BuildingEntity* building = Building(_ecsContext, quest->BuildingId);
    // A building that does not stand yet has no panel to upgrade from, so the quest has no target
    // until then.
    if (!building || !building->Is<Visible>()) return nullptr;
    return std::make_shared<GoBuilding>(quest->BuildingId);
}

bool Go_Expedition::Process(const GoneResult* result) {
    if (!dynamic_cast<const GoExpedition*>(result)) return false;
    // To ExpeditionPopupHandler (ui/popups/expedition), which shows the expedition popup.
    UiInputBus::Send(Command);
    return true;
}

std::shared_ptr<GoneResult> Go_Expedition::GetGoneResult(const BaseQuestModel& questModel) {
    // The class alone decides here: an expedition quest has a target whatever the state of the
    // location.
    if (!dynamic_cast<const ExpeditionQuestModel*>(&questModel)) return nullptr;
    return std::make_shared<GoExpedition>();
}

Go_Resources::Go_Resources(std::shared_ptr<IEcsContext> ecs) : _ecsContext(std::move(ecs)) {
    using M = eng::ecs::Matchers<ResourceManufacturerEntity>;
    // The group is looked up once and kept as a raw pointer, while the shared _ecsContext is held
    // beside it. Without a context the pointer stays null and the handler finds no target.
    if (_ecsContext)
        _manufacturers =
            &ResourceManufacturerContextOf(_ecsContext->Contexts())
                 .GetGroup(M::AllOf<Visible, ManufactureResourcesInfoComponent, BuildReferenceComponent>());
}

bool Go_Resources::Process(const GoneResult* result) {
    return OpenBuilding(result, Go_UpgradeBuilding::Command);
}

std::shared_ptr<GoneResult> Go_Resources::GetGoneResult(const BaseQuestModel& questModel) {
    const auto* quest = dynamic_cast<const ResourcesQuestModel*>(&questModel);
    if (questModel.Type() != QuestTypes::CreateResourcesCount || !quest || !_manufacturers) return nullptr;
    // The first match in group order wins; neither level nor output amount is compared. With two
    // manufacturers making the quest's resource, the one listed first gives its building.
    for (ResourceManufacturerEntity* manufacturer : _manufacturers->GetEntities()) {
        const auto& out = manufacturer->Get<ManufactureResourcesInfoComponent>().OutResources;
        // OutResources may be null, and such a manufacturer is passed over.
        if (!out) continue;
        // The result carries the key of the building that the manufacturer refers to, since the
        // command opens buildings.
        for (const ResourceOutInfo& resource : *out)
            if (resource.ResourceKey == quest->ResourceId)
                return std::make_shared<GoBuilding>(manufacturer->Get<BuildReferenceComponent>().Key);
    }
    return nullptr;
}

Go_Colonists::Go_Colonists(std::shared_ptr<IEcsContext> ecs) : _ecsContext(std::move(ecs)) {
    using M = eng::ecs::Matchers<BuildingEntity>;
    // Fully upgraded hostels are left out, so a quest for colonists leads to one that can still be
    // raised.
    if (_ecsContext)
        _hostels =
            &BuildingContextOf(_ecsContext->Contexts())
                 .GetGroup(M::AllOf<HostelComponent, Visible>().NoneOf(M::Of<FullUpgradedComponent>()));
}

bool Go_Colonists::Process(const GoneResult* result) {
    // Only the kind of the result matters: its BuildingId is not read, as the hostel is picked
    // again from the group.
    if (!dynamic_cast<const GoBuilding*>(result) || !_hostels) return false;
    // The first hostel now, as the target said.
    for (BuildingEntity* hostel : _hostels->GetEntities()) {
        // To InterfaceOpenHandler (ui/planes), opening the panel; an open quests or tasks window hides.
        UiInputBus::Send<std::string>(Go_UpgradeBuilding::Command, hostel->Get<KeyComponent>().Value);
        return true;
    }
    // No hostel is left to open, so nothing was sent and TryGo moves on to the next handler.
    return false;
}

std::shared_ptr<GoneResult> Go_Colonists::GetGoneResult(const BaseQuestModel& questModel) {
    if (!dynamic_cast<const ColonistQuestModel*>(&questModel) || !_hostels) return nullptr;
    // The loop returns in its first pass; it serves to take the first entity, and an empty group
    // falls through to null.
    for (BuildingEntity* hostel : _hostels->GetEntities())
        return std::make_shared<GoBuilding>(hostel->Get<KeyComponent>().Value);
    return nullptr;
}

void QuestFollowService::Initialize() {
    // Must run once, before the first TryGo: a second run would append the five handlers again.
    // Without a container the list stays empty and each quest is refused.
    if (!_container) return;
    // A scene without the camera rig still opens the build window.
    _goneHandlers.push_back(std::make_shared<Go_BuildBuilding>(
        _container->TryResolve<ICameraContextSwitchController>(), _container->Resolve<IEcsContext>()));
    _goneHandlers.push_back(_container->Instantiate<Go_UpgradeBuilding>());
    _goneHandlers.push_back(_container->Instantiate<Go_Expedition>());
    _goneHandlers.push_back(_container->Instantiate<Go_Resources>());
    _goneHandlers.push_back(_container->Instantiate<Go_Colonists>());
}

// Returns a borrowed pointer, or null for an id not shown; callers use it only within their own
// call.
const BaseQuestModel* QuestFollowService::ShownQuest(const std::string& questId) const {
    for (const QuestPtr& quest : _questService->QuestsToShow())
        if (quest->Id == questId) return quest.get();
    return nullptr;
}

bool QuestFollowService::TryGo(const std::string& questId) {
    const BaseQuestModel* quest = ShownQuest(questId);
    if (!quest) return false;
    // A handler with a target whose Process fails does not end the search. For an upgrade quest on
    // a standing building, Go_BuildBuilding gives null, Go_UpgradeBuilding gives the building and
    // sends "open-building-force", and the id is then published.
    for (const auto& handler : _goneHandlers) {
        const auto result = handler->GetGoneResult(*quest);
        if (result && handler->Process(result.get())) {
            _wasGone.OnNext(questId);
            return true;
        }
    }
    return false;
}

std::shared_ptr<GoneResult> QuestFollowService::GetResult(const std::string& questId) {
    const BaseQuestModel* quest = ShownQuest(questId);
    if (!quest) return nullptr;
    // Asks the handlers in the same order as TryGo but never calls Process, so it sends no command
    // and publishes nothing.
    for (const auto& handler : _goneHandlers)
        if (auto result = handler->GetGoneResult(*quest)) return result;
    return nullptr;
}

} // namespace game
