/*
 * Sends log lines to memory while a LogCapture lives, then installs a new stderr sink.
 */
#include "tests/support/LogCapture.h"

namespace eng::test {

LogCapture::LogCapture() {
    auto quiet = std::make_shared<StderrSink>();
    quiet->SetMinLevel(LogLevel::Exception);
    Log::SetSinks({quiet, _sink});
}

LogCapture::~LogCapture() { Log::SetSinks({std::make_shared<StderrSink>()}); }

} // namespace eng::test
