#pragma once
// The orders of a location over the real board services (tests/game/board's BoardWorld): one
// building "saws" with the board "A", its orders configured in code, the real synchronisation,
// order service and wrapper, and an allowance list the test fills by hand.
//
// Board "A" (designer): 0 a1, 1 a1, 2 a2, 3 b1, 4 a3 hidden, 5 a3 blocked.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/model/BoardElementsExtensions.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/daily/DailyTasksService.h"
#include "game/meta/orders/OrderService.h"
#include "game/meta/sync/OrderInstructionWrapper.h"
#include "game/meta/sync/OrdersSyncController.h"
#include "game/meta/tasks/TasksConfigProvider.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/game/meta/TaskTestData.h"

namespace game::test {

inline constexpr const char* Saws = "saws";
inline constexpr const char* BoardA = "A";
inline constexpr const char* OrdersKey = "Location_Orders_location-1";

// A board rule that fails every batch while fail is set.
class FailingWrapper final : public IInstructionWrapper {
public:
    Instructions ProcessNewInstructions(const std::vector<std::shared_ptr<BoardConfigSerializable>>&,
                                        std::vector<std::string>&) override {
        if (fail) throw std::runtime_error("the board failed");
        return {};
    }
    bool fail = true;
};

class FakeAllowance final : public IAllowedToHasOrdersListProvider {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& BuildingKeys() const override {
        return keys;
    }
    eng::rx::ReactiveCollection<std::string> keys;
};

class OrdersWorld {
public:
    // With daily tasks, the daily-task service joins the order service (and the wrapper sees both).
    explicit OrdersWorld(std::vector<TaskModelScriptable> tasks, int count = 2,
                         std::optional<std::vector<TaskModelScriptable>> dailyTasks = std::nullopt) {
        board.AddBoard(BoardA,
                       {MakeCell(0, board.a1), MakeCell(1, board.a1), MakeCell(2, board.a2),
                        MakeCell(3, board.b1), MakeCell(4, board.a3, Hidden()),
                        MakeCell(5, board.a3, Blocked())},
                       false);
        auto buildings = std::make_shared<BuildingsConfig>();
        BuildingsStateConfig saws;
        saws._id = Saws;
        saws._boardId = BoardA;
        saws.ordersCountForBuildingByDefault = count;
        buildings->_buildings.push_back(saws);
        auto location = std::make_shared<LocationConfig>();
        location->locationId = "location-1";
        location->locationState = AssetRef<BuildingsConfig>(buildings);
        config = location;
        TasksList assets{Orders("location-1", std::move(tasks))};
        withDaily = dailyTasks.has_value();
        if (withDaily) assets.push_back(Daily("location-1", std::move(*dailyTasks)));
        provider = std::make_shared<TasksConfigProvider>(std::move(assets));
    }
    ~OrdersWorld() { Stop(); }

    // The board services and the synchronisation, then the board made active (as the location start
    // does after the container is built), then the order service and its wrapper.
    void Start() {
        board.Start();
        sync = std::make_shared<OrdersSyncController>(board.dispatcher->Processor(), board.activeBoards,
                                                      board.boardService, board.dispatcher, board.chains,
                                                      board.dispatcher);
        board.activeBoards->AddKey(BoardA);
        StartOrders();
    }
    // A new order service over the same storage (a restart of the orders alone).
    void StartOrders() {
        wrapper.reset();
        if (orders) orders->Dispose();
        if (daily) daily->Dispose();
        orders = std::make_shared<OrderService>(provider, board.data, board.dispatcher,
                                                board.dispatcher->Processor(), sync, allowance, config,
                                                OrdersLocationId{"location-1"});
        std::vector<std::shared_ptr<ISyncableOrderSerivce>> services{orders};
        if (withDaily) {
            daily = std::make_shared<DailyTasksService>(
                provider, board.data, board.dispatcher, board.dispatcher->Processor(), sync,
                OrdersLocationId{"location-1"}, board.scene.t.app().ClockPtr());
            services.push_back(daily);
        }
        wrapper = std::make_shared<OrderInstructionWrapper>(board.dispatcher->Processor(), services,
                                                            board.dispatcher);
        wrapper->Initialize();
    }
    void Stop() {
        wrapper.reset();
        if (daily) daily->Dispose();
        daily.reset();
        if (orders) orders->Dispose();
        orders.reset();
        if (sync) sync->Dispose();
        sync.reset();
        board.Stop();
    }

    [[nodiscard]] std::vector<std::string> Active() const { return orders->GetActiveOrdersId().Items(); }
    [[nodiscard]] std::vector<bool> Done(const std::string& taskId) const {
        std::vector<bool> done;
        if (const auto order = orders->GetReadOnlyUIModelForTask(taskId))
            for (const auto& item : order->Items())
                done.push_back(item->IsDone().Value());
        return done;
    }
    // The orders the cell's element is marked for (none: no mark).
    [[nodiscard]] std::vector<std::string> Marks(int cell) const {
        const auto model = board.Board(BoardA);
        const auto element = model ? GetElement(*model, cell) : nullptr;
        const auto marks = element ? GetComponent<ReadyForOrderComponent>(*element) : nullptr;
        return marks ? marks->Orders : std::vector<std::string>();
    }
    // Completes and runs frames until the completion ends (at most 60).
    eng::async::Task<bool> Complete(const std::string& taskId) {
        auto task = orders->CompleteTask(taskId);
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i)
            board.scene.Frame();
        return task;
    }

    BoardWorld board;
    std::shared_ptr<const LocationConfig> config;
    std::shared_ptr<TasksConfigProvider> provider;
    std::shared_ptr<FakeAllowance> allowance = std::make_shared<FakeAllowance>();
    std::shared_ptr<OrdersSyncController> sync;
    std::shared_ptr<OrderService> orders;
    std::shared_ptr<OrderInstructionWrapper> wrapper;
    bool withDaily = false;
    std::shared_ptr<DailyTasksService> daily;
};

} // namespace game::test
