#pragma once
// What every fuzz program shares: the engine's log kept quiet (error lines about bad input are the
// expected outcome, and writing them would slow each run down), and the input as text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"

namespace game::fuzz {

class NullSink final : public eng::ILogSink {
public:
    void Write(eng::LogLevel, std::string_view) override {}
};

inline void QuietLog() {
    static const bool once = [] {
        eng::Log::SetSinks({std::make_shared<NullSink>()});
        return true;
    }();
    (void)once;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace game::fuzz
