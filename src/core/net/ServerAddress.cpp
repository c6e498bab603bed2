/*
 * Checks a server URL, splits it into base URL and host, and keeps the address in use for the
 * whole process. Parsing only returns a result; nothing changes until setServerAddress is called
 * with it.
 */
#include "core/net/ServerAddress.h"

#include <algorithm>
#include <cctype>

#include "core/platform/CommonHelper.h"

namespace lumora {

namespace {

constexpr int kHighestPort = 65535;

ServerAddress currentAddress{.baseUrl = "http://127.0.0.1:18080/", .host = "127.0.0.1"};

bool consistsOf(std::string_view text, std::string_view punctuation) {
    return std::ranges::all_of(text, [punctuation](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || punctuation.find(c) != std::string_view::npos;
    });
}

bool isHost(std::string_view host) {
    // An IPv6 literal needs something between its brackets, and only there are colons allowed.
    if (host.size() > 2 && host.starts_with('[') && host.ends_with(']')) {
        return consistsOf(host.substr(1, host.size() - 2), ":.");
    }
    return !host.empty() && consistsOf(host, ".-_");
}

bool isPort(std::string_view text) {
    // Text that is no number becomes 0, which the range check refuses along with 65536.
    const int port = CommonHelper::parseInt(text).value_or(0);
    return port > 0 && port <= kHighestPort;
}

} // namespace

std::optional<ServerAddress> ServerAddress::parse(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return std::nullopt;
    }
    const std::string_view rest = url.substr(url.find("//") + 2);
    const std::string_view authority = rest.substr(0, rest.find('/'));
    // A closing bracket at the end means no port: the colons in "[::1]" belong to the host, while
    // "[::1]:8080" splits at the last one.
    const std::size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    const std::string_view host = authority.substr(0, colon);
    if (!isHost(host) || (colon != std::string_view::npos && !isPort(authority.substr(colon + 1))) ||
        !consistsOf(rest.substr(authority.size()), "/.-_~%")) {
        return std::nullopt;
    }
    return ServerAddress{.baseUrl = std::string(url) + (url.ends_with('/') ? "" : "/"), .host = std::string(host)};
}

const ServerAddress& serverAddress() {
    return currentAddress;
}

void setServerAddress(ServerAddress address) {
    currentAddress = std::move(address);
}

} // namespace lumora
