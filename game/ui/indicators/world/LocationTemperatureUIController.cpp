/*
 * Places a marker over one linked scene object and refreshes its content while it is shown. Follow
 * stores the sources and starts the passes; CustomLateUpdate then decides visibility, moves the
 * root and calls the virtual Refresh. The temperature marker supplies the target key and fills its
 * label and burn mode image there.
 */
#include "game/ui/indicators/world/LocationTemperatureUIController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {

void FollowingMarkerController::Follow(std::shared_ptr<IEcsContext> ecsContext,
                                       std::shared_ptr<ILocationLinksProvider> links,
                                       eng::di::Container& container) {
    _ecsContext = std::move(ecsContext);
    _locationLinksProvider = std::move(links);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    // A lookup cache of the target: found once, then kept (no pass is ever opened on it).
    _elementsWorld = std::make_unique<GroupHandler<std::string, eng::Transform*>>(
        [this](const std::string& key) { return AddElementInGroup(key); });
    // Starts last, once the cameras and the lookup cache that a pass uses are set.
    StartPasses();
}

// The argument can be ignored because the cache is only asked for TargetKey(). A null result is
// not cached, so a target that is linked later is still found by a following frame.
eng::Transform* FollowingMarkerController::AddElementInGroup(const std::string&) const {
    if (!_locationLinksProvider) return nullptr;
    const auto& links = _locationLinksProvider->GuidProviders();
    const auto found = links.find(TargetKey());
    return found == links.end() || !found->second ? nullptr : &found->second->transform();
}

void FollowingMarkerController::CustomLateUpdate() {
    const LocationEntity* location =
        _ecsContext ? _ecsContext->Contexts().location.GetLocationEntity() : nullptr;
    eng::Transform* target = nullptr;
    // The canvas is switched once, so a marker whose target is missing is not shown and hidden again
    // every frame.
    const bool shown = location && location->Has<game::Temperature>() && InVisibilityRange() &&
                       _elementsWorld->TryGet(TargetKey(), target) &&
                       target->gameObject().ActiveInHierarchy();
    SetCanvasVisible(shown);
    if (!shown) return;
    if (root) Place(*root, target->Position());
    Refresh(*location);
}

void LocationTemperatureUIController::Construct(std::shared_ptr<ILocationLinksProvider> links,
                                                std::shared_ptr<IEcsContext> ecsContext,
                                                std::shared_ptr<ITemperatureConvertService> convert,
                                                eng::di::Container& container) {
    // Set before Follow, because Follow starts the passes and Refresh formats with this service.
    _temperatureConvertService = std::move(convert);
    Follow(std::move(ecsContext), std::move(links), container);
}

std::string LocationTemperatureUIController::Temperature(float celsius) const {
    return _temperatureConvertService ? _temperatureConvertService->Format(celsius) : std::string();
}

void LocationTemperatureUIController::Refresh(const LocationEntity& location) {
    if (temperatureLabel) {
        const std::string text = Temperature(location.Get<game::Temperature>().Value);
        // The text is compared first, so an unchanged temperature does not set the label again.
        if (temperatureLabel->GetText() != text) temperatureLabel->SetText(text);
    }
    if (!temperatureImageComponent || !location.Has<ActualBurnModeComponent>()) return;
    // The mode is an index into the sprites. With three sprites, mode 2 shows the last one and
    // mode 3 disables the image; a negative value would become a huge size_t and fail the same
    // range test. A location without a burn mode leaves the image as it was.
    const auto mode = static_cast<size_t>(location.Get<ActualBurnModeComponent>().Value);
    const bool has = mode < temperatureSprites.size();
    temperatureImageComponent->SetEnabled(has);
    if (has && temperatureImageComponent->Sprite() != temperatureSprites[mode])
        temperatureImageComponent->SetSprite(temperatureSprites[mode]);
}

} // namespace game
