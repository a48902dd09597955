/*
 * Fills the build popup for one building, keeps its button in step with the player's resources and
 * carries out the purchase. Initialize sets the title, picture, price and rows, then arms the
 * action that the button runs. Whether the building may be bought lives in one reactive property:
 * the price code writes it and the button follows it. Paying is split in two, a check that can
 * refuse and a pending action that later takes the resources from the buffers.
 */
#include "game/ui/popups/building/BuildPopupController.h"

#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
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

using GameObjectExtensions::SetActiveSafe;

void BuildPopupController::Construct(
    std::shared_ptr<const LocationConfig> locationConfig, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<IDeltaBuildingLevelCalculator> deltaBuildingLevelCalculator,
    std::shared_ptr<IAllowToBuyBuildingsHandle> allowToBuyBuildingsHandle,
    std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
    std::shared_ptr<IEventBusesProvider> eventBusesProvider,
    std::shared_ptr<eng::assets::AssetDatabase> assets, eng::di::Container& container) {
    _locationConfig = std::move(locationConfig);
    _ecsContext = std::move(ecsContext);
    _deltaBuildingLevelCalculator = std::move(deltaBuildingLevelCalculator);
    _allowToBuyBuildingsHandle = std::move(allowToBuyBuildingsHandle);
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _eventBusesProvider = std::move(eventBusesProvider);
    _assets = std::move(assets);
    _container = &container;
}

eng::GameObject* BuildPopupController::BuildButtonRoot() const {
    return buildButton ? &buildButton->gameObject() : nullptr;
}

// ---- the shared price check -------------------------------------------------------------------

float BuildPopupController::HeldCount(IEcsContext& context, const std::string& resourceKey) {
    float held = 0;
    // Buffers without a count are left out, and a resource with no buffers at all gives 0.
    for (const ResourcesBufferEntity* buffer :
         GetEntitiesWithResourceKey(ResourcesBufferContextOf(context.Contexts()), resourceKey).ToVector())
        if (buffer->Has<ResourcesCountComponent>())
            held += static_cast<float>(buffer->Get<ResourcesCountComponent>().Value);
    return held;
}

// Nothing is taken here: success only extends the pending action, and a refusal leaves it as it
// was.
bool BuildPopupController::ValidateByPurchase(IEcsContext& context, const BuyData& price,
                                              PendingAction& pending) {
    if (HeldCount(context, price.resourceKey) < static_cast<float>(price.resourceCount)) return false;
    PendingAction before = std::move(pending);
    // The earlier action moves into the new one and runs first, so several checks can be chained
    // into one payment. The price is copied, but the context is held by reference and must outlive
    // the action.
    pending = [before = std::move(before), &context, price] {
        if (before) before();
        double owed = price.resourceCount;
        // The buffers are looked up again when the payment runs, so it works on the counts of that
        // moment and not on those seen by the check.
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(ResourcesBufferContextOf(context.Contexts()), price.resourceKey)
                 .ToVector()) {
            // After a partial payment something is still owed, so this stops only a price of zero
            // or less; a negative one would otherwise raise the first count.
            if (owed <= 0) break;
            if (!buffer->Has<ResourcesCountComponent>()) continue;
            const double held = buffer->Get<ResourcesCountComponent>().Value;
            // With 50 owed and buffers of 30 and 40, the first is emptied and leaves 20 owed; the
            // second covers that, drops to 20 and ends the loop.
            if (held >= owed) {
                buffer->Replace<ResourcesCountComponent>(held - owed);
                break;
            }
            buffer->Replace<ResourcesCountComponent>(0.0);
            owed -= held;
        }
    };
    return true;
}

bool BuildPopupController::ValidateByPurchase(const BuildingEntity& building, PendingAction& pending) const {
    if (!building.Has<PurchaseDataComponent>() || !building.Get<PurchaseDataComponent>().Value) return true;
    // A building with a price is refused when there is no context to look up the buffers in.
    return _ecsContext &&
           ValidateByPurchase(*_ecsContext, *building.Get<PurchaseDataComponent>().Value, pending);
}

// ---- filling ------------------------------------------------------------------------------------

void BuildPopupController::Initialize(const std::string& buildingId) {
    // The token is renewed before anything is loaded, since the picture and the price icon are
    // both requested with it.
    RenewToken();
    // Set ahead of the filling because FillPrice and FillDeltas read the key from this field.
    _buildingId = buildingId;
    if (!_ecsContext) return;
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingId);
    if (!building) return;

    const std::string title =
        building->Has<TitleComponent>() ? building->Get<TitleComponent>().Value : buildingId;
    PopupSteps::SetText(titleLabel, title);
    std::string icon;
    const LocationUiConfig* ui = _locationConfig ? _locationConfig->LocationUiConfig() : nullptr;
    // The picture is optional: without a configuration, an icon for this key or the asset
    // database, the rest is still filled.
    if (ui && ui->TryGetLocationIcon(buildingId, icon) && _assets)
        _spawned.push_back(RAddressables(_assets).InstantiateAsync(icon, iconRoot, _ct.Token()));
    FillPrice(building);
    FillDeltas();
    // The action carries its own copy of the key instead of reading the field when it runs.
    _action = [this, buildingId] { eng::async::Forget(Build(buildingId)); };
}

void BuildPopupController::FillPrice(const BuildingEntity* building) {
    // Stays false when there is no handle, so a building shown with its price cannot be bought
    // then.
    bool allowed = false;
    if (_allowToBuyBuildingsHandle)
        (void)_allowToBuyBuildingsHandle->AllowedToByBuildings().TryGetValue(_buildingId, allowed);
    // A popup may be filled again for another building, so the verdict and the price row go back
    // to their closed state before the new price is looked at.
    _allowedToBought.SetValue(false);
    SetActiveSafe(pricingRoot, false);
    SetActiveSafe(resourceCount ? &resourceCount->gameObject() : nullptr, false);
    SetActiveSafe(root, false);

    const BuyData* price =
        building->Has<PurchaseDataComponent>() ? building->Get<PurchaseDataComponent>().Value.get() : nullptr;
    const TemplateReference* icon =
        price && _rewardIconsProvider ? _rewardIconsProvider->GetMedium(price->resourceKey) : nullptr;
    float height = noPriceHeight;
    if (price && icon && _assets) {
        _spawned.push_back(RAddressables(_assets).InstantiateAsync(*icon, root, _ct.Token()));
        const std::string count = Formatter::Format("{0:#1}", price->resourceCount);
        PopupSteps::SetText(resourceCount, count);
        SetActiveSafe(resourceCount ? &resourceCount->gameObject() : nullptr, true);
        SetActiveSafe(root, true);
        SetActiveSafe(pricingRoot, true);
        // The timer outlives this call, so it works on a copy of the price; the pointer leads into
        // data held by the building's component.
        const BuyData checked = *price;
        // Sets the button's state now, without waiting for the first tick. The permission was read
        // once above, and the ticks renew only the comparison with the buffers.
        CheckAffordable(checked, allowed);
        eng::rx::Interval(CheckPeriodSeconds)
            .Subscribe([this, checked, allowed](int64_t) { CheckAffordable(checked, allowed); })
            .AddTo(_disposable);
        height = hasPriceHeight;
    } else {
        _allowedToBought.SetValue(true);
    }
    if (heightRoot) heightRoot->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height);
}

void BuildPopupController::CheckAffordable(const BuyData& price, bool allowed) {
    // The same comparison as in ValidateByPurchase, so button and payment follow one rule, and
    // holding exactly the price is enough. For a price of 50, buffers of 30 and 15 keep the button
    // off, while 30 and 20 turn it on. Without permission the buffers are not summed.
    _allowedToBought.SetValue(allowed && _ecsContext &&
                              HeldCount(*_ecsContext, price.resourceKey) >=
                                  static_cast<float>(price.resourceCount));
}

void BuildPopupController::FillDeltas() {
    if (!_deltaBuildingLevelCalculator || !_assets) return;
    // Compares level 0 with level 1, which is what building brings. A row is requested only for a
    // gain that exists, in the order colonists, production, work places, so a missing gain takes
    // no row.
    const DeltaLevelInfo delta = _deltaBuildingLevelCalculator->CalculateDelta(_buildingId, 0, 1);
    RowSpawner rows(*this, *_assets, _container, vacancyPlaces, _rows);
    if (delta.DeltaColonists > 0)
        if (auto* row = rows.Next<DeltaColonistsUIElement>(deltaColonistItem))
            row->Initialize(delta.DeltaColonists);
    if (!delta.ManufactureUpgradeInfo.empty())
        if (auto* row = rows.Next<ManufactureBuildStateUIElement>(buildState))
            row->Initialize(delta.ManufactureUpgradeInfo);
    // Work places use the same row type as colonists; only the template differs.
    if (delta.DeltaManufacturePlaces > 0)
        if (auto* row = rows.Next<DeltaColonistsUIElement>(deltaWorkPlaces))
            row->Initialize(delta.DeltaManufacturePlaces);
}

// ---- building -----------------------------------------------------------------------------------

void BuildPopupController::OnBuildClicked() { RunAction(); }

// The key is taken by value because the task is not awaited and must keep the key across the wait
// for payment.
eng::async::Task<> BuildPopupController::Build(std::string buildingKey) {
    auto paid = HideAndPay(buildingKey, true);
    BuildingEntity* entity = co_await paid;
    // Without an entity from the payment step nothing is shown, announced or raised in level.
    if (!entity) co_return;
    entity->Set<Visible>(true);
    // Only a building still at level 0 is announced and raised to 1; one with a higher level, or
    // with no level component, just becomes visible. The announcement is sent while the index is
    // still 0.
    if (entity->Has<UpgradeLevelComponent>() && entity->Get<UpgradeLevelComponent>().Index == 0) {
        // To ConstructBuildingUpgradeListener, which announces the new building.
        if (_eventBusesProvider)
            _eventBusesProvider->GetWritable(NotificationsBus).Send(NewBuildingKey, buildingKey);
        entity->Replace<UpgradeLevelComponent>(1);
    }
}

void BuildPopupController::OnShowing(bool) {
    if (buildButton)
        _allowedToBought.Subscribe([this](bool allowed) { buildButton->SetInteractable(allowed); })
            .AddTo(_disposable);
}

} // namespace game
