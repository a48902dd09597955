#pragma once
// The names under which the location world's entity indices are registered in their contexts (one
// name may be used in several contexts); read as Contexts::Key and the like.
#include <string_view>

namespace game {

struct ContextIndexNames {
    static constexpr std::string_view BoardKey = "BoardKey";
    static constexpr std::string_view BuildReference = "BuildReference";
    static constexpr std::string_view Id = "Id";
    static constexpr std::string_view Key = "Key";
    static constexpr std::string_view LinkedAgent = "LinkedAgent";
    static constexpr std::string_view LinkedBedKey = "LinkedBedKey";
    static constexpr std::string_view LinkedColonistId = "LinkedColonistId";
    static constexpr std::string_view LinkedResourceManufacturerKey = "LinkedResourceManufacturerKey";
    static constexpr std::string_view ManufacturerSource = "ManufacturerSource";
    static constexpr std::string_view RequestBuildingUpgrade = "RequestBuildingUpgrade";
    static constexpr std::string_view ResourceKey = "ResourceKey";
    static constexpr std::string_view ResourcesBufferKey = "ResourcesBufferKey";
    static constexpr std::string_view TargetBuildingKey = "TargetBuildingKey";
    static constexpr std::string_view TargetResourceBuffer = "TargetResourceBuffer";
};

} // namespace game
