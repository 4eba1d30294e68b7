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

std::string_view toString(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string message;
};

using LogSinkFn = std::function<void(const LogRecord&)>;

namespace log {

// Adds a sink and returns its id for removeSink. Sinks run in the order added.
int addSink(LogSinkFn sink);
void removeSink(int id);
// Turns the default stderr sink on or off (tests switch it off to stay quiet).
void setConsoleEnabled(bool enabled);
// Messages below this level are not written to the console (sinks still get them).
void setConsoleLevel(LogLevel level);

void write(LogLevel level, std::string_view message);

inline void info(std::string_view message) { write(LogLevel::Info, message); }
inline void warning(std::string_view message) { write(LogLevel::Warning, message); }
inline void error(std::string_view message) { write(LogLevel::Error, message); }

template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace log

// Records every message written while it lives. Not thread-safe; the game is single-threaded.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return records_; }
    bool contains(LogLevel level, std::string_view message) const;
    bool containsSubstring(LogLevel level, std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
    int sinkId_;
};

}  // namespace engine
