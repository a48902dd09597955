#pragma once
// Joins the location's scene to its entity world. Two frames after it starts it hands the scene's
// lights to the location entity and attaches the views and handlers of every identified scene
// object to the entity with the same key; one frame later it tells the location save handler to
// load the saved settlement, and two frames after that to start saving.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/di/DepsWithOptional.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class LocationEntity;
class IPanelsLinker;
class LocationLinksProvider;
namespace location {
class LocationLightsProvider;
}

class LocationToEcsLinker final : public eng::Component {
public:
    static constexpr int FramesBeforeLink = 2;
    static constexpr int FramesBeforeLoad = 1;
    static constexpr int FramesBeforeSave = 2;

    eng::ObjectRef<location::LocationLightsProvider> locationLightsProvider;
    eng::ObjectRef<LocationLinksProvider> linksProvider;
    // The linking runs only when set.
    bool TEMP_autoLink = false;
    // Registers the HUD panels once the views are linked; a scene object of the same scene.
    IPanelsLinker* panelsLinker = nullptr;

    using InjectMethod =
        eng::di::DepsWithOptional<eng::di::Deps<ILocationSaveHandler, IEcsContext>, ITemperatureProvider>;
    // The temperature provider, when the location has one, receives the location's whole-degree
    // temperature from the linking on.
    void Construct(std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITemperatureProvider> temperatureProvider = nullptr);

    // Hands the scene's lights and the temperature provider to the location entity (the first
    // step of the linking).
    void Initialize(LocationEntity& locationEntity);
    // Attaches the identified scene objects' views and handlers to their entities.
    void Link();

protected:
    void Start() override;

private:
    eng::async::Task<> Run(eng::async::CancellationToken token);

    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITemperatureProvider> _temperatureProvider;
};

} // namespace game
