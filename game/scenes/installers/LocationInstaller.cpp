/*
 * Fills the location's container with the services its interface, expeditions, time and saving
 * rely on. Scene objects such as cameras, controllers and providers come in through the
 * installer's fields and are bound only when set, while the services are described by type and
 * bound as single instances. One clock is chosen at the start and shared by everything here that
 * needs it. The resources giver comes last: it is made and registered during the installation, and
 * Dispose takes its registration back.
 */
#include "game/scenes/installers/LocationInstaller.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/ecs/systems/manufacture/CompleteManufactureEventHandler.h"
#include "game/ecs/systems/time/LocationTimeService.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/gui/cameras/ICameraProvider.h"
#include "game/location/camera/CameraContextSwitchController.h"
#include "game/location/expeditions/AssignColonistsOnExpeditionHandler.h"
#include "game/location/expeditions/ExpeditionRewardCalculator.h"
#include "game/location/expeditions/ExpeditionService.h"
#include "game/location/interface/LocationInterfaceContextHandler.h"
#include "game/location/linking/LocationLinksProvider.h"
#include "game/meta/allowance/AllowedToHasOrdersListProvider.h"
#include "game/scenes/installers/ResourcesGiver.h"
#include "game/ui/indicators/building/AllowToBuyBuildingsHandle.h"
#include "game/ui/indicators/fly/FlyElementsService.h"
#include "game/ui/planes/PanelBases.h"
#include "game/ui/planes/PlanesController.h"

namespace game {

void LocationInstaller::InstallBindings(eng::di::Container& container) {
    // Uses the running application's clock, or the system's when there is no current application.
    // The same pointer goes to the container, the expedition service and the settlement bindings,
    // so they all read one time.
    const std::shared_ptr<const eng::Clock> clock =
        eng::App::HasCurrent() ? std::shared_ptr<const eng::Clock>(eng::App::Current().ClockPtr())
                               : std::make_shared<eng::SystemClock>();
    // The wall clock for what the location's interface shows of it (the time away).
    container.BindInstance(clock);
    // The interface camera of the GUI manager and the camera that draws the settlement.
    if (auto ui = container.TryResolve<IUiCameraProvider>(); ui && ui->Camera())
        container.BindInstance(*ui->Camera()).WithId(LocationCameraType::UI);
    // The ids keep the interface and world cameras apart. If a camera is absent, its id is simply
    // left unbound here, so a service that needs it has to allow for that.
    if (worldCamera) container.BindInstance(*worldCamera).WithId(LocationCameraType::World);
    container.Bind<CompleteManufactureEventHandler>().As<ICompleteManufactureEventHandler>().AsSingle();
    container.Bind<EnergyProvider>()
        .As<IEnergyProvider, IEnergyDecrementService, eng::rx::IDisposable>()
        .AsSingle();
    container.Bind<FlyElementsService>().As<IFlyService>().AsSingle();
    // CompleteOrderService joins with the orders.
    container.Bind<LocationSaveHandler>().As<ILocationSaveHandler>().AsSingle();
    container.Bind<AllowToBuyBuildingsHandle>().As<IAllowToBuyBuildingsHandle>().AsSingle();
    container.Bind<AllowedToHasOrdersListProvider>()
        .As<IAllowedToHasOrdersListProvider, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle();
    // The expedition: its roster settings and offer from the location's expedition configuration
    // (none configured: nobody goes and nothing is offered).
    const auto expeditions =
        expeditionConfig ? expeditionConfig : std::make_shared<const ExpeditionLocationConfig>();
    // This pointer addresses the scene part inside the expedition configuration but shares
    // ownership of the whole, so nothing is copied and the configuration stays alive as long as
    // anyone holds the part.
    container.BindInstance(std::shared_ptr<const ExpeditionSceneConfig>(expeditions, &expeditions->scene));
    container.Bind<AssignColonistsOnExpeditionHandler>()
        .As<IAssignColonistsOnExpeditionService, IExpeditionInfoProvider, eng::di::IInitializable,
            eng::rx::IDisposable>()
        .AsSingle();
    // Gets the whole configuration, the same object whose scene part is bound above. It is not
    // null even when none was configured, because a default one takes its place.
    container.Bind<ExpeditionRewardCalculator>().As<IExpeditionRewardCalculator>().AsSingle().WithArguments(
        expeditions);
    container.Bind<ExpeditionService>()
        .As<IExpeditionService, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(clock);
    container.Bind<LocationTimeService>()
        .As<ILocationTimeService, ISimpleProvider<eng::DateTime>>()
        .AsSingle();
    // Bound as a reference to an existing object, not made by the container, so the controller
    // must outlive the container's use of it. The same holds for the other scene objects below.
    if (cameraContextSwitchController)
        container.BindInstance(*cameraContextSwitchController).As<ICameraContextSwitchController>();
    if (locationInterfaceContextHandler)
        container.BindInstance(*locationInterfaceContextHandler).As<ILocationInterfaceContextHandler>();
    container.Bind<PlanesController>().As<IPlanesController>().AsSingle();
    if (planesRootProvider) container.BindInstance(*planesRootProvider).As<IPlanesRootProvider>();
    if (locationLinksProvider) container.BindInstance(*locationLinksProvider).As<ILocationLinksProvider>();
    InstallSettlementBindings(container, clock);
    // Made at once rather than bound, and only after the bindings above, so that what it asks of
    // the container can be found there. The installer holds it because Dispose needs the same
    // object to unregister.
    _giver = container.Instantiate<ResourcesGiver>();
    _giver->Register();
    // Puts the installer among the container's disposables, which is how Dispose is reached when
    // those are disposed of.
    container.BindInstance(*this).As<eng::rx::IDisposable>();
}

// The check covers a Dispose that comes before InstallBindings has made the giver; there is then
// nothing to unregister.
void LocationInstaller::Dispose() {
    if (_giver) _giver->Unregister();
}

} // namespace game
