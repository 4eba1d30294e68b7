#pragma once
// The platform log: three levels, pluggable sinks. The console sink is installed
// by default; tests install a LogCapture to assert on exact messages.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string message;
};

using LogSinkFn = std::function<void(const LogRecord&)>;

namespace log {

// Adds a sink and returns its id for RemoveSink. Sinks run in the order added.
int AddSink(LogSinkFn sink);
void RemoveSink(int id);
// Turns the default stderr sink on or off (tests switch it off to stay quiet).
void SetConsoleEnabled(bool enabled);
// Messages below this level are not written to the console (sinks still get them).
void SetConsoleLevel(LogLevel level);

void Write(LogLevel level, std::string_view message);

inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace log

// Records every message written while it lives. Not thread-safe; the game is single-threaded.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records_; }
    bool Contains(LogLevel level, std::string_view message) const;
    bool ContainsSubstring(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
    int sinkId_;
};

}  // namespace engine
