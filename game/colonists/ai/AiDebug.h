#pragma once
// Information lines of the behaviour states.
#include <string_view>

#include "engine/core/Log.h"

namespace game {

struct AiDebug {
    static void Log(std::string_view message) { eng::Log::Info(message); }
};

} // namespace game
