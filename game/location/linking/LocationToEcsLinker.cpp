/*
 * Ties scene objects to entities by key and then opens loading and saving, in that order. Start
 * launches Run, which waits some frames, calls Link, and after further waits sets the two flags of
 * the save handler. Link gives the location entity its lights and temperature source, then walks
 * the key directory once per kind of entity and puts on each match the views and handlers found on
 * the scene object. The panels linker runs last, when the entities have their components.
 */
#include "game/location/linking/LocationToEcsLinker.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/IPanelsLinker.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/GetEatPositionHandler.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/location/linking/LocationLightsProvider.h"
#include "game/location/linking/LocationLinksProvider.h"
#include "game/location/linking/ViewProviders.h"

namespace game {

void LocationToEcsLinker::Construct(std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                    std::shared_ptr<IEcsContext> ecsContext,
                                    std::shared_ptr<ITemperatureProvider> temperatureProvider) {
    _locationSaveHandler = std::move(locationSaveHandler);
    _ecsContext = std::move(ecsContext);
    _temperatureProvider = std::move(temperatureProvider);
}

void LocationToEcsLinker::Start() {
    if (!TEMP_autoLink) return;
    if (!_ecsContext || !_locationSaveHandler) {
        eng::Log::Error("LocationToEcsLinker: started without injection; the location is not linked");
        return;
    }
    // Run is not awaited; the object's destroy token goes into its frame waits, which ties the
    // sequence to this object's life.
    eng::async::Forget(Run(gameObject().DestroyToken()));
}

eng::async::Task<> LocationToEcsLinker::Run(eng::async::CancellationToken token) {
    // The waits add up: counted from the start, linking comes after 2 frames, the load flag after
    // 3 and the save flag after 5. Loading is thus requested only once Link has returned, and
    // saving is not switched on in the frame that requests the load.
    auto beforeLink = eng::async::Frames(FramesBeforeLink, token);
    co_await beforeLink;
    Link();
    auto beforeLoad = eng::async::Frames(FramesBeforeLoad, token);
    co_await beforeLoad;
    _locationSaveHandler->ShouldLoad().SetValue(true);
    auto beforeSave = eng::async::Frames(FramesBeforeSave, token);
    co_await beforeSave;
    _locationSaveHandler->ShouldHandleSave().SetValue(true);
}

void LocationToEcsLinker::Initialize(LocationEntity& locationEntity) {
    locationEntity.Replace<::game::LocationLightsProvider>(
        NotOwned<ILocationLightsProvider>(locationLightsProvider.Get()));
    // The provider is optional; without one the entity's TemperatureLink is left untouched.
    if (_temperatureProvider) locationEntity.Replace<TemperatureLink>(_temperatureProvider);
}

void LocationToEcsLinker::Link() {
    if (!_ecsContext) return;
    Contexts& contexts = _ecsContext->Contexts();
    if (LocationEntity* location = contexts.location.GetLocationEntity()) Initialize(*location);
    // Without a directory the linking ends after the location entity, and the panels linker is not
    // called either.
    if (!linksProvider) return;
    const auto& identifiers = linksProvider->GuidProviders();

    // Each pass looks the keys up in one context and skips those without an entity there. A key
    // may match in several passes, so one scene object can serve both a manufacturer and a
    // building.
    for (const auto& [key, identifier] : identifiers) {
        ResourceManufacturerEntity* manufacturer = GetEntityWithKey(contexts.resourceManufacturer, key);
        if (!manufacturer) continue;
        eng::GameObject& object = identifier->gameObject();
        if (auto* provider = object.GetComponent<IManufactureViewProvider>())
            manufacturer->Replace<ManufactureView>(provider->ManufactureView());
        if (auto* schedule = object.GetComponent<ILocationManufactureScheduleHandler>())
            manufacturer->Replace<ManufactureScheduleHandlerComponent>(NotOwned(schedule));
    }
    for (const auto& [key, identifier] : identifiers) {
        BuildingEntity* building = GetEntityWithKey(contexts.building, key);
        if (!building) continue;
        eng::GameObject& object = identifier->gameObject();
        if (auto* view = object.GetComponent<ILocationBuildView>())
            building->Replace<BuildingViewComponent>(NotOwned(view));
        // The same schedule handler may already sit on the manufacturer with this key; both
        // entities then point to one object.
        if (auto* schedule = object.GetComponent<ILocationManufactureScheduleHandler>())
            building->Replace<ManufactureScheduleHandlerComponent>(NotOwned(schedule));
        const auto* handler = object.GetComponent<LocationBuildingHandler>();
        // The remaining links come from the building handler's own parts, so an object without one
        // gets at most the view and the schedule.
        if (!handler) continue;
        if (auto* level = handler->GetHandler<IUpgradeLevelHandler>())
            building->Replace<LevelHandlerComponent>(NotOwned(level));
        if (auto* eat = handler->GetHandler<GetEatPositionHandler>())
            building->Replace<EatTakePositionComponent>(eat->Position());
        if (auto* power = handler->GetHandler<IECSLocationBuildingPowerHandler>())
            building->Replace<BuildingPowerHandlerComponent>(NotOwned(power));
        if (auto* queue = handler->GetHandler<ILocationQueueProvider>())
            building->Replace<BuildingQueueComponent>(NotOwned(queue));
    }
    for (const auto& [key, identifier] : identifiers) {
        BedEntity* bed = GetEntityWithKey(contexts.bed, key);
        if (!bed) continue;
        // Bed, thing and manufacture views come from their providers as shared pointers and are
        // passed on with their ownership, unlike the NotOwned links.
        if (auto* provider = identifier->gameObject().GetComponent<IBedViewProvider>())
            bed->Replace<BedViewComponent>(provider->BedView());
    }
    for (const auto& [key, identifier] : identifiers) {
        ThingEntity* thing = GetEntityWithKey(contexts.thing, key);
        if (!thing) continue;
        eng::GameObject& object = identifier->gameObject();
        if (auto* provider = object.GetComponent<IThingViewProvider>())
            thing->Replace<ThingViewComponent>(provider->ThingView());
        if (auto* sit = object.GetComponent<ITableSitHandler>())
            thing->Replace<SitPlaceHandlerComponent>(NotOwned(sit));
    }
    if (panelsLinker) panelsLinker->Link();
}

} // namespace game
