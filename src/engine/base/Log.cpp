/*
 * Sends log lines to one replaceable sink. The mutex is held during the sink's call, which keeps
 * lines apart and is why a sink that logs would lock it twice.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 4096;

std::mutex sinkMutex;
LogSink currentSink;

} // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void debugLog(const char* format, ...) {
    const std::scoped_lock lock(sinkMutex);
    // Without a sink the formatting is skipped too.
    if (!currentSink) {
        return;
    }
    std::array<char, kLongestLine> line{};
    std::va_list arguments;
    va_start(arguments, format);
    // Longer lines are cut to 4095 characters and the closing null.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    currentSink(LogKind::Debug, line.data());
}

void logBadResource(std::string_view name, std::string_view reason) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(LogKind::BadResource, fmt::format("bad resource {}: {}", name, reason));
    }
}

} // namespace engine
