/*
 * Runs the desktop build: reads the command line, readies the folders, picks a server and plays
 * until the application ends. Failures that play() foresees come back as text, which main prints
 * and shows in a message box, while exceptions reach only stderr. The steps in play() are ordered:
 * folders first, then the server and the Java side, all before the application starts.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "app/AppDelegate.h"
#include "core/net/WebSocketManager.h"
#include "desktop/BuiltInServer.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"

namespace {

using namespace engine;
using namespace lumora;

/// Why the game could not run, if it could not.
using Failure = std::optional<std::string>;

Failure prepareFolders(const std::string& resourceFolder, const std::string& dataFolder) {
    // One known file stands for the whole resource folder, and nothing global changes when it is
    // absent.
    if (!fileExists(resourceFolder + "/SlotMachineConfig.xml")) {
        return "the resources are missing from " + resourceFolder;
    }
    files().setResourceRoot(resourceFolder);
    if (!files().setWritableDirectory(dataFolder)) {
        return "cannot keep data in " + dataFolder + "; choose another folder with --data-dir";
    }
    return std::nullopt;
}

Failure play(const LaunchOptions& options) {
    const std::string resourceFolder = installedResourceFolder("lumorastar");
    if (Failure failure = prepareFolders(resourceFolder, options.dataFolder)) {
        return failure;
    }
    // A server from the options wins, and then no built-in one is started. This local keeps the
    // built-in server's handle until play() returns, after the application has ended.
    const auto builtIn = options.server ? nullptr : startBuiltInServer(options.dataFolder, resourceFolder);
    if (builtIn && builtIn->failure()) {
        return builtIn->failure()->message;
    }
    setServerAddress(builtIn ? *ServerAddress::parse(builtIn->baseUrl()) : *options.server);
    setJavaSide(std::make_unique<DesktopJavaSide>());

    Failure failure = runApplication(startApplication(), {.isFullscreen = options.isFullscreen});
    WebSocketManager::getInstance()->disconnect(); // A loading scene may have left it open.
    return failure;
}

} // namespace

int main(int argc, char** argv) try {
    const auto commandLine = readCommandLine(argc, argv);
    // An int means that the command line has already settled the run, so nothing is started.
    if (const int* exitCode = std::get_if<int>(&commandLine)) {
        return *exitCode;
    }
    const auto& options = std::get<LaunchOptions>(commandLine);
    if (options.isVerbose) {
        setLogSink([](LogKind, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    }
    const Failure failure = play(options);
    if (failure) {
        const std::string line = "lumorastar: " + *failure;
        fmt::print(stderr, "{}\n", line);
        showMessageBox("LumoraStar", line);
    }
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "lumorastar: %s\n", error.what());
    return EXIT_FAILURE;
}
