#pragma once
// The daily tasks completed in the current period and when the period began:
// {"LastSyncDate": local date-time, "CompletedOrders": [task ids in completion order]}.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Codec.h"
#include "engine/json/DateTimeCodec.h"

namespace game {

struct DailyTasksSaveModel {
    eng::DateTime LastSyncDate;
    std::vector<std::string> CompletedOrders;
};

struct DailyTasksSaveModelExtensions {
    [[nodiscard]] static bool Contains(const DailyTasksSaveModel& model, const std::string& id) {
        return std::find(model.CompletedOrders.begin(), model.CompletedOrders.end(), id) !=
               model.CompletedOrders.end();
    }
};

} // namespace game

template <> struct eng::json::Codec<game::DailyTasksSaveModel> {
    using T = game::DailyTasksSaveModel;
    static constexpr auto Fields = std::make_tuple(Field("LastSyncDate", &T::LastSyncDate),
                                                   Field("CompletedOrders", &T::CompletedOrders));
};
