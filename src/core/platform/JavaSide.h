#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lumora {

/// What only the app's Java side can do. Each call returns at once; outcomes arrive later through JniCallback.
/// This base is a Java side whose methods are all missing.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    virtual void connectToFacebook() {}
    virtual void logout() {}
    virtual void googlePlayBilling(const std::string& /*productId*/) {}
    /// A JSON object of product ids and their localized prices.
    [[nodiscard]] virtual std::optional<std::string> getGooglePlayIAPList() { return std::nullopt; }
};

[[nodiscard]] JavaSide& javaSide();
/// Null brings back the one whose methods are missing.
void setJavaSide(std::unique_ptr<JavaSide> side);

} // namespace lumora
