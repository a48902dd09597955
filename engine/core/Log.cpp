/*
 * Sends log lines to a shared list of sinks and provides two kinds, one for stderr and one in
 * memory. The Exception overloads build a line and end in Write, which caps its length and passes
 * it to the sinks. The registry mutex guards only the list, so a sink needs its own protection
 * against concurrent calls.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <unistd.h>

namespace eng {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> list{std::make_shared<StderrSink>()};
};

// Built on first use, so logging works even while other static objects are still being
// constructed.
Sinks& Registry() {
    static Sinks sinks;
    return sinks;
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    // Sinks run from a copy, outside the lock, so one may log or change the list without deadlock.
    // The shared pointers keep a sink alive if it is removed meanwhile; it can still get this
    // line.
    std::vector<std::shared_ptr<ILogSink>> snapshot;
    {
        std::lock_guard lock(Registry().mutex);
        snapshot = Registry().list;
    }
    // A line that echoes outside text (a stored value, a content file) stays a line.
    const std::string capped = text.size() > MaxLineLength ? Excerpt(text, MaxLineLength) : std::string();
    // Excerpt's suffix makes capped non-empty for overlong text, so empty means the original is
    // used uncopied.
    const std::string_view line = capped.empty() ? text : std::string_view(capped);
    for (const auto& sink : snapshot)
        sink->Write(level, line);
}

void Log::Exception(const std::exception& e, std::string_view context) {
    std::string text(context);
    if (!text.empty()) text += ": ";
    text += e.what();
    Write(LogLevel::Exception, text);
}

void Log::Exception(const std::exception_ptr& e, std::string_view context) {
    try {
        // An exception_ptr can only be inspected by rethrowing it. A null one writes nothing.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex, context);
    } catch (...) {
        std::string text(context);
        if (!text.empty()) text += ": ";
        Write(LogLevel::Exception, text + "unknown exception");
    }
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(Registry().mutex);
    Registry().list.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(Registry().mutex);
    auto& list = Registry().list;
    // Matches by pointer and removes every entry for that sink; an unknown one changes nothing.
    list.erase(std::remove(list.begin(), list.end(), sink), list.end());
}

void Log::SetSinks(std::vector<std::shared_ptr<ILogSink>> sinks) {
    std::lock_guard lock(Registry().mutex);
    Registry().list = std::move(sinks);
}

StderrSink::StderrSink() = default;

void StderrSink::Write(LogLevel level, std::string_view text) {
    // Relies on the enumerators being declared in rising severity.
    if (level < _minLevel) return;
    // Checked once, at the first line printed, so that colour codes stay out of redirected output.
    static const bool colour = isatty(fileno(stderr)) != 0;
    const char* tint = "";
    switch (level) {
    case LogLevel::Info:
        tint = "";
        break;
    case LogLevel::Warning:
        tint = "\033[33m";
        break;
    case LogLevel::Error:
    case LogLevel::Exception:
        tint = "\033[31m";
        break;
    }
    // The views need not end in a null character, so their lengths are passed.
    std::fprintf(stderr, "%s[%.*s] %.*s%s\n", colour ? tint : "", static_cast<int>(ToString(level).size()),
                 ToString(level).data(), static_cast<int>(text.size()), text.data(),
                 colour && *tint ? "\033[0m" : "");
}

void MemorySink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    _lines.push_back({level, std::string(text)});
}

std::vector<MemorySink::Line> MemorySink::Lines() const {
    std::lock_guard lock(_mutex);
    // A copy, so the caller can read it while other threads go on writing.
    return _lines;
}

std::vector<std::string> MemorySink::Texts(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& l : _lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

size_t MemorySink::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.level == level; }));
}

bool MemorySink::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

void MemorySink::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

} // namespace eng
