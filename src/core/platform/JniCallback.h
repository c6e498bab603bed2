#pragma once

#include <string>

namespace lumora {

/// The endpoint and tag of the purchase check.
inline constexpr const char* kPurchaseCheck = "payment/googlePlay";

/// What the Java side calls, on the main thread. None of its arguments may reach the log.
class JniCallback {
public:
    JniCallback() = delete;

    /// The token is empty when the login gave none.
    static void connectCallback(const std::string& facebookToken);
    static void updateGcmToken(const std::string& pushToken);
    /// A JSON object with `signedData` and `signature`, which the server is asked to credit.
    static void googlePlayIAPCallback(const std::string& purchase);
};

} // namespace lumora
