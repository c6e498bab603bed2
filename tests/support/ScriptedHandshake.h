/*
 * Plays the server's part in a WebSocket upgrade: the key from the client's request head is turned
 * into the accept value that the 101 reply must carry.
 */
#pragma once

#include <boost/beast/websocket/detail/hybi13.hpp>

#include "support/ScriptedServer.h"

/// Accepts a WebSocket client.
inline void shakeHands(Peer peer) {
    boost::beast::websocket::detail::sec_ws_accept_type proof;
    boost::beast::websocket::detail::make_sec_ws_accept(proof, headerOf(peer.readHead(), "Sec-WebSocket-Key"));
    peer.write("HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
               std::string(proof.data(), proof.size()) + "\r\n\r\n");
}
