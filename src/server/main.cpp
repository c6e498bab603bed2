/*
 * Starts the game server from the command line and keeps it running until SIGINT or SIGTERM
 * arrives. `main` reads the options and hands them to `serve`, which owns the server for as long
 * as it waits. Leaving `serve` destroys the server, so an ordinary stop runs its destructor too.
 */
#include <csignal>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/Folders.h"
#include "server/LocalServer.h"
#include "server/text/Form.h"

namespace {

namespace fs = std::filesystem;

std::optional<server::Listen> parseListen(const std::string& text) {
    // The last colon divides host from port, so an IPv6 host keeps its own: "::1:8080" gives "::1"
    // and 8080.
    const std::size_t colon = text.rfind(':');
    const int port = colon != std::string::npos ? server::toNumber(text.substr(colon + 1)) : 0;
    // Text without a colon counts as port 0 and is refused here, as is an empty host.
    if (colon == 0 || port < 1 || port > UINT16_MAX) {
        return std::nullopt;
    }
    return server::Listen{text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

std::string pictureFolder() {
    std::error_code ignored;
    // Found from the executable, so the working directory does not matter. If the link cannot be
    // read, the path is relative to that directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/lumorastar/server";
}

/// Blocks the signals here and in every thread started later, so that `sigwait` gets them.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int serve(const server::Listen& listen, const std::string& dataFolder) {
    // Must come before the server is built: threads inherit the signal mask of the one that starts
    // them.
    const sigset_t stopSignals = holdStopSignals();
    const server::LocalServer server(listen, {.dataFolder = dataFolder, .pictureFolder = pictureFolder()});
    if (const auto& failure = server.failure()) {
        fmt::print(stderr, "{}\n", failure->message);
        return EXIT_FAILURE;
    }
    fmt::print("Serving {} and the arena on port {}, with the data in {}. Ctrl-C stops.\n", server.baseUrl(),
               server::kArenaPort, dataFolder);
    // Output to a pipe or file is buffered in blocks, and the line would otherwise stay there
    // during the wait.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    std::string address = fmt::format("{}:{}", server::Listen().host, server::Listen().httpPort);
    std::string dataFolder = server::userDataFolder() + "/lumorastar-server";

    CLI::App app("The LumoraStar game server. Not for real money or the open internet.");
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", address, "Address of the HTTP API; the arena takes port 18090 of the same host")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) { return parseListen(text) ? "" : "expected HOST:PORT"; });
    app.add_option("--data-dir", dataFolder, "Folder of the accounts and seasons")->type_name("DIR");
    CLI11_PARSE(app, argc, argv);
    return serve(parseListen(address).value_or(server::Listen()), dataFolder);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
