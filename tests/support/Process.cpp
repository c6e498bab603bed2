/*
 * Starts a program with stdout and stderr joined in one pipe, and collects what comes out. Both
 * waits read through _readMore(), which appends to _output and tells whether there was more, the
 * end, or no time left. An id above 0 is a child not yet reaped, which may be signalled or waited
 * for.
 */
#include "support/Process.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    // The pointers reach into the strings, which must outlive the call that uses them.
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::string builtProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> variables) {
    for (char** own = environ; *own; ++own) {
        variables.emplace_back(*own); // Of two with one name, the first counts.
    }
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the program; only the copies made by dup2 stay open in
    // it.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn(&_id, command.front().c_str(), &actions, nullptr, nullTerminated(command).data(),
                nullTerminated(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // As long as this end is open here, reading never comes to the pipe's end.
    close(ends[1]);
    _pipe = ends[0];
}

Process::~Process() {
    if (_id > 0) {
        signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_pipe);
}

void Process::signal(int number) const {
    if (_id > 0) {
        kill(_id, number);
    }
}

Process::Read Process::_readMore(Clock::time_point start, engine::Seconds limit) {
    // The limit counts from the caller's start, over all its reads. Rounding up makes 0.4 ms a
    // poll of 1 ms, not of 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(start + limit - Clock::now()).count();
    if (pollfd wanted{_pipe, POLLIN}; left <= 0 || poll(&wanted, 1, static_cast<int>(left)) <= 0) {
        return Read::TimeUp;
    }
    std::array<char, 4096> buffer{};
    const ssize_t count = read(_pipe, buffer.data(), buffer.size());
    if (count <= 0) {
        return Read::End;
    }
    _output.append(buffer.data(), count);
    return Read::Some;
}

bool Process::waitForOutput(std::string_view text, engine::Seconds limit) {
    const auto start = Clock::now();
    do {
        if (const std::size_t found = _output.find(text, _searched); found != std::string::npos) {
            // The next search starts here: in "a b a", a second call for "a" finds the last one.
            _searched = found + text.size();
            return true;
        }
    } while (_readMore(start, limit) == Read::Some);
    return false;
}

std::optional<int> Process::waitForExit(engine::Seconds limit) {
    const auto start = Clock::now();
    Read result = Read::Some;
    while (result == Read::Some) {
        // Reads to the end first, since a program that writes to a full pipe would block and not
        // exit.
        result = _readMore(start, limit);
    }
    int status = 0;
    // After a timeout the id stays, so the destructor can still kill the program. Otherwise it is
    // zeroed, as the system may give a reaped id to another process.
    if (result == Read::TimeUp || _id <= 0 || waitpid(std::exchange(_id, 0), &status, 0) < 0 || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

} // namespace support
