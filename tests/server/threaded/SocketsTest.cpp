/*
 * Drives a LocalServer through HTTP and arena connections on a loopback address, and once a
 * separate server process that gets killed. The fixture holds the data folder, the address and the
 * clock; the server has to be listening before a wire to it is opened. newGuest() registers over
 * HTTP, and the token from it is then good on both kinds of connection. Where rounds are played,
 * the tests take turns between moving the clock with pass() and waiting for the frames that this
 * sets off.
 */
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "server/threaded/Wire.h"
#include "support/Loopback.h"
#include "support/TemporaryFolder.h"

namespace server::test {
namespace {

class Sockets : public testing::Test {
protected:
    void start() {
        const auto clock = [this] { return now.load(); };
        local.emplace(listen, Options{.dataFolder = folder.path(), .pictureFolder = folder.path(), .clock = clock});
        // A fatal failure leaves start() only, and the calling test runs on.
        ASSERT_FALSE(local->failure()) << local->failure()->message;
    }

    [[nodiscard]] Wire http() const { return {listen.host, listen.httpPort}; }
    [[nodiscard]] Guest newGuest() const { return Guest(http().post("user/register", "")); }
    // Load and store are two steps, which is enough while a single thread moves the time.
    void pass(Time duration) { now = now.load() + duration; }

    /// A ping is answered after everything that was sent before it has been handled.
    static void sendAndWait(const ArenaWire& wire, const std::string& frame) {
        wire.send(frame);
        wire.send("ping~~", ArenaWire::kPing);
        // Another frame still unread on this wire would be taken for the pong, so earlier frames
        // have to be read first.
        EXPECT_EQ(wire.receive(), "ping~~");
    }

    const support::TemporaryFolder folder;
    const Listen listen{.host = support::ownLoopbackAddress(), .tickInterval = 2ms};
    std::atomic<Time> now = kMondayMorning;
    // Declared last and so destroyed first, while the clock and the folder it was given still
    // exist.
    std::optional<LocalServer> local;
};

TEST_F(Sockets, TwoPlayersPlayRoundsAndEveryEndpoint) {
    // Pictures and data share one folder here, so this is the file the server hands out as an
    // avatar.
    std::ofstream(folder.path() / "avatar-02.png") << "portrait";
    start();
    const std::array guests{newGuest(), newGuest()};
    const std::array wires{ArenaWire(listen.host), ArenaWire(listen.host)};
    wires[0].send(guests[0].join());
    const std::string avatar = wires[0].await(kJoined).text("playerList/0/avatar");
    ASSERT_TRUE(avatar.starts_with(local->baseUrl()));
    // The avatar is a full address. Without the base address the path is left, and the slash is
    // put back in front.
    EXPECT_EQ(http().ask("GET /" + avatar.substr(local->baseUrl().size())), "portrait");
    wires[1].send(guests[1].join());
    EXPECT_EQ(wires[1].await(kJoined)["playerList/1/id"], guests[1].id);
    EXPECT_EQ(wires[0].await(kArrival)["joinPlayer/id"], guests[1].id);

    for (int round = 0; round < 3; ++round) {
        sendAndWait(wires[0], guests[0].ready());
        sendAndWait(wires[1], guests[1].ready());
        pass(2s);
        // Each seat waits for its own banker frame before it spins. Both results are read on the
        // first wire, which shows that one player's result reaches the other.
        for (const int seat : {0, 1}) {
            wires[seat].await(kBanker);
            wires[seat].send(guests[seat].spin());
            EXPECT_EQ(wires[0].await(kSpinResult)["spinResult/id"], guests[seat].id);
        }
        pass(5s);
        for (const int seat : {0, 1}) {
            const std::vector<Message> results = wires[seat].await(kRoundOver).list("playerList");
            // Five places are settled although two guests play, and what some win the others lose,
            // so the sum is zero.
            EXPECT_EQ(results.size(), 5U);
            EXPECT_EQ(sumOf(results, "totalWinPvpChip"), 0);
            EXPECT_EQ(results.at(seat)["chip"],
                      http().post("user/singleMachineList", guests[seat].form())["profile/chip"]);
        }
    }

    pass(7 * 24h);
    const std::string other = std::to_string(guests[1].id);
    const std::pair<const char*, std::string> requests[] = {
        {"user/fbLogin", "&fbAccessToken=F"},
        {"user/pvpMachineList", ""},
        {"user/acceptDailyBonus", ""},
        {"user/receiveLoginAward", ""},
        {"user/nextLevelUnlock", ""},
        {"user/getCoinChips", ""},
        {"user/coinChipExchange", "&id=1"},
        {"user/rename", "&name=Lucky+Lu"},
        {"user/like", "&likeUserId=" + other},
        {"user/report", "&reportedUserId=" + other},
        {"user/spin", kClassicBet},
        {"user/acceptLastLeagueAward", "&machineId=2001"},
        {"ranking/rule", "&machineId=2001"},
        {"ranking/list", "&machineId=2001"},
        {"user/updateGcmToken", "&gcmToken=push"},
        {"payment/googlePlay", purchase("A")},
    };
    // One connection serves all the requests, so the server has to keep it open after each reply.
    const Wire keptAlive = http();
    for (const auto& [endpoint, fields] : requests) {
        EXPECT_EQ(keptAlive.post(endpoint, guests[0].form(fields)).code(), 0) << endpoint;
    }
}

TEST_F(Sockets, BadClientsHarmNobodyElseAndDoNotDelayTheStop) {
    start();
    // Announces 50 bytes and sends 6, so the request stays incomplete. This wire and the mute one
    // remain open until the test ends, and so are still there when the server is stopped.
    const Wire stalled = http();
    stalled.write("POST /user/spin HTTP/1.1\r\nContent-Length: 50\r\n\r\ntoken=");
    const Wire mute(listen.host, kArenaPort);
    for (const char* request :
         {"\x01 nonsense\r\n\r\n", "POST /user/spin HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"}) {
        const Wire wire = http();
        wire.write(request);
        EXPECT_TRUE(wire.ends());
    }
    const ArenaWire bloated(listen.host);
    // 60,000 bytes still fit the two-byte length of a frame, which goes up to 65,535.
    bloated.send(std::string(60'000, '['));
    EXPECT_TRUE(bloated.ends());

    const Guest guest = newGuest();
    const ArenaWire old(listen.host);
    // The pong is the first thing to come back, so neither the binary join nor the broken JSON was
    // answered, and neither ended the connection.
    old.send(guest.join(), ArenaWire::kBinary);
    sendAndWait(old, "{{{");
    old.send(guest.join());
    EXPECT_EQ(Message(old.receive()).code(), kJoined);
    // The same guest joins on a second wire, upon which the first one is hung up.
    const ArenaWire fresh(listen.host);
    fresh.send(guest.join());
    EXPECT_EQ(Message(fresh.receive()).code(), kJoined);
    EXPECT_TRUE(old.ends());

    // Measured in real time, as the fixture's clock stands still unless a test moves it.
    const auto before = std::chrono::steady_clock::now();
    local.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    EXPECT_TRUE(fresh.ends());
    start(); // The ports are free again at once.
}

TEST_F(Sockets, AnAddressInUseIsToldApartFromOtherFailures) {
    start();
    // The HTTP port differs from the first server's, so the clash is on the other port, 18090. The
    // failed server must not leave its HTTP port open either.
    const LocalServer second({listen.host, 18081}, {});
    ASSERT_TRUE(second.failure());
    EXPECT_TRUE(second.failure()->isAddressInUse);
    EXPECT_TRUE(second.failure()->message.starts_with("Port 18090 of " + listen.host));
    EXPECT_FALSE(Wire(listen.host, 18081).isConnected());

    local.reset();
    // /dev/null is not a folder, so nothing can be created below it. The first server is stopped
    // beforehand to keep its ports out of this.
    const LocalServer homeless(listen, {.dataFolder = "/dev/null/data"});
    ASSERT_TRUE(homeless.failure());
    EXPECT_FALSE(homeless.failure()->isAddressInUse);
}

TEST_F(Sockets, KillingTheProgramLosesNoAnsweredSpin) {
    // posix_spawn takes pointers to writable characters, so each argument lives in a named string,
    // and a null pointer ends the list.
    std::string listenOption = "--listen=" + listen.host + ":18080";
    std::string dataOption = "--data-dir=" + folder.path().string();
    std::string program = LUMORA_SERVER_PROGRAM;
    char* const arguments[] = {program.data(), listenOption.data(), dataOption.data(), nullptr};
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    for (int tries = 0; tries < 1000 && !http().isConnected(); ++tries) {
        std::this_thread::sleep_for(20ms);
    }

    const Guest guest = newGuest();
    const Wire wire = http();
    std::atomic<int> answered = 0;
    std::string lastReply;
    std::thread player([&] {
        // An empty reply means that the connection broke, which is how this thread learns of the
        // kill. lastReply is a plain string, so the test reads it only after join().
        for (std::string reply; !(reply = wire.ask("POST /user/spin", guest.form(kClassicBet))).empty(); ++answered) {
            lastReply = reply;
        }
    });
    for (int tries = 0; tries < 10'000 && answered < 50; ++tries) {
        std::this_thread::sleep_for(1ms);
    }
    // SIGKILL cannot be caught, so the program gets no chance to save anything more. waitpid()
    // returns once it is gone, and only then may start() take over its ports and folder.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    player.join();
    ASSERT_GE(answered, 50);

    // Every spin brings XP. One more spin may have been committed whose reply never left.
    start();
    const Message told(lastReply);
    const Message kept = http().post("user/singleMachineList", guest.form());
    const std::pair toldProgress{told["level"], told["xp"]};
    // Pairs compare the level first: level 3 with 10 XP is ahead of level 2 with 90. With equal
    // progress the last answered spin is also the last one kept, so the chips must agree too.
    const std::pair keptProgress{kept["profile/level"], kept["profile/xp"]};
    EXPECT_GE(keptProgress, toldProgress);
    EXPECT_TRUE(keptProgress != toldProgress || kept["profile/chip"] == told["chip"]);
}

} // namespace
} // namespace server::test
