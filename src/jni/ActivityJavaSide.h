#pragma once

#include <functional>

#include <jni.h>

#include "core/platform/JavaSide.h"

namespace lumora {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

/// The static methods of the app's activity class. A call that cannot be made, or that throws, does nothing and
/// reports nothing: an exception's message could hold a token.
class ActivityJavaSide final : public JavaSide {
public:
    /// Make it while the library loads, the one time when JNI looks for a class with the app's own class loader. The
    /// class is then held for the rest of the run.
    ActivityJavaSide(JavaVM& machine, const char* className);

    void connectToFacebook() override { _callWithoutArguments("connectToFacebook"); }
    void logout() override { _callWithoutArguments("logout"); }
    void googlePlayBilling(const std::string& productId) override;
    [[nodiscard]] std::optional<std::string> getGooglePlayIAPList() override;

private:
    void _callWithoutArguments(const char* name) const;
    void _withMethod(const char* name, const char* signature, const std::function<void(JNIEnv&, jmethodID)>& use) const;

    JavaVM& _machine;
    jclass _activity = nullptr;
};

} // namespace lumora
