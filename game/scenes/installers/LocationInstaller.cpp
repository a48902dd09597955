#include "game/scenes/installers/LocationInstaller.h"

#include "engine/di/Container.h"
#include "game/foundation/contracts/EnergyProvider.h"
#include "game/foundation/contracts/LocationTimeService.h"
#include "game/scenes/installers/ResourcesGiver.h"

namespace game {

void LocationInstaller::InstallBindings(eng::di::Container& container) {
    // Cameras by LocationCameraType (UI from IUiCameraProvider, World) join with the camera rig.
    // CompleteManufactureEventHandler joins with the manufacture indicators.
    container.Bind<EnergyProvider>().As<IEnergyProvider, IEnergyDecrementService, eng::rx::IDisposable>().AsSingle();
    // FlyElementsService, CompleteOrderService, LocationSaveHandler, AllowToBuyBuildingsHandle,
    // AllowedToHasOrdersListProvider, ExpeditionSceneConfig, AssignColonistsOnExpeditionHandler,
    // ExpeditionRewardCalculator and ExpeditionService join with orders, saving and expeditions.
    container.Bind<LocationTimeService>().As<ILocationTimeService, ISimpleProvider<eng::DateTime>>().AsSingle();
    // The location interface context handler, PlanesController, the planes root, the camera
    // context switch controller, the location links provider, ResourceProcessorsProvider,
    // ManufactureWorkstationTransformProvider, MainScheduleService, DeltaBuildingLevelCalculator,
    // ActualFurnaceResourceCalculator, RewardGiveHandler, ProcessQueueElementsHandler,
    // NotifiedElementsQueue, OfflineRewardCalculateService, ShowOfflineRewardsHandler and
    // GivePowerByOrderHandler join with the location, HUD and notification subsystems.
    _giver = container.Instantiate<ResourcesGiver>();
    _giver->Register();
    container.BindInstance(*this).As<eng::rx::IDisposable>();
}

void LocationInstaller::Dispose() {
    if (_giver) _giver->Unregister();
}

} // namespace game
