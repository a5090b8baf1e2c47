#include "engine/scene/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::recursive_mutex g_mutex;
LogSink g_sink;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

} // namespace

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_sink, std::move(sink));
}

void Log(LogLevel level, std::string_view line) {
    const std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
    }
}

} // namespace engine
