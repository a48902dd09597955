#pragma once
// The location's resource buffers (one buffer entity each at start) and the warnings about
// buffers running out, and the counts put into buffers on a first visit.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

struct BufferResourceInfo {
    std::string key;         // the buffer's key
    std::string resourceKey; // the resource it holds
    bool hasMaxValue = false;
    double maxValue = 0;
    double tooMaxValue = 0;
    std::string titleKey;
};

// Warns about the buffer when its count plus its production rate times ceilSeconds is not above 0.
struct ExhaustingModel {
    std::string key;
    std::string resourceKey;
    float ceilSeconds = 0;
    std::string iconGUID;
    std::string text;
};

// Designer asset.
struct ResourcesBufferContainer {
    std::vector<BufferResourceInfo> items;
    std::vector<ExhaustingModel> exhausting;
};

struct BufferConfig {
    std::string bufferKey;
    float count = 0;
};

} // namespace game

template <> struct eng::json::Codec<game::BufferResourceInfo> {
    using T = game::BufferResourceInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("key", &T::key), Field("resourceKey", &T::resourceKey),
                        Field("hasMaxValue", &T::hasMaxValue), Field("maxValue", &T::maxValue),
                        Field("tooMaxValue", &T::tooMaxValue), Field("titleKey", &T::titleKey));
};

template <> struct eng::json::Codec<game::ExhaustingModel> {
    using T = game::ExhaustingModel;
    static constexpr auto Fields = std::make_tuple(
        Field("key", &T::key), Field("resourceKey", &T::resourceKey), Field("ceilSeconds", &T::ceilSeconds),
        Field("iconGUID", &T::iconGUID), Field("text", &T::text));
};

template <> struct eng::json::Codec<game::ResourcesBufferContainer> {
    using T = game::ResourcesBufferContainer;
    static constexpr auto Fields =
        std::make_tuple(Field("items", &T::items), Field("exhausting", &T::exhausting));
};

template <> struct eng::json::Codec<game::BufferConfig> {
    static constexpr auto Fields = std::make_tuple(Field("bufferKey", &game::BufferConfig::bufferKey),
                                                   Field("count", &game::BufferConfig::count));
};
