#include "game/meta/installers/OrdersInstaller.h"

#include "engine/core/Log.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/orders/OrderService.h"
#include "game/meta/sync/OrderInstructionWrapper.h"
#include "game/meta/sync/OrdersSyncController.h"

namespace game {

void OrdersInstaller::InstallBindings(eng::di::Container& container) {
    const auto location = container.Resolve<const LocationConfig>();
    if (!location) {
        eng::Log::Error("OrdersInstaller: the location's configuration did not load; the orders are not installed");
        return;
    }
    container.Bind<OrdersSyncController>().As<IOrdersSyncController, eng::rx::IDisposable>().AsSingle();
    container.Bind<OrderService>()
        .As<IOrderService, ISyncableOrderSerivce, IOrdersSyncable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(OrdersLocationId{location->LocationId()});
    // DailyTasksService joins here with the daily tasks.
    container.Bind<OrderInstructionWrapper>().As<IInstructionWrapper, eng::di::IInitializable>().AsSingle().NonLazy();
}

} // namespace game
