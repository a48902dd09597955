/*
 * Registers a location's order services in the container: the board synchronisation, the two task
 * services and the instruction wrapper. The LocationConfig has to be bound before the call, since
 * its location id is handed to both services. OrderService and DailyTasksService share the
 * ISyncableOrderSerivce and IOrdersSyncable contracts, so neither contract stands for one service
 * alone.
 */
#include "game/meta/installers/OrdersInstaller.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/daily/DailyTasksService.h"
#include "game/meta/orders/OrderService.h"
#include "game/meta/sync/OrderInstructionWrapper.h"
#include "game/meta/sync/OrdersSyncController.h"

namespace game {

void OrdersInstaller::InstallBindings(eng::di::Container& container) {
    const auto location = container.Resolve<const LocationConfig>();
    // Checked before the first Bind, so a missing configuration leaves none of the four bindings
    // rather than a part of them.
    if (!location) {
        eng::Log::Error(
            "OrdersInstaller: the location's configuration did not load; the orders are not installed");
        return;
    }
    container.Bind<OrdersSyncController>().As<IOrdersSyncController, eng::rx::IDisposable>().AsSingle();
    container.Bind<OrderService>()
        .As<IOrderService, ISyncableOrderSerivce, IOrdersSyncable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(OrdersLocationId{location->LocationId()});
    // The daily period runs on the device's local clock (the App's, which tests replace).
    std::shared_ptr<const eng::Clock> clock =
        eng::App::HasCurrent() ? std::shared_ptr<const eng::Clock>(eng::App::Current().ClockPtr())
                               : std::make_shared<eng::SystemClock>();
    // clock is moved in here and must not be used further down.
    container.Bind<DailyTasksService>()
        .As<IDailyTasksService, ISyncableOrderSerivce, IOrdersSyncable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(OrdersLocationId{location->LocationId()}, std::move(clock));
    container.Bind<OrderInstructionWrapper>()
        .As<IInstructionWrapper, eng::di::IInitializable>()
        .AsSingle()
        .NonLazy();
}

} // namespace game
