#include "desktop/BuiltInServer.h"

namespace lumora {

std::unique_ptr<server::LocalServer> startBuiltInServer(const std::string& dataFolder,
                                                        const std::string& resourceFolder) {
    constexpr int kLastAddress = 16;
    const server::Options options{.dataFolder = dataFolder + "/server", .pictureFolder = resourceFolder + "/server"};
    for (int address = 1;; ++address) {
        auto started =
            std::make_unique<server::LocalServer>(server::Listen{"127.0.0." + std::to_string(address)}, options);
        if (!started->failure() || !started->failure()->isAddressInUse || address == kLastAddress) {
            return started;
        }
    }
}

} // namespace lumora
