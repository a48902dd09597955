#pragma once
// Developer checks of the order configurations (group QX.Scene.Tests): OrdersTestHandler checks
// one location's order list against the merge element list and writes what it finds to the error
// log, between a start and a finish line; a broken entry is reported and the rest still checked.
// AllOrderTestsRunner runs its handlers in list order; the debug console's "Tests" / "Check orders"
// runs it, and "Tests" / "Log tasks" switches the loggers of the active tasks on and off (debug
// builds). Nothing in the game's flow calls them.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/json/Codec.h"
#include "engine/scene/Component.h"
#include "game/board/model/MergeElementsList.h"
#include "game/meta/tasks/TaskConfigAssets.h"

namespace game {

class OrdersTestHandler final : public eng::Component {
public:
    struct OrderItemSerializable {
        std::string ElementId;
    };
    struct OrderConvertingModel {
        std::string BuildingId;
        std::string CustomBuildingView;
        std::vector<OrderItemSerializable> Items;
    };

    void ValidateElements();

    // Set on the scene object.
    std::shared_ptr<const TaskScriptable> source;
    std::shared_ptr<const MergeElementsList> mergeElementsList;
};

class AllOrderTestsRunner final : public eng::Component {
public:
    static constexpr const char* Category = "Tests";

    void RunTest();

    // Set on the scene object.
    std::vector<OrdersTestHandler*> handlers;
    eng::GameObject* taskLoggers = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override { _registration.Disconnect(); }

private:
    eng::Connection _registration;
};

} // namespace game

template <> struct eng::json::Codec<game::OrdersTestHandler::OrderItemSerializable> {
    static constexpr auto Fields =
        std::make_tuple(Field("ElementId", &game::OrdersTestHandler::OrderItemSerializable::ElementId));
};
template <> struct eng::json::Codec<game::OrdersTestHandler::OrderConvertingModel> {
    using T = game::OrdersTestHandler::OrderConvertingModel;
    static constexpr auto Fields =
        std::make_tuple(Field("BuildingId", &T::BuildingId),
                        Field("CustomBuildingView", &T::CustomBuildingView), Field("Items", &T::Items));
};
