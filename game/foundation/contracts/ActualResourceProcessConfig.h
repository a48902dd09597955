#pragma once
// A production recipe: one cycle takes processTime seconds, draws the needed resources and puts
// the output into its buffers. Amounts are per cycle.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

struct ResourceUsageInfo {
    std::string ResourceKey;
    double ResourcesCount = 0;
};

struct ResourceInInfo : ResourceUsageInfo {
    // When set, the input is taken from SpecificResourceBufferKey only, else from every buffer
    // holding the resource.
    bool SpecificResourceSource = false;
    std::string SpecificResourceBufferKey;
};

struct ResourceOutInfo : ResourceUsageInfo {
    // The buffer that receives the output.
    std::string BufferKey;
};

struct ActualResourceProcessConfig {
    float processTime = 0;
    std::vector<ResourceInInfo> neededResource;
    std::vector<ResourceOutInfo> outResource;
};

} // namespace game

template <> struct eng::json::Codec<game::ResourceInInfo> {
    using T = game::ResourceInInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("ResourceKey", &T::ResourceKey), Field("ResourcesCount", &T::ResourcesCount),
                        Field("SpecificResourceSource", &T::SpecificResourceSource),
                        Field("SpecificResourceBufferKey", &T::SpecificResourceBufferKey));
};

template <> struct eng::json::Codec<game::ResourceOutInfo> {
    using T = game::ResourceOutInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("ResourceKey", &T::ResourceKey), Field("ResourcesCount", &T::ResourcesCount),
                        Field("BufferKey", &T::BufferKey));
};

template <> struct eng::json::Codec<game::ActualResourceProcessConfig> {
    using T = game::ActualResourceProcessConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("processTime", &T::processTime), Field("neededResource", &T::neededResource),
                        Field("outResource", &T::outResource));
};
