#pragma once
// Turns one configured task entry into the configured order record.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/tasks/TaskConfigAssets.h"

namespace game {

struct TaskHelper {
    // What an entry's TaskModel text reads into.
    struct OrderConvertingModel {
        std::string BuildingId;
        std::string CustomBuildingView;
        std::vector<OrderItemSerializable> Items;
    };

    // Id and description from the entry, the body from its TaskModel text, the rewards from its
    // Rewards text (none when that text is empty). A text that cannot be read is a fault of the
    // configuration: one error line naming the task, and no order.
    [[nodiscard]] static std::optional<OrderModelSerializable>
    ConvertToOrder(const TaskModelScriptable& entry);
    // The rewards of the JSON text; none for an empty text or (after an error line naming the task)
    // one that cannot be read.
    [[nodiscard]] static std::optional<std::vector<RewardSerializable>>
    ConvertRewardsToSerializable(const std::string& json, const std::string& taskId = {});
};

} // namespace game

template <> struct eng::json::Codec<game::TaskHelper::OrderConvertingModel> {
    using T = game::TaskHelper::OrderConvertingModel;
    static constexpr auto Fields =
        std::make_tuple(Field("BuildingId", &T::BuildingId),
                        Field("CustomBuildingView", &T::CustomBuildingView), Field("Items", &T::Items));
};
