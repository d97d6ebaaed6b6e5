/*
 * Drops lines below the minimum level and passes the rest to the sink, or to stderr when none is
 * set. The sink and level are function-local statics, so code running during static initialisation
 * can already log.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Relies on LogLevel being declared from least to most severe.
    if (level < MinimumLevel()) return;
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

}  // namespace engine
