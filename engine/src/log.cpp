/*
 * Prints log messages to stderr and hands them as records to registered sinks. One registry, built
 * on first use, holds the sinks and the console settings that Write reads. LogCapture is such a
 * sink for as long as the object lives, so code can ask afterwards what was logged.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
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

// Ids count up from 1 and are not handed out again after a removal, so a stale id cannot hit a
// newer sink.
int AddSink(LogSinkFn sink) {
    auto& r = registry();
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    auto& s = registry().sinks;
    s.erase(std::remove_if(s.begin(), s.end(), [id](auto& p) { return p.first == id; }), s.end());
}

void SetConsoleEnabled(bool enabled) { registry().console = enabled; }
void SetConsoleLevel(LogLevel level) { registry().consoleLevel = level; }

// The console level filters only stderr: with it at Warning, an Info message is not printed but
// still reaches the sinks.
void Write(LogLevel level, std::string_view message) {
    auto& r = registry();
    if (r.console && level >= r.consoleLevel) {
        std::fprintf(stderr, "[%.*s] %.*s\n", int(ToString(level).size()), ToString(level).data(), int(message.size()),
                     message.data());
    }
    if (r.sinks.empty()) return;
    LogRecord record{level, std::string(message)};
    // A sink may remove itself while we iterate; walk a copy of the ids.
    auto sinks = r.sinks;
    for (auto& [id, sink] : sinks) sink(record);
}

}  // namespace log

// The sink keeps this object's address, so the capture must stay where it is until its destructor
// removes the sink.
LogCapture::LogCapture() : sinkId_(log::AddSink([this](const LogRecord& r) { records_.push_back(r); })) {}

LogCapture::~LogCapture() { log::RemoveSink(sinkId_); }

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.level == level && r.message == message; });
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view fragment) const {
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return int(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace engine
