#pragma once

// The debug log. It goes nowhere until it is given a sink, and any thread may write to it.

#include <functional>
#include <string_view>

namespace engine {

enum class LogKind { Debug, BadResource };

using LogSink = std::function<void(LogKind, std::string_view line)>;

/// The sink gets one line at a time and must not log. An empty one silences the log.
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

/// Reports a resource that is missing or corrupt. The caller then goes on without it.
void logBadResource(std::string_view name, std::string_view reason);

} // namespace engine
