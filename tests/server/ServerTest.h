/*
 * Runs a GameServer inside the test and posts to it directly. The server reads the time from the
 * field now through a lambda, so a test moves the clock by changing that field.
 */
#pragma once

#include "server/GameServer.h"
#include "server/Playing.h"

namespace server::test {

/// The server without sockets, on a clock that the test moves.
class ServerTest : public testing::Test {
protected:
    static constexpr const char* kBaseUrl = "http://10.0.0.7:8000/";

    ServerTest() { restart({}); }

    void restart(Options options) {
        // Seed and clock replace whatever the caller set in them.
        options.seed = 7;
        options.clock = [this] { return now; };
        // The old server is gone before the next one is built.
        game.reset();
        game.emplace(options);
    }

    Message post(const std::string& endpoint, const std::string& body) {
        return Message(game->post("/" + endpoint, body, kBaseUrl).body);
    }

    Guest newGuest() { return Guest(post("user/register", "")); }
    Message hallOf(const Guest& guest) { return post("user/singleMachineList", guest.form()); }
    int chipsOf(const Guest& guest) { return hallOf(guest)["profile/chip"]; }

    Time now = kMondayMorning;
    std::optional<GameServer> game;
};

} // namespace server::test
