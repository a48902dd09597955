#pragma once
// Where the stand-in SDKs write the calls the game makes of them.
//
// One SdkCall per call: the SDK's network label, the call's name, the event or property name it is
// about (empty when none) and its parameters. Tests read the calls back from a MemorySdkCallSink;
// the game appends them to a JSON-lines file (JsonLinesSdkCallSink) so that a player's session can
// be read back with standard tools. Secrets that a call carries (API keys) are never written: the
// stand-ins record only whether one was given.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/Value.h"

namespace eng::sdk {

struct SdkCall {
    std::string network;
    std::string call;
    std::string name;
    ValueMap params;
};

class ISdkCallSink {
public:
    virtual ~ISdkCallSink() = default;
    virtual void Write(const SdkCall& call) = 0;
};

// Keeps every call in memory, in order.
class MemorySdkCallSink final : public ISdkCallSink {
public:
    void Write(const SdkCall& call) override { _calls.push_back(call); }

    [[nodiscard]] const std::vector<SdkCall>& Calls() const { return _calls; }
    // The calls of one network, in order.
    [[nodiscard]] std::vector<SdkCall> Calls(std::string_view network) const;
    // "call name" of each call of the network (just "call" when the name is empty): a compact
    // form for comparing sequences in tests.
    [[nodiscard]] std::vector<std::string> Trace(std::string_view network) const;
    void Clear() { _calls.clear(); }

private:
    std::vector<SdkCall> _calls;
};

// Drops every call.
class NullSdkCallSink final : public ISdkCallSink {
public:
    void Write(const SdkCall&) override {}
};

} // namespace eng::sdk
