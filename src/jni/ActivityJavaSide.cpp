/*
 * Calls static methods of one Java class through JNI. The public calls go through _withMethod,
 * which looks a method up by name and signature, and on to withJava, which supplies the thread's
 * JNIEnv and cleans up afterwards. The constructor uses withJava directly, to find the class and
 * keep it in _activity.
 */
#include "jni/ActivityJavaSide.h"

#include "jni/JavaText.h"

namespace lumora {

namespace {

/// Leaves neither an exception nor a local reference behind, since the game may not return to Java for a long time.
/// Does nothing on a thread that the JVM does not know.
void withJava(JavaVM& machine, const std::function<void(JNIEnv&)>& work) {
    constexpr jint kMostLocalReferences = 4;
    JNIEnv* env = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        return;
    }
    if (env->PushLocalFrame(kMostLocalReferences) == JNI_OK) {
        work(*env);
        env->PopLocalFrame(nullptr);
    }
    // Stands outside the branch because a PushLocalFrame that fails also leaves an exception
    // pending.
    env->ExceptionClear();
}

} // namespace

ActivityJavaSide::ActivityJavaSide(JavaVM& machine, const char* className) : _machine(machine) {
    withJava(_machine, [&](JNIEnv& env) {
        if (jclass found = env.FindClass(className)) {
            // The local reference from FindClass dies with the frame, so later calls need a global
            // one.
            _activity = static_cast<jclass>(env.NewGlobalRef(found));
        }
    });
}

void ActivityJavaSide::googlePlayBilling(const std::string& productId) {
    _withMethod("googlePlayBilling", "(Ljava/lang/String;)V", [&](JNIEnv& env, jmethodID method) {
        if (jstring argument = toJavaText(env, productId)) {
            env.CallStaticVoidMethod(_activity, method, argument);
        }
    });
}

std::optional<std::string> ActivityJavaSide::getGooglePlayIAPList() {
    std::optional<std::string> prices;
    _withMethod("getGooglePlayIAPList", "()Ljava/lang/String;", [&](JNIEnv& env, jmethodID method) {
        jobject result = env.CallStaticObjectMethod(_activity, method);
        // After a throw the result means nothing, and fromJavaText may not read a string while an
        // exception is pending.
        if (!env.ExceptionCheck()) {
            prices = fromJavaText(env, static_cast<jstring>(result));
        }
    });
    return prices;
}

void ActivityJavaSide::_callWithoutArguments(const char* name) const {
    _withMethod(name, "()V", [this](JNIEnv& env, jmethodID method) { env.CallStaticVoidMethod(_activity, method); });
}

void ActivityJavaSide::_withMethod(const char* name, const char* signature,
                                   const std::function<void(JNIEnv&, jmethodID)>& use) const {
    withJava(_machine, [&](JNIEnv& env) {
        // A failed lookup gives null with an exception pending, which withJava then clears.
        if (jmethodID method = _activity ? env.GetStaticMethodID(_activity, name, signature) : nullptr) {
            use(env, method);
        }
    });
}

} // namespace lumora
