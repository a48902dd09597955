/*
 * Keeps a level mark for each building of an ECS group and places it over the building in every
 * visible late update. Construct has to run first: it picks the group and makes two caches keyed
 * by building, one for the marks and one for the transforms they follow. Each pass looks buildings
 * up in both caches between StartHandle and StopHandle, then places and refreshes the marks.
 */
#include "game/ui/indicators/world/BuildingInformationUIController.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationUiConfig.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/common/GameObjectExtensions.h"

namespace game {

void BuildingLevelIndicatorUiView::SetText(const std::string& text) {
    // Refresh comes here for every mark in every pass, so an unchanged text is not set again.
    if (label && label->GetText() != text) label->SetText(text);
}

void BuildingLevelIndicatorUiView::SetMax() { SetText(MaxText); }

void BuildingLevelIndicatorUiView::SetLevel(int level) { SetText("Lv. " + std::to_string(level)); }

void BuildingLevelIndicatorUiView::SetReadyForUpgrade(bool isReady) {
    GameObjectExtensions::SetActiveSafe(levelUpIconRoot, isReady);
}

void BuildingLevelIndicatorUiView::Handle(const std::string& buildingKey) {
    if (!iconRoot || !_locationConfig) return;
    const LocationUiConfig* ui = _locationConfig->LocationUiConfig();
    std::string address;
    if (!ui || !ui->TryGetLocationIcon(buildingKey, address) || address.empty()) return;
    // Adds an icon without removing an earlier one, so it is meant to run once for a mark, as
    // CreateView does.
    eng::Instantiate(address, iconRoot);
}

void BuildingInformationUIController::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                                std::shared_ptr<IAvailableFeature> features,
                                                std::shared_ptr<const LocationConfig> locationConfig,
                                                eng::di::Container& container) {
    _ecsContext = std::move(ecsContext);
    _locationConfig = std::move(locationConfig);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    // Since the group requires UpgradeLevel, Refresh can read that component without a check.
    _group = &_ecsContext->Contexts().building.GetGroup(
        BuildingMatcher::AllOf({BuildingComponentsLookup::BuildingView, BuildingComponentsLookup::Visible,
                                BuildingComponentsLookup::UpgradeLevel}));
    _elements = std::make_unique<GroupHandler<BuildingEntity*, BuildingLevelIndicatorUiView*>>(
        [this](BuildingEntity* building) { return CreateView(building); }, &DestroyView);
    // No destroy callback here: these transforms are looked up, not made, while the marks above
    // are made and destroyed by this class.
    _elementsWorld = std::make_unique<GroupHandler<BuildingEntity*, eng::Transform*>>(
        &WorldIndicatorFrame::BuildingInfoRoot);
    FollowFeature(*features, FeatureType::BuildingLevel_MainScreen);
}

BuildingLevelIndicatorUiView* BuildingInformationUIController::CreateView(BuildingEntity* building) {
    auto* view = CreateMarkView<BuildingLevelIndicatorUiView>();
    if (!view) return nullptr;
    // Has to come before Handle, which does nothing without the location config.
    view->Construct(_locationConfig);
    if (building->Has<KeyComponent>()) view->Handle(building->Get<KeyComponent>().Value);
    return view;
}

void BuildingInformationUIController::DestroyView(BuildingLevelIndicatorUiView* view) {
    eng::Destroy(&view->gameObject());
}

void BuildingInformationUIController::Refresh(BuildingLevelIndicatorUiView& view,
                                              const BuildingEntity& building) {
    const bool full = building.Is<FullUpgradedComponent>();
    if (full)
        view.SetMax();
    else
        view.SetLevel(building.Get<UpgradeLevelComponent>().Index);
    const bool byPower = building.Has<UpgradeByPowerComponent>() && building.Has<FreePowerCountComponent>();
    // The sign needs both power components, the ready flag and a level below full, so a ready flag
    // left on a full building shows nothing.
    view.SetReadyForUpgrade(byPower && !full && building.Is<ReadyForUpgradeComponent>());
}

void BuildingInformationUIController::CustomLateUpdate() {
    // Before Construct there is neither a group nor a cache, so the canvas stays hidden.
    if (!_group) {
        SetCanvasVisible(false);
        return;
    }
    if (!UpdateVisibility()) return;
    const auto marks = _elements->StartHandle();
    const auto anchors = _elementsWorld->StartHandle();
    // Taken once and used for all marks of the pass.
    const WorldIndicatorFrame::ScreenMapping screen = Screen();
    for (BuildingEntity* building : _group->GetEntities()) {
        BuildingLevelIndicatorUiView* view = nullptr;
        if (!_elements->TryGet(building, view)) continue;
        eng::Transform* anchor = nullptr;
        // A building lacking a mark or an anchor is passed over, and the others are still placed.
        if (!_elementsWorld->TryGet(building, anchor)) continue;
        WorldIndicatorFrame::Place(view->transform(), screen, anchor->Position());
        Refresh(*view, *building);
    }
    _elements->StopHandle();
    _elementsWorld->StopHandle();
}

void BuildingInformationUIController::OnDestroy() {
    WorldIndicatorController::OnDestroy();
    // The caches are null when the controller is destroyed before Construct has run.
    if (_elements) _elements->Dispose();
    if (_elementsWorld) _elementsWorld->Dispose();
}

} // namespace game
