/*
 * Times two other programs from the outside, by starting them and waiting for words in their
 * output. Each measurement runs its program several times in turn, notes when the awaited words
 * appear, and returns medians. The yardstick also reports figures of its own, which are read from
 * its output, while the game first needs an account stored in the folder that its runs share. An
 * awaited text that does not come ends the measurement with an exception.
 */
#include "Programs.h"

#include <cstdio>
#include <stdexcept>

#include "Samples.h"
#include "core/model/DataManager.h"
#include "core/net/Json.h"
#include "engine/io/Files.h"
#include "server/GameServer.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace bench {
namespace {

using support::builtProgram;
using support::Process;

constexpr int kRuns = 3;

void await(Process& process, std::string_view text) {
    if (!process.waitForOutput(text)) {
        throw std::runtime_error("a program did not say \"" + std::string(text) + "\":\n" + process.output());
    }
}

void storeGuest(const std::string& dataFolder) {
    server::GameServer server({.dataFolder = dataFolder + "/server"});
    const auto guest = lumora::Json::parse(server.post("/user/register", "", "http://127.0.0.1/").body)["detail"];
    if (!engine::files().setWritableDirectory(dataFolder)) {
        throw std::runtime_error("cannot write to " + dataFolder);
    }
    lumora::DataManager data;
    data.init();
    data.fetchAccount(false)->setId(std::to_string(guest["id"].asInt()));
    data.fetchAccount(false)->setToken(guest["token"].asText());
    data.createAccount();
}

} // namespace

Yardstick measureYardstick() {
    std::vector<double> starts;
    std::vector<double> frames;
    std::vector<double> peaks;
    for (int run = 0; run < kRuns; ++run) {
        // The clock starts before the process does, so the cost of starting the program is part of
        // the figure.
        const auto start = Clock::now();
        Process yardstick({builtProgram("lumorastar-yardstick")});
        await(yardstick, "first frame");
        starts.push_back(millisecondsSince(start));
        await(yardstick, "figures");
        // The newline shows that the line is complete; its first word could arrive ahead of the
        // numbers.
        await(yardstick, "\n");
        const std::string figures = yardstick.output().substr(yardstick.output().rfind("figures"));
        // emplace_back() appends a zero to each list, and sscanf writes the number over it.
        std::sscanf(figures.c_str(), "figures %lf %lf", &frames.emplace_back(), &peaks.emplace_back());
    }
    return {median(starts), median(frames), median(peaks)};
}

Start measureStart() {
    const support::TemporaryFolder data;
    storeGuest(data.path());

    std::vector<double> firstFrames;
    std::vector<double> halls;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        Process game({builtProgram("lumorastar"), "--verbose", "--data-dir", data.path()});
        await(game, "a new scene is on screen");
        firstFrames.push_back(millisecondsSince(start));
        await(game, "width is"); // The hall has been built.
        await(game, "a new scene is on screen");
        // Counted from the same start as the first frame, so this figure includes the other one.
        halls.push_back(millisecondsSince(start));
    }
    return {median(firstFrames), median(halls)};
}

} // namespace bench
