/*
 * Sends each log line through one process-wide sink: the Debug calls go to Write, which holds a
 * mutex while the sink runs, so a sink swap waits for the line in progress.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

void DefaultSink(LogLevel level, std::string_view message) {
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

// Worker threads (the analytics dependency check) may log too, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& Sink() {
    static LogSink sink = DefaultSink;
    return sink;
}

void Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    // The mutex is not recursive, so a sink must not log or call SetLogSink itself.
    Sink()(level, message);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(Sink());
    // Moving out leaves the old sink unspecified, hence the assignment in both cases.
    Sink() = sink ? std::move(sink) : LogSink(DefaultSink);
    return previous;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace Debug {
void Log(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }
}  // namespace Debug

}  // namespace eng
