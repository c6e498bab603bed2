#pragma once

// Flags that outlive the run, in a file of the writable directory.

#include <string_view>

namespace engine {

/// False until it has been set.
[[nodiscard]] bool userFlag(std::string_view key);
void setUserFlag(std::string_view key, bool value);

} // namespace engine
