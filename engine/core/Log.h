#pragma once
// The engine's log: one process-wide list of sinks that every line goes to. Game code writes
// through the static helpers; tests add a MemorySink and read back what was written.
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace eng {

enum class LogLevel { Info, Warning, Error, Exception };

[[nodiscard]] std::string_view ToString(LogLevel level);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // An exception with the exception itself: its type-less message, prefixed by context if given.
    static void Exception(const std::exception& e, std::string_view context = {});
    static void Exception(const std::exception_ptr& e, std::string_view context = {});

    template <typename A, typename... Args>
    static void Info(std::string_view pattern, const A& a, const Args&... args) {
        Info(Format(pattern, a, args...));
    }
    template <typename A, typename... Args>
    static void Warning(std::string_view pattern, const A& a, const Args&... args) {
        Warning(Format(pattern, a, args...));
    }
    template <typename A, typename... Args>
    static void Error(std::string_view pattern, const A& a, const Args&... args) {
        Error(Format(pattern, a, args...));
    }

    // Lines longer than MaxLineLength are cut there (see Excerpt).
    static void Write(LogLevel level, std::string_view text);
    static constexpr size_t MaxLineLength = 2000;

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Replaces every sink (the default is one stderr sink).
    static void SetSinks(std::vector<std::shared_ptr<ILogSink>> sinks);
};

// Coloured lines on stderr.
class StderrSink final : public ILogSink {
public:
    StderrSink();
    void Write(LogLevel level, std::string_view text) override;
    // Lines below this level are dropped (tests keep stderr quiet with Warning or Error).
    void SetMinLevel(LogLevel level) { _minLevel = level; }

private:
    LogLevel _minLevel = LogLevel::Info;
};

// Keeps every line; for tests.
class MemorySink final : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    [[nodiscard]] std::vector<Line> Lines() const;
    [[nodiscard]] std::vector<std::string> Texts(LogLevel level) const;
    [[nodiscard]] size_t Count(LogLevel level) const;
    // True when some line of that level contains the fragment.
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

} // namespace eng
