#include "game/meta/installers/TaskInstaller.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/flight/CompleteOrderService.h"
#include "game/meta/installers/OrdersInstaller.h"
#include "game/meta/tasks/TaskService.h"
#include "game/meta/tasks/TasksConfigProvider.h"

namespace game {

void TaskInstaller::InstallBindings(eng::di::Container& container) {
    container.Bind<ActiveBuildingsGUIDProvider>().As<IActiveBuildingsGUIDProvider>().AsSingle();
    const auto assets = container.TryResolve<eng::assets::AssetDatabase>();
    container.Bind<TasksConfigProvider>()
        .As<ITaskConfigProvider, ITaskTypeProvider>()
        .AsSingle()
        .WithArguments(assets ? TasksConfigProvider::Load(*assets) : TasksList());
    OrdersInstaller().InstallBindings(container);
    const auto location = container.Resolve<const LocationConfig>();
    if (!location) return; // OrdersInstaller has written the error line
    container.Bind<TaskService>().As<ITaskService>().AsSingle().WithArguments(
        TaskServiceLocationId{location->LocationId()});
    // The order card's flight, over the designer's flights (the defaults when the file is missing),
    // drawing from the scene's random service (the location's, split from the run's seeded generator).
    const auto flights =
        assets ? assets->Load<CompleteOrderFlightsConfig>(CompleteOrderFlightsConfig::Address) : nullptr;
    container.Bind<CompleteOrderService>().As<ICompleteOrderService>().AsSingle().WithArguments(
        flights ? flights->flights : std::vector<FlyElementDynamicConfig>());
}

} // namespace game
