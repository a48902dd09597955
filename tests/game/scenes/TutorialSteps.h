#pragma once
// The "step" of every "tutorial" analytics event the game has sent, in order.
#include <string>
#include <vector>

#include "engine/sdk/SdkCallSink.h"
#include "engine/sdk/StandInSdks.h"

namespace game::test {

[[nodiscard]] inline std::vector<std::string> TutorialSteps(const eng::sdk::MemorySdkCallSink& sink) {
    std::vector<std::string> steps;
    for (const auto& call : sink.Calls(eng::sdk::StandInNetwork::ProductAnalytics)) {
        if (call.name != "tutorial") continue;
        if (const eng::sdk::Value* step = call.params.Find("step"))
            steps.push_back(eng::sdk::TextForm(*step));
    }
    return steps;
}

} // namespace game::test
