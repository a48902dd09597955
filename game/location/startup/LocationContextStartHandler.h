#pragma once
// Fills the location's empty entity world from its configuration when the location scene starts:
// the location entity, one entity per resource buffer, building, manufacturer (worker), bed, thing
// and kitchen sit place, the furnace, hostel and manufacture parts of the buildings, their titles
// and purchase prices, and on the first visit the initial resource counts. Everything runs
// synchronously in the frame in which the component starts, before the scene's views are linked.
//
// A location must have a building with a furnace configuration: the location's temperature table
// comes from the first one. Without one the start-up logs an error and stops once the location
// entity is made; nothing else is created. Worker ids must be unique in the location: a repeated
// one is an error line and the first manufacturer with it stays.
#include <memory>

#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/location/startup/InitalLocationStateInstaller.h"

namespace game {

class LocationContextStartHandler final : public eng::Component {
public:
    static constexpr const char* DuplicateWorkerError = "Duplicate worker config ";
    static constexpr const char* NoFurnaceError =
        "Location {0}: no building has a furnace configuration; the location start-up stops";
    static constexpr const char* NoTimeConfigError =
        "Location {0}: no time configuration (day length, lights)";
    static constexpr const char* NoBuffersError = "Location {0}: no resource buffer configuration";
    // A temperature table that leaves minutes of the day out: the temperature keeps its last value
    // there. One line per table: location, the furnace state that gives the table, the minutes.
    static constexpr const char* TemperatureGapWarning =
        "Location {0}: the temperature table of {1} leaves {2} uncovered; the temperature keeps its last "
        "value there";
    static constexpr const char* DuplicateLightError =
        "Location {0}: light {1} is configured twice; the first counts";
    static constexpr const char* NotInjectedError = "LocationContextStartHandler: started without injection";

    using InjectMethod = eng::di::DepsWithContainer<IEcsContext, const LocationConfig, IEnergyProvider,
                                                    IActiveBuildingsGUIDProvider, const StatusesContainer>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<const LocationConfig> config,
                   std::shared_ptr<IEnergyProvider> energyProvider,
                   std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildings,
                   std::shared_ptr<const StatusesContainer> statuses, eng::di::Container& container);

protected:
    void Start() override;

private:
    // False when the start-up must stop (no furnace configuration).
    [[nodiscard]] bool CreateLocation(Contexts& contexts) const;
    void CreateBuffers(Contexts& contexts) const;
    void CreateBuildings(Contexts& contexts, const BuildingsConfig& buildings) const;
    void CreateManufacturers(Contexts& contexts, const BuildingsStateConfig& building) const;
    static void SetUpManufactures(Contexts& contexts, const BuildingsConfig& buildings);
    static void SetUpFurnaces(Contexts& contexts, const BuildingsConfig& buildings);
    static void SetUpHostels(Contexts& contexts, const BuildingsConfig& buildings);
    static void SetUpKitchens(Contexts& contexts, const BuildingsConfig& buildings);
    static void SetTitlesAndPurchaseData(Contexts& contexts, const BuildingsConfig& buildings);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _config;
    std::shared_ptr<IEnergyProvider> _energyProvider;
    std::shared_ptr<IActiveBuildingsGUIDProvider> _activeBuildings;
    std::shared_ptr<const StatusesContainer> _statuses;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<InitalLocationStateInstaller> _initialState;
};

} // namespace game
