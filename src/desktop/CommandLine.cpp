#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>

#include "core/platform/CommonHelper.h"
#include "server/Folders.h"

namespace lumora {
namespace {

/// An account belongs to one server, so each server has a folder of its own.
std::string defaultDataFolder(const std::optional<ServerAddress>& address) {
    std::string name = "local";
    if (address) {
        name = "server";
        for (const std::string& piece : CommonHelper::split(address->baseUrl, ":/[]", true)) {
            name += "-" + piece;
        }
    }
    return server::userDataFolder() + "/lumorastar/" + name;
}

std::string checkUrl(const std::string& url) {
    return ServerAddress::parse(url) ? "" : "expected a URL such as http://127.0.0.1:18080, not \"" + url + "\"";
}

} // namespace

std::variant<LaunchOptions, int> readCommandLine(int argc, const char* const* argv) {
    LaunchOptions options;
    std::string url;

    CLI::App app("LumoraStar, a slot-machine game. The mouse is your finger, and Escape is the back key.",
                 "lumorastar");
    app.add_option("--server", url, "Play on this server, not on the built-in one")->type_name("URL")->check(checkUrl);
    app.add_option("--data-dir", options.dataFolder, "Keep the game's data here, not in ~/.local/share/lumorastar")
        ->type_name("DIR");
    app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    app.add_flag("--verbose", options.isVerbose, "Write the debug log to stderr");
    app.set_version_flag("--version", "LumoraStar " LUMORA_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("lumorastar: ") + error.what() + " (see --help)\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    options.server = ServerAddress::parse(url);
    if (options.dataFolder.empty()) {
        options.dataFolder = defaultDataFolder(options.server);
    }
    return options;
}

} // namespace lumora
