/*
 * Turns building keys sent over the UI bus into opening or closing a building's interface.
 * Subscribe links three events to their handlers; both opening events meet in OpenContext, which
 * needs the building's scene object as well as its entity before it calls the open handler.
 */
#include "game/ui/planes/InterfaceOpenHandler.h"

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/location/linking/LocationLinksProvider.h"

namespace game {

void InterfaceOpenHandler::Construct(
    std::shared_ptr<ILocationInterfaceContextHandler> locationInterfaceContextHandler,
    std::shared_ptr<IEcsContext> ecsContext) {
    _locationInterfaceContextHandler = std::move(locationInterfaceContextHandler);
    _ecsContext = std::move(ecsContext);
}

// The bus is set up while the location's container binds, after the scene's objects were made:
// the first subscription waits for Start.
void InterfaceOpenHandler::Start() {
    _started = true;
    Subscribe();
}

// An enable before Start does nothing; later ones subscribe again.
void InterfaceOpenHandler::OnEnable() {
    if (_started) Subscribe();
}

void InterfaceOpenHandler::Subscribe() {
    // Emptied first, so enabling again doesn't leave two handlers that would open a building twice
    // for one event.
    _disposable.Clear();
    if (!UiInputBus::IsInitialized()) return;
    UiInputBus::OnMain<std::string>(OpenBuildingEvent)
        .Subscribe([this](const std::string& key) { OpenBuildingContext(key); })
        .AddTo(_disposable);
    UiInputBus::OnMain<std::string>(OpenBuildingForceEvent)
        .Subscribe([this](const std::string& key) { OpenBuildingContextForce(key); })
        .AddTo(_disposable);
    UiInputBus::OnMain<std::string>(CloseBuildingEvent)
        .Subscribe([this](const std::string& key) { Close(key); })
        .AddTo(_disposable);
}

void InterfaceOpenHandler::OpenContext(const std::string& buildingIdentifier, bool force) {
    const LocationLinksProvider* links = linksProvider.Get();
    if (!links || !_ecsContext) return;
    const auto& identifiers = links->GuidProviders();
    const auto found = identifiers.find(buildingIdentifier);
    // A key can be listed with its object gone, so the entry itself is tested too.
    if (found == identifiers.end() || !found->second) return;
    const BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingIdentifier);
    // Applies to forced opening as well: force only selects ForceOpen over Open at the end, and a
    // building that isn't visible stays closed either way.
    if (!building || !building->Is<Visible>()) return;
    const auto* handler = found->second->gameObject().GetComponent<LocationBuildingHandler>();
    BaseBuildingOpenHandler* open = handler ? handler->GetHandler<BaseBuildingOpenHandler>() : nullptr;
    if (!open) return;
    if (force)
        open->ForceOpen();
    else
        open->Open();
}

// The key is ignored: whichever building is named, the call goes to the shared context handler,
// and its task isn't awaited.
void InterfaceOpenHandler::Close(const std::string&) {
    if (_locationInterfaceContextHandler) eng::async::Forget(_locationInterfaceContextHandler->Close());
}

} // namespace game
