// The settlement's part of the location's services, beside LocationInstaller.cpp so that neither file
// compiles every service of the location.
#include "game/scenes/installers/LocationInstaller.h"

#include "engine/core/Clock.h"
#include "engine/di/Container.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/location/buildings/ActualFurnaceResourceCalculator.h"
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"
#include "game/location/buildings/GivePowerByOrderHandler.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/buildings/TemperatureService.h"
#include "game/location/offline/OfflineRewardCalculateService.h"
#include "game/location/offline/ShowOfflineRewardsHandler.h"
#include "game/location/schedule/MainScheduleService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/indicators/rewards/ManufactureResourceRateProvider.h"
#include "game/ui/indicators/rewards/NotifiedElementsQueue.h"
#include "game/ui/indicators/rewards/ProcessQueueElementsHandler.h"
#include "game/ui/indicators/rewards/RewardGiveHandler.h"
#include "game/ui/indicators/world/ResourceProcessorsProvider.h"

namespace game {

// Static, so it works from its two parameters alone and reads none of the installer's scene
// fields. Each service is a single instance shared by every interface in its As list, and
// consumers ask for the interface, not the class.
void LocationInstaller::InstallSettlementBindings(eng::di::Container& container,
                                                  const std::shared_ptr<const eng::Clock>& clock) {
    // IDisposable stands beside the service's own interface so that the context's teardown can
    // find it. Dropping it from the list would hide the service from whoever collects disposables.
    container.Bind<MainScheduleService>().As<IMainScheduleService, eng::rx::IDisposable>().AsSingle();
    // The location's temperature in whole degrees; the linking attaches it to the location entity.
    container.Bind<TemperatureService>().As<ITemperatureService, ITemperatureProvider>().AsSingle();
    container.Bind<ManufactureWorkstationTransformProvider>()
        .As<IManufactureWorkstationTransformProvider>()
        .AsSingle();
    container.Bind<DeltaBuildingLevelCalculator>().As<IDeltaBuildingLevelCalculator>().AsSingle();
    container.Bind<ActualFurnaceResourceCalculator>().As<IActualFurnaceResourceCalculator>().AsSingle();
    // One object in three roles: the provider that others query, a start-up step and a clean-up
    // step. AsSingle makes all three reach the same instance.
    container.Bind<ResourceProcessorsProvider>()
        .As<IResourceProcessorsProvider, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle();
    // Only lifecycle interfaces are listed, so no other service can ask for this handler by what
    // it does. NonLazy has it created without waiting for such a request.
    container.Bind<GivePowerByOrderHandler>()
        .As<eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy();
    // The clock is passed by hand, and ShowOfflineRewardsHandler below gets the same object, so
    // both work from one source of time.
    container.Bind<OfflineRewardCalculateService>()
        .As<IOfflineRewardCalculateService, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy()
        .WithArguments(clock);
    // The container goes in by address, which carries no ownership: it must stay alive and in
    // place for as long as the handler may use the pointer. RewardGiveHandler and
    // ProcessQueueElementsHandler receive the same pointer.
    container.Bind<ShowOfflineRewardsHandler>()
        .As<eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy()
        .WithArguments(&container, clock);
    container.Bind<ManufactureResourceRateProvider>().As<IResourceRateProvider>().AsSingle();
    container.Bind<RewardGiveHandler>()
        .As<IRewardGiveHandler, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy()
        .WithArguments(&container);
    container.Bind<ProcessQueueElementsHandler>()
        .As<eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(&container);
    // The queue has no start-up or clean-up interface; NonLazy alone has it built before a
    // consumer first asks.
    container.Bind<NotifiedElementsQueue>().As<INotifiedElementsQueue>().AsSingle().NonLazy();
}

} // namespace game
