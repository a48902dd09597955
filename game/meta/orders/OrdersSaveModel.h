#pragma once
// The saved completions of a location's orders: {"CompletedOrders": [task ids in completion order]}.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

struct OrdersSaveModel {
    std::vector<std::string> CompletedOrders;
};

struct OrdersSaveModelExtensions {
    [[nodiscard]] static bool Contains(const OrdersSaveModel& model, const std::string& id) {
        return std::find(model.CompletedOrders.begin(), model.CompletedOrders.end(), id) !=
               model.CompletedOrders.end();
    }
};

} // namespace game

template <> struct eng::json::Codec<game::OrdersSaveModel> {
    static constexpr auto Fields =
        std::make_tuple(Field("CompletedOrders", &game::OrdersSaveModel::CompletedOrders));
};
