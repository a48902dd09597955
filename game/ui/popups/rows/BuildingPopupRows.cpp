/*
 * Fills the rows that building popups show: added colonists, production rates, temperatures and a
 * clickable building icon. The production rows turn income and duration into a rate, write it, and
 * load the small icon of the resource. Rows with icons keep the handles they get from loading and
 * dispose of them before a new fill, so a row can be filled repeatedly without piling up icons.
 * Only the first entry of an upgrade list is shown.
 */
#include "game/ui/popups/rows/BuildingPopupRows.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

using PopupSteps::SetText;
void DeltaColonistsUIElement::Initialize(int count) { SetText(countLabel, "+" + std::to_string(count)); }

// An income of 5 every 10 seconds gives 5 / 10 * 60 = 30 per minute. The negated comparison turns
// away a NaN duration as well as zero and negative ones, and a result too large for a float also
// becomes 0.
float RatePerMinute(const ResourceUpgradeInfo& info) {
    if (!(info.Duration > 0)) return 0;
    const float rate = info.Income / info.Duration * 60;
    return std::isfinite(rate) ? rate : 0;
}

// ---- first level's production ---------------------------------------------------------------

void ManufactureBuildStateUIElement::Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                                               std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
}

// The old icon is removed before the list is checked, so an empty list leaves the row without an
// icon. The label is not cleared then and keeps its last text.
void ManufactureBuildStateUIElement::Initialize(const std::vector<ManufactureUpgradeInfo>& infos) {
    DestroyOldInstance();
    if (infos.empty()) return;
    const ResourceUpgradeInfo& next = infos.front().NextLevel;
    SetText(counter, Formatter::Format("+{0:#1} /m", RatePerMinute(next)));
    LoadIcon(next.ResourceKey);
}

void ManufactureBuildStateUIElement::LoadIcon(const std::string& nextLevelResourceKey) {
    DestroyOldInstance();
    // A resource without a small icon leaves the rate standing alone.
    const TemplateReference* icon =
        _rewardIconsProvider ? _rewardIconsProvider->GetSmall(nextLevelResourceKey) : nullptr;
    if (!icon || !_assets) return;
    const auto lock = TouchLocker::Lock(this);
    _icon = RAddressables(_assets).InstantiateAsync(*icon, iconRoot);
    lock->Dispose();
}

// Can be called repeatedly, as Initialize and LoadIcon both do in one fill, because the handle is
// forgotten once disposed.
void ManufactureBuildStateUIElement::DestroyOldInstance() {
    if (_icon) _icon->Dispose();
    _icon = nullptr;
}

// ---- production now and after the upgrade ---------------------------------------------------

void ManufactureUpgradeStateUIElement::Construct(
    std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
    std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
}

void ManufactureUpgradeStateUIElement::Initialize(const std::vector<ManufactureUpgradeInfo>& infos) {
    DestroyOldInstance();
    if (infos.empty()) return;
    const ManufactureUpgradeInfo& info = infos.front();
    const float current = RatePerMinute(info.CurrentLevel);
    const float nextRate = RatePerMinute(info.NextLevel);
    // A difference of at most 1 per minute is shown per hour, where it is easier to see. Going
    // from 0.5 to 1.2 per minute reads as 30 and 72 per hour, while 10 to 12 stays per minute.
    // Both labels use the same unit, so they can be compared.
    if (std::fabs(nextRate - current) > 1) {
        SetText(previous, Formatter::Format("+{0:#1} /m", current));
        SetText(next, Formatter::Format("+{0:#1} /m", nextRate));
    } else {
        SetText(previous, Formatter::Format("+{0:#1} /h", current * 60));
        SetText(next, Formatter::Format("+{0:#1} /h", nextRate * 60));
    }
    LoadIcons(info.NextLevel.ResourceKey);
}

void ManufactureUpgradeStateUIElement::LoadIcons(const std::string& nextLevelResourceKey) {
    DestroyOldInstance();
    const TemplateReference* icon =
        _rewardIconsProvider ? _rewardIconsProvider->GetSmall(nextLevelResourceKey) : nullptr;
    if (!icon || !_assets) return;
    const auto lock = TouchLocker::Lock(this);
    const RAddressables addressables(_assets);
    // The same icon is loaded twice, once for each of the two roots, and both handles are kept so
    // that they are released together.
    _icons.push_back(addressables.InstantiateAsync(*icon, icon1Root));
    _icons.push_back(addressables.InstantiateAsync(*icon, icon2Root));
    lock->Dispose();
}

void ManufactureUpgradeStateUIElement::DestroyOldInstance() {
    for (const auto& icon : _icons)
        icon->Dispose();
    _icons.clear();
}

// ---- temperature ------------------------------------------------------------------------------

void TemperatureUpgradeStateUIElement::Construct(
    std::shared_ptr<ITemperatureConvertService> temperatureConvertService) {
    _temperatureConvertService = std::move(temperatureConvertService);
}

void TemperatureUpgradeStateUIElement::Initialize(const std::vector<TemperatureUpgradeInfo>& infos) {
    // Both labels start at "0", which is what remains when there is no upgrade entry or no service
    // to format the temperatures.
    SetText(previous, "0");
    SetText(next, "0");
    if (infos.empty() || !_temperatureConvertService) return;
    SetText(previous, _temperatureConvertService->Format(infos.front().CurrentLevel));
    SetText(next, _temperatureConvertService->Format(infos.front().NextLevel));
}

// ---- building button --------------------------------------------------------------------------

void BuildingInfoElement::Construct(std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _assets = std::move(assets);
}

void BuildingInfoElement::Start() {
    // Passes the element itself on with the click, so one listener can tell which of several
    // elements was pressed.
    if (button) _clicks = button->OnClick().Subscribe([this](Button*) { _onClick.OnNext(this); });
}

// The previous icon is released even when the new id is empty, so an empty id clears the element.
// The token goes to the load, letting the caller cancel it.
void BuildingInfoElement::Initialize(const std::string& iconGuid, eng::async::CancellationToken token) {
    if (_loader) _loader->Dispose();
    _loader = nullptr;
    if (!_assets || iconGuid.empty()) return;
    _loader = RAddressables(_assets).InstantiateAsync(iconGuid, iconRoot, std::move(token));
}

void BuildingInfoElement::OnDestroy() {
    // The click callback holds a pointer to this element, so the subscription has to end with it.
    _clicks.Dispose();
    if (_loader) _loader->Dispose();
    _loader = nullptr;
}

} // namespace game
