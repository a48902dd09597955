#pragma once
// The markers that float over one scene object each, found by its key in the location's links: the
// temperature marker over the fireplace (the location's temperature in the player's unit and an image
// of the furnace's burn mode) and the food marker, whose content is all layout. A marker is shown only
// while the location has a temperature, the camera is in range and its object is found and active.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/ui/TemperatureConvertService.h"
#include "game/ui/indicators/world/GroupHandler.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace eng {
class Image;
class Text;
class Transform;
} // namespace eng

namespace game {

class LocationEntity;

class FollowingMarkerController : public WorldIndicatorController {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::Transform* root = nullptr;

    void CustomLateUpdate() override;

protected:
    void Follow(std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<ILocationLinksProvider> links,
                eng::di::Container& container);
    [[nodiscard]] virtual const std::string& TargetKey() const = 0;
    virtual void Refresh(const LocationEntity&) {}

private:
    eng::Transform* AddElementInGroup(const std::string&) const;

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    std::unique_ptr<GroupHandler<std::string, eng::Transform*>> _elementsWorld;
};

class LocationTemperatureUIController final : public FollowingMarkerController {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::Text* temperatureLabel = nullptr;
    eng::Image* temperatureImageComponent = nullptr;
    std::vector<std::string> temperatureSprites; // by burn mode: None, Mode1, Mode2
    std::string targetFirePlace;

    using InjectMethod =
        eng::di::DepsWithContainer<ILocationLinksProvider, IEcsContext, ITemperatureConvertService>;
    void Construct(std::shared_ptr<ILocationLinksProvider> links, std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITemperatureConvertService> convert, eng::di::Container& container);
    [[nodiscard]] std::string Temperature(float celsius) const;

protected:
    [[nodiscard]] const std::string& TargetKey() const override { return targetFirePlace; }
    void Refresh(const LocationEntity& location) override;

private:
    std::shared_ptr<ITemperatureConvertService> _temperatureConvertService;
};

class FoodUiController final : public FollowingMarkerController {
public:
    // ---- scene data ---------------------------------------------------------------------------
    std::string targetRoot;

    using InjectMethod = eng::di::DepsWithContainer<ILocationLinksProvider, IEcsContext>;
    void Construct(std::shared_ptr<ILocationLinksProvider> links, std::shared_ptr<IEcsContext> ecsContext,
                   eng::di::Container& container) {
        Follow(std::move(ecsContext), std::move(links), container);
    }

protected:
    [[nodiscard]] const std::string& TargetKey() const override { return targetRoot; }
};

} // namespace game
