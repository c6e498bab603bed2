#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/net/SocketTransport.h"

namespace engine {
namespace {

constexpr std::string_view kScheme = "ws://";
constexpr std::string_view kDefaultPort = "80";

bool isPort(std::string_view text) {
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    // A number too large for 16 bits, such as 70000, is read to its end but leaves the port at 0,
    // so the second test rejects it. Empty text fails in the same way.
    return std::from_chars(text.data(), end, port).ptr == end && port != 0;
}

/// Anything else could add lines to the handshake.
bool isPrintable(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

std::string_view withoutBrackets(std::string_view host) {
    return host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

} // namespace

std::optional<SocketAddress> SocketAddress::parse(const std::string& url) {
    if (!url.starts_with(kScheme) || !isPrintable(url)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(url).substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find('/'));
    const std::string_view target = rest.substr(authority.size());
    // A closing bracket at the end means an IPv6 host without a port, whose colons are its own.
    // "[::1]" gives host ::1 and port 80, while "[::1]:8080" splits at the last colon.
    const std::size_t colon = authority.ends_with(']') ? authority.npos : authority.rfind(':');
    const std::string_view host = withoutBrackets(authority.substr(0, colon));
    const std::string_view port = colon == authority.npos ? kDefaultPort : authority.substr(colon + 1);
    if (host.empty() || !isPort(port)) {
        return std::nullopt;
    }
    return SocketAddress{url, std::string(authority), std::string(host), std::string(port),
                         std::string(target.empty() ? "/" : target)};
}

} // namespace engine
