#include "desktop/DesktopJavaSide.h"

#include <random>

#include <fmt/core.h>

#include "core/model/DataManager.h"
#include "core/platform/JniCallback.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "rules/CoinPackages.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Seconds kMoment = 0.5s;

std::string randomToken() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

std::string facebookToken() {
    const std::string path = files().writableDirectory() + "facebook-user";
    std::string token = readFile(path).value_or("");
    if (token.empty()) {
        token = randomToken();
        writeFileAtomically(path, token);
    }
    return token;
}

/// Looks again in each frame, since a scene's timer would die with its scene.
void runWhenDue(Seconds due, std::weak_ptr<void> lifetime, std::function<void()> task) {
    runOnMainThread([due, lifetime = std::move(lifetime), task = std::move(task)]() mutable {
        if (lifetime.expired()) {
            return;
        }
        if (wallClock() >= due) {
            task();
        } else {
            runWhenDue(due, std::move(lifetime), std::move(task));
        }
    });
}

} // namespace

DesktopJavaSide::DesktopJavaSide() {
    _offerPushToken("");
}

void DesktopJavaSide::_later(Seconds wait, std::function<void()> answer) {
    runWhenDue(wallClock() + wait, _lifetime, std::move(answer));
}

/// Once to each account that signs in.
void DesktopJavaSide::_offerPushToken(const std::string& lastAccountId) {
    _later(2s, [this, lastAccountId] {
        const std::string id = currentAccount().getId();
        if (!currentAccount().isEmpty() && id != lastAccountId) {
            JniCallback::updateGcmToken(randomToken());
        }
        _offerPushToken(id);
    });
}

void DesktopJavaSide::connectToFacebook() {
    _later(kMoment, [] { JniCallback::connectCallback(facebookToken()); });
}

void DesktopJavaSide::googlePlayBilling(const std::string& productId) {
    // Like a real shop, it refuses a second purchase while one is open.
    if (_isPaying) {
        return;
    }
    // The offer's id comes from the server, and only one that we sell may go into the receipt.
    if (const rules::CoinPackage* package = rules::findCoinPackage(productId)) {
        const std::string purchase =
            fmt::format(R"({{"signature":"{}","signedData":"{{\"orderId\":\"{}\",\"productId\":\"{}\"}}"}})",
                        randomToken(), randomToken(), package->productId);
        _isPaying = true;
        _later(kMoment, [this, purchase] {
            _isPaying = false;
            JniCallback::googlePlayIAPCallback(purchase);
        });
    }
}

std::optional<std::string> DesktopJavaSide::getGooglePlayIAPList() {
    std::string members;
    for (const rules::CoinPackage& package : rules::kCoinPackages) {
        members += fmt::format(R"({}"{}":"{}")", members.empty() ? "" : ",", package.productId, package.price);
    }
    return "{" + members + "}";
}

} // namespace lumora
