#pragma once

// Beast is slow to compile, so the headers of this folder are all included by LocalServer.cpp and by nothing else.

#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;

/// How long a client may take to send a request, or to take its reply.
inline constexpr std::chrono::seconds kStallLimit{20};

inline std::string baseUrlOf(const asio::ip::address& address, std::uint16_t port) {
    const std::string host = address.is_v6() ? fmt::format("[{}]", address.to_string()) : address.to_string();
    return fmt::format("http://{}:{}/", host, port);
}

} // namespace server
