#pragma once
// Captures every log line for the life of the object and keeps stderr quiet below errors.
#include <memory>

#include "engine/core/Log.h"

namespace eng::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] MemorySink& sink() { return *_sink; }
    [[nodiscard]] size_t Errors() const {
        return _sink->Count(LogLevel::Error) + _sink->Count(LogLevel::Exception);
    }
    [[nodiscard]] size_t Warnings() const { return _sink->Count(LogLevel::Warning); }
    [[nodiscard]] bool Has(LogLevel level, std::string_view fragment) const {
        return _sink->Contains(level, fragment);
    }

private:
    std::shared_ptr<MemorySink> _sink = std::make_shared<MemorySink>();
};

} // namespace eng::test
