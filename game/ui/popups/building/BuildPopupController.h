#pragma once
// The build popup: a building not built yet, with its title and picture, its price in one resource
// and what its first level brings (new beds, production, work places). The build button is
// interactable while the building may be bought and the resource buffers together hold the price
// (checked at once and every 0.5 s). Building closes the popup, pays the price buffer after buffer,
// makes the building visible and, at level 0, announces "new-building" on "notifications" and sets
// level 1.
//
// Opened by OpenBuildPopupHandler on the input command "open-build-popup" (the building key).
// The rows of a showing are removed when it hides, so a pooled popup starts empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"
#include "game/foundation/contracts/IAllowToBuyBuildingsHandle.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"
#include "game/ui/popups/building/BuildingPopup.h"

namespace eng {
class RectTransform;
class Text;
namespace rx {
class IDisposable;
}
} // namespace eng

namespace game {

class BuildingEntity;
class Button;

class BuildPopupController final : public BuildingPopup {
public:
    static constexpr double CheckPeriodSeconds = 0.5;
    static constexpr const char* NotificationsBus = "notifications";
    static constexpr const char* NewBuildingKey = "new-building";

    using InjectMethod =
        eng::di::DepsWithContainer<const LocationConfig, IEcsContext, IDeltaBuildingLevelCalculator,
                                   IAllowToBuyBuildingsHandle, const RewardIconsProvider, IEventBusesProvider,
                                   eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<IDeltaBuildingLevelCalculator> deltaBuildingLevelCalculator,
                   std::shared_ptr<IAllowToBuyBuildingsHandle> allowToBuyBuildingsHandle,
                   std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets, eng::di::Container& container);

    using BasePopup::Initialize;
    // Fills the popup for the building and arms the build button.
    void Initialize(const std::string& buildingId);
    void OnBuildClicked();

    // The price check: a building without a price passes with nothing to pay.
    [[nodiscard]] bool ValidateByPurchase(const BuildingEntity& building,
                                          PendingAction& pending) const override;
    // Whether the buffers of the price's resource together hold it; when they do, the payment (the
    // price once in total, buffer after buffer in the index's order) joins the pending action.
    [[nodiscard]] static bool ValidateByPurchase(IEcsContext& context, const BuyData& price,
                                                 PendingAction& pending);
    // The counts of every buffer of the resource, summed in single precision.
    [[nodiscard]] static float HeldCount(IEcsContext& context, const std::string& resourceKey);

    [[nodiscard]] const std::string& BuildingID() const { return _buildingId; }
    [[nodiscard]] eng::GameObject* BuildButtonRoot() const;
    [[nodiscard]] eng::GameObject* InComeRoot() const {
        return vacancyPlaces.empty() ? nullptr : vacancyPlaces[0];
    }
    [[nodiscard]] eng::GameObject* CostRoot() const { return pricingRoot; }
    [[nodiscard]] bool AllowedToBought() const { return _allowedToBought.Value(); }

    // Set on the template.
    eng::GameObject* iconRoot = nullptr;
    eng::Text* titleLabel = nullptr;
    Button* buildButton = nullptr;
    eng::GameObject* pricingRoot = nullptr;
    eng::Text* resourceCount = nullptr;
    eng::GameObject* root = nullptr;
    std::string deltaColonistItem;
    std::string deltaWorkPlaces;
    std::string buildState;
    std::vector<eng::GameObject*> vacancyPlaces;
    eng::RectTransform* heightRoot = nullptr;
    float hasPriceHeight = 0;
    float noPriceHeight = 0;

protected:
    [[nodiscard]] Button* ActionButton() const override { return buildButton; }
    void OnShowing(bool isImmediately) override;

private:
    void FillPrice(const BuildingEntity* building);
    void FillDeltas();
    void CheckAffordable(const BuyData& price, bool allowed);
    eng::async::Task<> Build(std::string buildingKey);

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IDeltaBuildingLevelCalculator> _deltaBuildingLevelCalculator;
    std::shared_ptr<IAllowToBuyBuildingsHandle> _allowToBuyBuildingsHandle;
    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::di::Container* _container = nullptr;

    eng::rx::ReactiveProperty<bool> _allowedToBought{false};
    std::string _buildingId;
};

} // namespace game
