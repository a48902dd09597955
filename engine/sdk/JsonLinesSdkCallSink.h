#pragma once
// Appends each SDK call as one line of JSON to a file:
//
//   {"network":"product-analytics","call":"LogEvent","name":"application_launch","params":{}}
//
// The file is opened for appending when the sink is made and each line is flushed as it is
// written, so a session that ends abruptly keeps what it sent. A file that cannot be opened (or
// a write that fails) is one error line naming the file; the sink then drops further calls.
#include <filesystem>
#include <fstream>

#include "engine/sdk/SdkCallSink.h"

namespace eng::sdk {

class JsonLinesSdkCallSink final : public ISdkCallSink {
public:
    explicit JsonLinesSdkCallSink(std::filesystem::path path);

    void Write(const SdkCall& call) override;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] bool IsOpen() const { return _out.is_open() && !_failed; }

    // The line written for a call (without the line break).
    [[nodiscard]] static std::string ToLine(const SdkCall& call);

    // The file name the game uses in its data dir.
    static constexpr const char* FileName = "analytics.jsonl";

private:
    std::filesystem::path _path;
    std::ofstream _out;
    bool _failed = false;
};

} // namespace eng::sdk
