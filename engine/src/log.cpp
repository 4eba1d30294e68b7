#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view toString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

namespace {

struct Registry {
    std::vector<std::pair<int, LogSinkFn>> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Info;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

namespace log {

int addSink(LogSinkFn sink) {
    auto& r = registry();
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    auto& s = registry().sinks;
    s.erase(std::remove_if(s.begin(), s.end(), [id](auto& p) { return p.first == id; }), s.end());
}

void setConsoleEnabled(bool enabled) { registry().console = enabled; }
void setConsoleLevel(LogLevel level) { registry().consoleLevel = level; }

void write(LogLevel level, std::string_view message) {
    auto& r = registry();
    if (r.console && level >= r.consoleLevel) {
        std::fprintf(stderr, "[%.*s] %.*s\n", int(toString(level).size()), toString(level).data(),
                     int(message.size()), message.data());
    }
    if (r.sinks.empty()) return;
    LogRecord record{level, std::string(message)};
    // A sink may remove itself while we iterate; walk a copy of the ids.
    auto sinks = r.sinks;
    for (auto& [id, sink] : sinks) sink(record);
}

}  // namespace log

LogCapture::LogCapture()
    : sinkId_(log::addSink([this](const LogRecord& r) { records_.push_back(r); })) {}

LogCapture::~LogCapture() { log::removeSink(sinkId_); }

bool LogCapture::contains(LogLevel level, std::string_view message) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.level == level && r.message == message; });
}

bool LogCapture::containsSubstring(LogLevel level, std::string_view fragment) const {
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::count(LogLevel level) const {
    return int(std::count_if(records_.begin(), records_.end(),
                             [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace engine
