#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/base/Time.h"

namespace support {

/// The full path of a program of this build.
[[nodiscard]] std::string builtProgram(std::string_view name);

/// A running program, with what it writes to stdout and stderr. It is killed if it outlives this object.
class Process {
public:
    /// `variables` are "NAME=value", and take the place of this process's own.
    explicit Process(std::vector<std::string> command, std::vector<std::string> variables = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Reads on until the text has come, after what the last call found. False when the program or the time ends first.
    [[nodiscard]] bool waitForOutput(std::string_view text, engine::Seconds limit = engine::Seconds(60));
    /// Its exit code; nothing when a signal killed it or it has not ended in time.
    [[nodiscard]] std::optional<int> waitForExit(engine::Seconds limit = engine::Seconds(60));
    void signal(int number) const;

    [[nodiscard]] const std::string& output() const { return _output; }

private:
    enum class Read { Some, End, TimeUp };

    Read _readMore(std::chrono::steady_clock::time_point start, engine::Seconds limit);

    pid_t _id = 0;
    int _pipe = -1;
    std::string _output;
    std::size_t _searched = 0;
};

} // namespace support
