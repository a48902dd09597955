#pragma once
// The saved texts of a location's settlement, one record per entity kind. Fields are written under
// these names in this order; a list absent from a text reads as empty. The text of the location
// entity itself is a bare JSON array of SerializedEcsComponent.
//
//   "__location__buffer__"      BufferProgress
//   "__location__building__"    LocationProgress
//   "__location__manufacture__" ManufacturesData
//   "__location__colonists__"   ColonistsProgress
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/ecs/save/SerializedEcsComponent.h"

namespace game {

// A resource buffer, by its key.
struct BufferInfo {
    std::string bufferKey;
    std::vector<SerializedEcsComponent> bufferComponents;
};

struct BufferProgress {
    std::vector<BufferInfo> bufferInfos;
};

// A building, by its key; isOpened is its Visible flag when saved.
struct BuildingInfo {
    std::string buildingKey;
    bool isOpened = false;
    std::vector<SerializedEcsComponent> buildingProcess;
};

struct LocationProgress {
    // Always written empty; ignored when read.
    std::vector<SerializedEcsComponent> locationConfig;
    std::vector<BuildingInfo> buildingInfos;
};

// A manufacturer, by its key: one entry per processor when all of them were running (else none),
// and the progress of its first processor, 0 to 1.
struct ProcessManufactureProgress {
    std::string manufactureKey;
    std::vector<std::vector<SerializedEcsComponent>> processors;
    float process = 0;
};

struct ManufacturesData {
    std::vector<ProcessManufactureProgress> progress;
};

// A colonist, by its key, with the components of its own entity, its navigation agent's and its
// stats entity's.
struct ColonistInfo {
    std::string colonistKey;
    std::vector<SerializedEcsComponent> colonistComponents;
    std::vector<SerializedEcsComponent> agentComponents;
    std::vector<SerializedEcsComponent> statsComponents;
};

struct ColonistsProgress {
    std::vector<ColonistInfo> colonists;
};

} // namespace game

template <> struct eng::json::Codec<game::BufferInfo> {
    using T = game::BufferInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("bufferKey", &T::bufferKey), Field("bufferComponents", &T::bufferComponents));
};
template <> struct eng::json::Codec<game::BufferProgress> {
    static constexpr auto Fields = std::make_tuple(Field("bufferInfos", &game::BufferProgress::bufferInfos));
};
template <> struct eng::json::Codec<game::BuildingInfo> {
    using T = game::BuildingInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("buildingKey", &T::buildingKey), Field("isOpened", &T::isOpened),
                        Field("buildingProcess", &T::buildingProcess));
};
template <> struct eng::json::Codec<game::LocationProgress> {
    using T = game::LocationProgress;
    static constexpr auto Fields = std::make_tuple(Field("locationConfig", &T::locationConfig),
                                                   Field("buildingInfos", &T::buildingInfos));
};
template <> struct eng::json::Codec<game::ProcessManufactureProgress> {
    using T = game::ProcessManufactureProgress;
    static constexpr auto Fields =
        std::make_tuple(Field("manufactureKey", &T::manufactureKey), Field("processors", &T::processors),
                        Field("process", &T::process));
};
template <> struct eng::json::Codec<game::ManufacturesData> {
    static constexpr auto Fields = std::make_tuple(Field("progress", &game::ManufacturesData::progress));
};
template <> struct eng::json::Codec<game::ColonistInfo> {
    using T = game::ColonistInfo;
    static constexpr auto Fields = std::make_tuple(
        Field("colonistKey", &T::colonistKey), Field("colonistComponents", &T::colonistComponents),
        Field("agentComponents", &T::agentComponents), Field("statsComponents", &T::statsComponents));
};
template <> struct eng::json::Codec<game::ColonistsProgress> {
    static constexpr auto Fields = std::make_tuple(Field("colonists", &game::ColonistsProgress::colonists));
};
