#include "core/platform/JniCallback.h"

#include "core/net/ApiRequest.h"
#include "core/net/Json.h"
#include "core/platform/CommonHelper.h"
#include "core/platform/Facebook.h"
#include "core/ui/PurchaseCheck.h"
#include "engine/base/Log.h"

namespace lumora {

void JniCallback::connectCallback(const std::string& facebookToken) {
    FacebookSubject::getInstance()->NotifyObserver(0, 0, facebookToken);
}

void JniCallback::updateGcmToken(const std::string& pushToken) {
    postToApi("user/updateGcmToken", tokenForm({{"gcmToken", pushToken}}));
}

void JniCallback::googlePlayIAPCallback(const std::string& purchase) {
    const Json json = Json::parse(purchase);
    if (!json["signedData"].isText() || !json["signature"].isText()) {
        engine::debugLog("A purchase without its signed record and signature was refused");
        return;
    }
    const std::string record = json["signedData"].asText();
    // The server expects the receipt unencoded, running to the end of the body.
    const std::string body = tokenForm(
        {{"productId", ""}, {"transId", CommonHelper::urlEncode(json["signature"].asText())}, {"receipt", record}});
    // The shop's record names what was bought, as the server reads it too.
    PurchaseCheck::getInstance()->check(body, Json::parse(record)["productId"].asText());
}

} // namespace lumora
