#pragma once

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace support {

/// The log's sink for as long as it lives. It keeps the latest lines, and each report of a bad resource once.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    [[nodiscard]] bool holds(std::string_view text) const;
    [[nodiscard]] std::string lastLines(std::size_t count) const;
    [[nodiscard]] std::set<std::string> badResourceReports() const;
    /// Forgets the lines, but not the bad resources.
    void clear();

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _lines;
    std::set<std::string> _badResourceReports;
};

} // namespace support
