/*
 * Formats SDK calls as JSON and appends them to a file. The constructor opens the file, Write
 * passes each call through ToLine, and both share one failure flag: once a failed open or write
 * sets it, nothing clears it and later writes return at once.
 */
#include "engine/sdk/JsonLinesSdkCallSink.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/sdk/ValueJson.h"

namespace eng::sdk {

JsonLinesSdkCallSink::JsonLinesSdkCallSink(std::filesystem::path path) : _path(std::move(path)) {
    _out.open(_path, std::ios::out | std::ios::app);
    if (!_out.is_open()) {
        Log::Error("Analytics log {0} cannot be opened for writing; SDK calls are not recorded",
                   _path.string());
        _failed = true;
    }
}

std::string JsonLinesSdkCallSink::ToLine(const SdkCall& call) {
    json::Json line = json::Json::object();
    line["network"] = call.network;
    line["call"] = call.call;
    line["name"] = call.name;
    line["params"] = ToJson(call.params);
    // A text that is not UTF-8 is written with replacement characters rather than lost.
    return line.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

void JsonLinesSdkCallSink::Write(const SdkCall& call) {
    if (_failed) return;
    _out << ToLine(call) << '\n';
    _out.flush();
    // Tested after the flush, since a buffered line may meet its disk error only there.
    if (!_out) {
        Log::Error("Analytics log {0}: a write failed; SDK calls are no longer recorded", _path.string());
        _failed = true;
    }
}

} // namespace eng::sdk
