#pragma once

#include <memory>

#include "server/LocalServer.h"

namespace lumora {

/// Starts the local server inside this process, with its data below the game's data folder. The arena's port is fixed,
/// so when another game or server holds 127.0.0.1 it takes the next loopback address that is free. Check its failure().
[[nodiscard]] std::unique_ptr<server::LocalServer> startBuiltInServer(const std::string& dataFolder,
                                                                      const std::string& resourceFolder);

} // namespace lumora
