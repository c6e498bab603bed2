/*
 * Turns calls from the JVM into calls on JniCallback, converting each Java string to UTF-8 first.
 * JNI_OnLoad runs when the library loads and installs the object through which the game calls
 * Java.
 */
#include "jni/Exports.h"

#include "app/AppDelegate.h"
#include "core/platform/JniCallback.h"
#include "jni/ActivityJavaSide.h"
#include "jni/JavaText.h"

using namespace lumora;

jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    startApplication();
    setJavaSide(std::make_unique<ActivityJavaSide>(*machine, "com/lumorastar/GameActivity"));
    // Tells the JVM which JNI version the library needs, the same that withJava asks GetEnv for.
    return kJniVersion;
}

void Java_com_lumorastar_JniCallback_connectCallback(JNIEnv* env, jclass, jstring facebookToken) {
    JniCallback::connectCallback(fromJavaText(*env, facebookToken).value_or(""));
}

void Java_com_lumorastar_JniCallback_updateGcmToken(JNIEnv* env, jclass, jstring pushToken) {
    if (const auto text = fromJavaText(*env, pushToken)) {
        JniCallback::updateGcmToken(*text);
    }
}

void Java_com_lumorastar_JniCallback_googlePlayIAPCallback(JNIEnv* env, jclass, jstring purchase) {
    if (const auto text = fromJavaText(*env, purchase)) {
        JniCallback::googlePlayIAPCallback(*text);
    }
}
