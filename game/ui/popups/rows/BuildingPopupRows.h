#pragma once
// The rows of the build and upgrade popups, one per kind of change a building level brings, and
// the building button of the element-information popup:
//
//   DeltaColonistsUIElement            "+{0}": new beds, new things or new work places
//   ManufactureBuildStateUIElement     the first level's production per minute, with its icon
//   ManufactureUpgradeStateUIElement   production now and after the upgrade, per minute when they
//                                      differ by more than 1 a minute, else per hour
//   TemperatureUpgradeStateUIElement   the furnace's temperature now and after, in the player's unit
//   BuildingInfoElement                a button with a building's picture
//
// A production without a cycle length has no rate: it reads 0 rather than a division by zero.
// Each row releases the icons it loaded when it is filled again and when it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/foundation/ui/TemperatureConvertService.h"
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"

namespace eng {
class GameObject;
class Text;
namespace rx {
class IDisposable;
}
} // namespace eng

namespace game {

class Button;
class GameObjectWrapper;

class DeltaColonistsUIElement final : public eng::Component {
public:
    void Initialize(int count);

    // Set on the template.
    eng::Text* countLabel = nullptr;
};

// Production per minute of one cycle: income / duration x 60; 0 without a cycle length.
[[nodiscard]] float RatePerMinute(const ResourceUpgradeInfo& info);

class ManufactureBuildStateUIElement final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    void Initialize(const std::vector<ManufactureUpgradeInfo>& infos);
    void LoadIcon(const std::string& nextLevelResourceKey);
    void DestroyOldInstance();

    // Set on the template.
    eng::GameObject* iconRoot = nullptr;
    eng::Text* counter = nullptr;

protected:
    void OnDestroy() override { DestroyOldInstance(); }

private:
    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::shared_ptr<eng::rx::IDisposable> _icon;
};

class ManufactureUpgradeStateUIElement final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    void Initialize(const std::vector<ManufactureUpgradeInfo>& infos);
    void LoadIcons(const std::string& nextLevelResourceKey);
    void DestroyOldInstance();

    // Set on the template.
    eng::GameObject* icon1Root = nullptr;
    eng::GameObject* icon2Root = nullptr;
    eng::Text* previous = nullptr;
    eng::Text* next = nullptr;

protected:
    void OnDestroy() override { DestroyOldInstance(); }

private:
    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _icons;
};

class TemperatureUpgradeStateUIElement final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<ITemperatureConvertService>;
    void Construct(std::shared_ptr<ITemperatureConvertService> temperatureConvertService);

    void Initialize(const std::vector<TemperatureUpgradeInfo>& infos);

    // Set on the template.
    eng::Text* previous = nullptr;
    eng::Text* next = nullptr;

private:
    std::shared_ptr<ITemperatureConvertService> _temperatureConvertService;
};

class BuildingInfoElement final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<eng::assets::AssetDatabase> assets);

    // Loads the picture at the address under iconRoot.
    void Initialize(const std::string& iconGuid, eng::async::CancellationToken token);
    [[nodiscard]] eng::rx::Observable<BuildingInfoElement*> OnCLick() const {
        return _onClick.AsObservable();
    }

    // Set on the template.
    eng::GameObject* iconRoot = nullptr;
    Button* button = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::shared_ptr<eng::rx::IDisposable> _loader;
    eng::rx::Subject<BuildingInfoElement*> _onClick;
    eng::rx::Subscription _clicks;
};

} // namespace game
