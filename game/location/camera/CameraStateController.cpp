/*
 * Swaps the priorities of two virtual cameras to choose the live one, and turns the touch
 * component on or off as popups and the input lock come and go. Construct feeds both lock sources
 * into reactive flags; a change of either runs ApplyDragPermission, which reads the two together.
 * The cameras are looked up lazily by key, so a focus call can find them only once the links
 * provider has been injected.
 */
#include "game/location/camera/CameraStateController.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/IHandlersProvider.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/location/camera/BuildingContextDirectionHandler.h"
#include "game/location/linking/LocationLinksProvider.h"

namespace game {

void CameraStateController::Construct(std::shared_ptr<ILocationLinksProvider> linksProvider,
                                      std::shared_ptr<IEventBusesProvider> eventBusesProvider) {
    _linksProvider = std::move(linksProvider);
    // Earlier subscriptions go first, so a repeated Construct does not leave two handlers on one
    // event.
    _subscriptions.Clear();
    if (eventBusesProvider) {
        using Bus = GuiEventBusConstants::Popups;
        IBus& popups = eventBusesProvider->Get(Bus::Key);
        popups.OnTriggeredKey<PopupData>(Bus::Showing)
            .Subscribe([this](const std::shared_ptr<PopupData>& data) {
                // Popups are held by address rather than counted, so one announced twice still
                // needs a single Hidden. With two different popups shown, hiding one leaves one
                // entry and the lock stays on.
                _shownPopups.insert(data->Popup);
                _isLockedByPopups.SetValue(!_shownPopups.empty());
            })
            .AddTo(_subscriptions);
        popups.OnTriggeredKey<PopupData>(Bus::Hidden)
            .Subscribe([this](const std::shared_ptr<PopupData>& data) {
                _shownPopups.erase(data->Popup);
                _isLockedByPopups.SetValue(!_shownPopups.empty());
            })
            .AddTo(_subscriptions);
    }
    TouchLocker::IsLocked()
        .Subscribe([this](bool locked) { _isLockedByController.SetValue(locked); })
        .AddTo(_subscriptions);
    _isLockedByController.Subscribe([this](bool) { ApplyDragPermission(); }).AddTo(_subscriptions);
    _isLockedByPopups.Subscribe([this](bool) { ApplyDragPermission(); }).AddTo(_subscriptions);
}

void CameraStateController::ApplyDragPermission() {
    if (eng::Component* touches = cameraInputTouches.Get()) touches->SetEnabled(DragAllowed());
}

void CameraStateController::Start() { FocusOnWorld(); }

eng::VirtualCamera* CameraStateController::Find(const std::string& key) const {
    if (!_linksProvider) return nullptr;
    const auto& identifiers = _linksProvider->GuidProviders();
    const auto found = identifiers.find(key);
    if (found == identifiers.end() || !found->second) return nullptr;
    return found->second->gameObject().GetComponent<eng::VirtualCamera>();
}

// A failed lookup leaves the reference unset, so the next call searches again; a camera once found
// is reused.
eng::VirtualCamera* CameraStateController::WorldCamera() {
    if (!_worldCamera) _worldCamera = Find(locationCamera);
    return _worldCamera.Get();
}

eng::VirtualCamera* CameraStateController::ContextCamera() {
    if (!_contextCamera) _contextCamera = Find(buildingCamera);
    return _contextCamera.Get();
}

// The position is copied before the priorities change, so the world camera goes live already
// standing where the context camera was. That step needs both cameras; the others run with
// whichever objects exist. The state is set last, after the switch is done.
void CameraStateController::FocusOnWorld() {
    eng::VirtualCamera* world = WorldCamera();
    eng::VirtualCamera* context = ContextCamera();
    if (world && context) world->transform().SetPosition(context->transform().Position());
    if (eng::Component* controller = cameraController.Get()) controller->SetEnabled(true);
    if (context) context->SetPriority(IdlePriority);
    if (world) world->SetPriority(LivePriority);
    _currentState.SetValue(CameraState::World);
}

void CameraStateController::FocusOnBuild(const std::string& key) {
    _currentState.SetValue(CameraState::Build);
    if (eng::Component* controller = cameraController.Get()) controller->SetEnabled(false);
    eng::VirtualCamera* world = WorldCamera();
    eng::VirtualCamera* context = ContextCamera();
    if (context) context->SetPriority(LivePriority);
    if (world) world->SetPriority(IdlePriority);
    const LocationLinksProvider* links = provider.Get();
    // The priorities and the state have already changed here, so the returns from this point on
    // affect only where the context camera looks, not which camera is live.
    if (!links || !context) return;
    const auto& identifiers = links->GuidProviders();
    const auto found = identifiers.find(key);
    if (found == identifiers.end() || !found->second) return;
    eng::GameObject& building = found->second->gameObject();
    const auto* handlers = building.GetComponent<IHandlersProvider>();
    if (auto* direction = handlers ? handlers->GetHandler<BuildingContextDirectionHandler>() : nullptr) {
        context->transform().SetRotation(direction->transform().Rotation());
        context->SetFollow(&direction->gameObject());
        return;
    }
    // With no direction handler the building itself is followed, and the default angles are set as
    // a local rotation.
    context->transform().SetLocalRotation(eng::Quaternion::Euler(DefaultAngle, DefaultAngle, 0));
    context->SetFollow(&building);
}

} // namespace game
