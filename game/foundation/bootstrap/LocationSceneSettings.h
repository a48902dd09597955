#pragma once
// Designer data: which scene each location key loads, and the location of a first launch.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

class LocationSceneSettings {
public:
    struct Data {
        std::string locationKey;
        std::string sceneName;
    };

    static constexpr const char* Address = "common/LocationSceneSettings";

    // The first entry for the key (ordinal comparison), or null.
    [[nodiscard]] const Data* GetDataByKey(std::string_view key) const {
        for (const Data& d : locationAssociation)
            if (d.locationKey == key) return &d;
        return nullptr;
    }
    [[nodiscard]] const std::string& DefaultLocation() const { return defaultLocation; }

    std::vector<Data> locationAssociation;
    std::string defaultLocation;
};

} // namespace game

template <> struct eng::json::Codec<game::LocationSceneSettings::Data> {
    static constexpr auto Fields =
        std::make_tuple(Field("locationKey", &game::LocationSceneSettings::Data::locationKey),
                        Field("sceneName", &game::LocationSceneSettings::Data::sceneName));
};

template <> struct eng::json::Codec<game::LocationSceneSettings> {
    static constexpr auto Fields =
        std::make_tuple(Field("locationAssociation", &game::LocationSceneSettings::locationAssociation),
                        Field("defaultLocation", &game::LocationSceneSettings::defaultLocation));
};
