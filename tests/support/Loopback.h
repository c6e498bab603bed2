#pragma once

#include <string>

#include <unistd.h>

namespace support {

/// An address in 127.0.0.0/8 that no other running test has, so that fixed ports do not collide.
inline std::string ownLoopbackAddress() {
    const int id = getpid(); // At most 22 bits.
    return "127." + std::to_string(64 + (id >> 16)) + "." + std::to_string((id >> 8) & 0xff) + "." +
           std::to_string(id & 0xff);
}

} // namespace support
