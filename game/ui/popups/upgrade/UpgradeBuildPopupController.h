#pragma once
// The upgrade popup: a built building's title and picture, "Lv. {0}" now and next, what the next
// level changes (temperature, new beds, production, new things, new work places, in that order as
// long as slots are left), the price in one resource and the upgrade button, which follows the
// building's level handler, the one of its entity (it re-checks the buffers every second). Upgrading closes
// the popup, pays the price buffer after buffer and asks the level handler for the upgrade.
//
// Opened by OpenUpgradePopupHandler on the input command "open-upgrade-popup" (the building key).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"
#include "game/ui/popups/building/BuildPopupController.h"

namespace game {

class IUpgradeLevelHandler;

class UpgradeBuildPopupController final : public BuildingPopup {
public:
    static constexpr const char* LevelFormat = "Lv. {0}";

    using InjectMethod =
        eng::di::DepsWithContainer<const LocationConfig, IEcsContext, IDeltaBuildingLevelCalculator,
                                   const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<IDeltaBuildingLevelCalculator> deltaBuildingLevelCalculator,
                   std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets, eng::di::Container& container);

    using BasePopup::Initialize;
    void Initialize(const std::string& buildingId);
    void OnUpgradeClicked();

    // No upgrade price, or one of 0 or less, passes with nothing to pay.
    [[nodiscard]] bool ValidateByPurchase(const BuildingEntity& building,
                                          PendingAction& pending) const override;

    [[nodiscard]] eng::GameObject* BuildButtonRoot() const;

    // Set on the template.
    eng::GameObject* iconRoot = nullptr;
    eng::Text* titleLabel = nullptr;
    eng::Text* currentLevelLabel = nullptr;
    eng::Text* nextLevelLabel = nullptr;
    Button* upgradeButton = nullptr;
    eng::RectTransform* heightRoot = nullptr;
    float hasPriceHeight = 0;
    float noPriceHeight = 0;
    eng::GameObject* pricingRoot = nullptr;
    eng::Text* resourceCount = nullptr;
    eng::GameObject* iconResourceUpgradeRoot = nullptr;
    std::string deltaColonistItem;
    std::string deltaThings;
    std::string deltaWorkPlaces;
    std::string buildState;
    std::string temperatureState;
    std::vector<eng::GameObject*> vacancyPlaces;

protected:
    [[nodiscard]] Button* ActionButton() const override { return upgradeButton; }
    void OnShowing(bool isImmediately) override;

private:
    void FillDeltas(const std::string& key, int level);
    void FillPrice(const BuildingEntity& building);
    eng::async::Task<> Upgrade(std::string buildingKey);

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IDeltaBuildingLevelCalculator> _deltaBuildingLevelCalculator;
    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::di::Container* _container = nullptr;

    eng::rx::CompositeDisposable _resourcesDisposable;
};

} // namespace game
