/*
 * Fills the upgrade popup for one building and raises its level once the payment went through.
 * Initialize finds the building by id, writes the labels, spawns the icon, then calls FillDeltas
 * for the gains of the next level and FillPrice for the cost and the button state. Its last step
 * stores the action that a click on the button runs, which leads to Upgrade. A missing context or
 * unknown building ends Initialize early, before any label or action is set.
 */
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "game/ui/popups/rows/RowSpawner.h"

namespace game {

using PopupSteps::SetText;

namespace {

using GameObjectExtensions::SetActiveSafe;

// An empty text counts as blank, since all_of is true for an empty range. The cast is needed
// because isspace is undefined for negative char values, which non-ASCII bytes can be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

void UpgradeBuildPopupController::Construct(
    std::shared_ptr<const LocationConfig> locationConfig, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<IDeltaBuildingLevelCalculator> deltaBuildingLevelCalculator,
    std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
    std::shared_ptr<eng::assets::AssetDatabase> assets, eng::di::Container& container) {
    _locationConfig = std::move(locationConfig);
    _ecsContext = std::move(ecsContext);
    _deltaBuildingLevelCalculator = std::move(deltaBuildingLevelCalculator);
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
    _container = &container;
}

eng::GameObject* UpgradeBuildPopupController::BuildButtonRoot() const {
    return upgradeButton ? &upgradeButton->gameObject() : nullptr;
}

// An upgrade without price data, or with a count of zero or less, passes without looking at the
// player's resources and leaves pending untouched. A count of 5 goes on to the build popup's
// check, and fails outright when there is no context.
bool UpgradeBuildPopupController::ValidateByPurchase(const BuildingEntity& building,
                                                     PendingAction& pending) const {
    if (!building.Has<UpgradeDataComponent>() || !building.Get<UpgradeDataComponent>().Value) return true;
    const BuyData& price = *building.Get<UpgradeDataComponent>().Value;
    if (price.resourceCount <= 0) return true;
    return _ecsContext && BuildPopupController::ValidateByPurchase(*_ecsContext, price, pending);
}

void UpgradeBuildPopupController::Initialize(const std::string& buildingId) {
    // Renewed before the early returns, so even a call for an unknown building replaces the token
    // that FillPrice passes to its icon load.
    RenewToken();
    if (!_ecsContext) return;
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingId);
    if (!building) return;

    SetText(titleLabel, building->Has<TitleComponent>() ? building->Get<TitleComponent>().Value : buildingId);
    // A building without a level component counts as level 0, so its labels get 0 and 1 and the
    // deltas are computed from 0 to 1.
    const int level =
        building->Has<UpgradeLevelComponent>() ? building->Get<UpgradeLevelComponent>().Index : 0;
    SetText(currentLevelLabel, eng::Format(LevelFormat, level));
    SetText(nextLevelLabel, eng::Format(LevelFormat, level + 1));
    std::string icon;
    const LocationUiConfig* ui = _locationConfig ? _locationConfig->LocationUiConfig() : nullptr;
    if (ui && ui->TryGetLocationIcon(buildingId, icon) && _assets)
        _spawned.push_back(RAddressables(_assets).InstantiateAsync(icon, iconRoot, _resourcesDisposable));
    FillDeltas(buildingId, level);
    FillPrice(*building);
    // The handler copies the id instead of keeping the entity pointer, because it runs at a later
    // click, when the pointer may no longer be valid; Upgrade uses the entity returned by the
    // payment step.
    _action = [this, buildingId] { eng::async::Forget(Upgrade(buildingId)); };
}

// Each kind of gain gets a row only if the step from level to level + 1 changes it, so an upgrade
// that adds nothing but colonists shows one row. A row that could not be made is skipped without
// stopping the others.
void UpgradeBuildPopupController::FillDeltas(const std::string& key, int level) {
    if (!_deltaBuildingLevelCalculator || !_assets || vacancyPlaces.empty()) return;
    const DeltaLevelInfo delta = _deltaBuildingLevelCalculator->CalculateDelta(key, level, level + 1);
    RowSpawner rows(*this, *_assets, _container, vacancyPlaces, _rows);
    if (!delta.TemperatureUpgradeInfos.empty())
        if (auto* row = rows.Next<TemperatureUpgradeStateUIElement>(temperatureState))
            row->Initialize(delta.TemperatureUpgradeInfos);
    if (delta.DeltaColonists > 0)
        if (auto* row = rows.Next<DeltaColonistsUIElement>(deltaColonistItem))
            row->Initialize(delta.DeltaColonists);
    if (!delta.ManufactureUpgradeInfo.empty())
        if (auto* row = rows.Next<ManufactureUpgradeStateUIElement>(buildState))
            row->Initialize(delta.ManufactureUpgradeInfo);
    // This row shows how many things are gained, not which ones: three entries give the number 3.
    // It shares its element type with the colonist and work place rows, and the template sets them
    // apart.
    if (!delta.DeltaThings.empty())
        if (auto* row = rows.Next<DeltaColonistsUIElement>(deltaThings))
            row->Initialize(static_cast<int>(delta.DeltaThings.size()));
    if (delta.DeltaManufacturePlaces > 0)
        if (auto* row = rows.Next<DeltaColonistsUIElement>(deltaWorkPlaces))
            row->Initialize(delta.DeltaManufacturePlaces);
}

void UpgradeBuildPopupController::FillPrice(const BuildingEntity& building) {
    // The button's subscription gets a group of its own inside _disposable, so the branch without
    // a price can end it alone and leave the popup's other subscriptions running.
    auto priceGroup = std::make_shared<eng::rx::CompositeDisposable>();
    _disposable.Add(priceGroup);
    float height = hasPriceHeight;
    if (IUpgradeLevelHandler* levelHandler = LevelHandler(building)) {
        if (upgradeButton)
            levelHandler->IsAllowedToLevelUp()
                .Subscribe([this](bool allowed) { upgradeButton->SetInteractable(allowed); })
                .AddTo(*priceGroup);
    } else if (upgradeButton) {
        // Without a level handler there is nothing that could raise the level, so the button is
        // disabled.
        upgradeButton->SetInteractable(false);
    }

    const BuyData* price =
        building.Has<UpgradeDataComponent>() ? building.Get<UpgradeDataComponent>().Value.get() : nullptr;
    // Being shown implies that price is not null, which the dereferences below rely on. A count of
    // 0 or a blank resource key means a free upgrade, not an error.
    const bool shown = price && price->resourceCount >= 1 && !IsBlank(price->resourceKey);
    const TemplateReference* icon =
        shown && _rewardIconsProvider ? _rewardIconsProvider->GetMedium(price->resourceKey) : nullptr;
    // Three outcomes follow. A count of 50 with a known icon shows the price at full height. The
    // same count without an icon is handled like missing price data: hidden, with the button
    // subscription ended. A count of 0 takes the last branch: hidden too, but the button keeps
    // following the level handler.
    if (!price || (shown && !icon)) {
        // No price to show: the button keeps the state it last received.
        height = noPriceHeight;
        SetActiveSafe(pricingRoot, false);
        priceGroup->Clear();
    } else if (shown) {
        if (_assets)
            _spawned.push_back(
                RAddressables(_assets).InstantiateAsync(*icon, iconResourceUpgradeRoot, _ct.Token()));
        SetText(resourceCount, Formatter::Format("{0:#1}", price->resourceCount));
        SetActiveSafe(pricingRoot, true);
    } else {
        height = noPriceHeight;
        SetActiveSafe(pricingRoot, false);
    }
    // Applied once at the end, so every branch has settled the height by then.
    if (heightRoot) heightRoot->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height);
}

void UpgradeBuildPopupController::OnUpgradeClicked() { RunAction(); }

// The key is taken by value because a coroutine may resume after the caller's string is gone.
eng::async::Task<> UpgradeBuildPopupController::Upgrade(std::string buildingKey) {
    auto paid = HideAndPay(std::move(buildingKey), false);
    BuildingEntity* entity = co_await paid;
    // A null entity means that the payment step gave no building to upgrade, so the level stays as
    // it is.
    if (!entity) co_return;
    // The handler is looked up again on the returned entity, as the one seen in FillPrice belongs
    // to an earlier moment.
    if (IUpgradeLevelHandler* levelHandler = LevelHandler(*entity)) levelHandler->Upgrade();
}

void UpgradeBuildPopupController::OnShowing(bool) { _resourcesDisposable.Clear(); }

} // namespace game
