/*
 * Filters the calls kept in memory by exact network label, in the order they came; both methods
 * return copies, which a later Clear leaves intact.
 */
#include "engine/sdk/SdkCallSink.h"

namespace eng::sdk {

std::vector<SdkCall> MemorySdkCallSink::Calls(std::string_view network) const {
    std::vector<SdkCall> out;
    for (const SdkCall& call : _calls)
        if (call.network == network) out.push_back(call);
    return out;
}

std::vector<std::string> MemorySdkCallSink::Trace(std::string_view network) const {
    std::vector<std::string> out;
    for (const SdkCall& call : _calls) {
        if (call.network != network) continue;
        // LogEvent with the name "start" gives "LogEvent start".
        out.push_back(call.name.empty() ? call.call : call.call + " " + call.name);
    }
    return out;
}

} // namespace eng::sdk
