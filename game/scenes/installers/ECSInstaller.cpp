/*
 * Binds the services the settlement's ECS runs on, each as a single instance behind its
 * interfaces, after connecting the UI input bus.
 */
#include "game/scenes/installers/ECSInstaller.h"

#include "engine/di/Container.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/systems/buildings/FurnaceModeProvider.h"
#include "game/ecs/systems/manufactureview/ReadyToProcessManufactures.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/time/DeltaTimeProvider.h"

namespace game {

void ECSInstaller::InstallBindings(eng::di::Container& container) {
    // The event buses provider must be bound before this installer runs, because it is resolved
    // here at once, unlike the bindings below, which only describe what to make.
    UiInputBus::Initialize(*container.Resolve<IEventBusesProvider>());
    container.Bind<DeltaTimeProvider>().As<IDeltaTimeProvider, IDeterminatedDeltaTimeProvider>().AsSingle();
    container.Bind<FurnaceModeProvider>().As<IFurnaceModeProvider>().AsSingle();
    container.Bind<ReadyToProcessManufactures>().As<IReadyToProcessManufactures>().AsSingle();
    // The context receives the container itself as an argument, so it can look up further services
    // there.
    container.Bind<EcsContext>()
        .As<IEcsContext, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(&container);
}

} // namespace game
