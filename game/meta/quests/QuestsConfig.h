#pragma once
// The designer asset of one location's quests, found by the label "tasks_config" beside the task
// assets (each provider takes only its own kind):
//
//   { "$asset": "QuestsConfig", "_location": "location-1",
//     "_quests": [ { "Id": "q1", "Description": "...", "OrderNumber": -1, "QuestType": "CreateBuilding",
//                    "TaskModel": "{\"BuildingId\": \"...\"}",
//                    "Rewards": "[{\"Name\": \"gr_wood\", \"Type\": \"resource\", \"ViewGUID\": \"\",
//                                  \"TotalCount\": \"50\"}]" } ] }
//
// TaskModel and Rewards are JSON texts (an empty text: none).
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"

namespace eng::json {
class Serializer;
}

namespace game {

struct QuestSerializableModel {
    std::string Id;
    std::string Description;
    int OrderNumber = -1;
    std::string QuestType;
    std::string TaskModel;
    std::string Rewards;
};

class QuestsConfig {
public:
    static constexpr std::string_view AssetName = "QuestsConfig";

    [[nodiscard]] const std::string& Location() const { return _location; }
    [[nodiscard]] const std::vector<QuestSerializableModel>& GetQuests() const { return _quests; }
    // Authoring.
    void Replace(std::vector<QuestSerializableModel> list) { _quests = std::move(list); }

    std::string _location;
    std::vector<QuestSerializableModel> _quests;
};

// An asset of the label read as quests: a QuestsConfig, or none for the label's task assets.
struct QuestsAsset {
    std::shared_ptr<const QuestsConfig> asset;
};

} // namespace game

template <> struct eng::json::Codec<game::QuestSerializableModel> {
    using T = game::QuestSerializableModel;
    static constexpr auto Fields = std::make_tuple(
        Field("Id", &T::Id), Field("Description", &T::Description), Field("OrderNumber", &T::OrderNumber),
        Field("QuestType", &T::QuestType), Field("TaskModel", &T::TaskModel), Field("Rewards", &T::Rewards));
};

template <> struct eng::json::Codec<game::QuestsConfig> {
    using T = game::QuestsConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("_location", &T::_location), Field("_quests", &T::_quests));
};

template <> struct eng::json::Codec<game::QuestsAsset> {
    static void Write(const game::QuestsAsset& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::QuestsAsset& value, const Serializer& serializer);
};
