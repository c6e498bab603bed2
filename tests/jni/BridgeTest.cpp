/*
 * Tests the bridge between C++ and Java in both directions on a real JVM inside the test process.
 * Jvm starts the machine and calls static methods of the activity; Bridge adds the natives, runs
 * JNI_OnLoad by hand and collects Facebook results as an observer. Much of it is about text, as
 * Java strings are UTF-16 and may hold zeros or characters outside the basic plane.
 */
#include <array>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "core/platform/Facebook.h"
#include "jni/ActivityJavaSide.h"
#include "jni/Exports.h"
#include "support/GameTest.h"

namespace {

using namespace lumora;
using namespace std::string_literals;

/// The JVM prints nothing but its complaints about the way JNI is used.
jint failWithComplaint(std::FILE* /*stream*/, const char* format, std::va_list arguments) {
    std::array<char, 512> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    // Marks the test as failed but lets the JVM carry on. Text beyond 511 characters is cut, while
    // the length returned is the full one.
    ADD_FAILURE() << text.data();
    return length;
}

/// A real JVM in this process, with the classes of java/ as the app.
class Jvm : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // -Xcheck:jni makes the JVM examine JNI calls, and the vfprintf option routes its messages
        // to failWithComplaint(), so misuse fails the test.
        std::array options{_option("-Djava.class.path=" LUMORA_JAVA_SIDE), _option("-Dbridge=" LUMORA_BRIDGE_LIBRARY),
                           _option("-Xcheck:jni"), _option("-XX:-UsePerfData"),
                           _option("vfprintf", reinterpret_cast<void*>(failWithComplaint))};
        JavaVMInitArgs arguments{.version = kJniVersion, .nOptions = options.size(), .options = options.data()};
        // HotSpot creates one JVM per process at most, so tests of this fixture each need a
        // process of their own.
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        _activity = env->FindClass("com/lumorastar/GameActivity");
        ASSERT_TRUE(_activity);
    }

    /// False when the activity's method throws.
    bool runInJava(const char* method) {
        env->CallStaticVoidMethod(_activity, env->GetStaticMethodID(_activity, method, "()V"));
        return !takeException();
    }

    std::string activityCalls() {
        jmethodID method = env->GetStaticMethodID(_activity, "calls", "()Ljava/lang/String;");
        auto* text = static_cast<jstring>(env->CallStaticObjectMethod(_activity, method));
        EXPECT_FALSE(takeException());
        // The length counts UTF-16 units and equals the bytes written only for ASCII, which is why
        // product ids come back as hexadecimal units.
        std::string ascii(env->GetStringLength(text), '\0');
        env->GetStringUTFRegion(text, 0, static_cast<jsize>(ascii.size()), ascii.data());
        return ascii;
    }

    bool takeException() {
        const bool isPending = env->ExceptionCheck();
        // Few JNI calls are allowed while an exception is pending, so it is cleared here.
        env->ExceptionClear();
        return isPending;
    }

    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;

private:
    static JavaVMOption _option(const char* text, void* extra = nullptr) { return {const_cast<char*>(text), extra}; }

    jclass _activity = nullptr;
};

TEST_F(Jvm, FindsTheNativesInTheSharedLibrary) {
    // Before the library is loaded the natives cannot be resolved and the call throws.
    EXPECT_FALSE(runInJava("sendNulls"));
    ASSERT_TRUE(runInJava("loadLibrary"));
    EXPECT_TRUE(runInJava("sendNulls"));
}

/// The shared library holds a game of its own, which a test cannot look into. So here the JVM is tied to the copy of
/// the bridge that is linked into this program.
class Bridge : public Jvm, public Observer {
protected:
    void SetUp() override {
        // A fatal assertion leaves only the function it is in; without this check the set-up would
        // go on with a null env.
        ASSERT_NO_FATAL_FAILURE(Jvm::SetUp());
        const std::array natives{
            _native("connectCallback", Java_com_lumorastar_JniCallback_connectCallback),
            _native("updateGcmToken", Java_com_lumorastar_JniCallback_updateGcmToken),
            _native("googlePlayIAPCallback", Java_com_lumorastar_JniCallback_googlePlayIAPCallback)};
        ASSERT_EQ(env->RegisterNatives(env->FindClass("com/lumorastar/JniCallback"), natives.data(), natives.size()),
                  JNI_OK);
        // Earlier lines go, so that the starting message can only come from JNI_OnLoad below.
        debugLines.clear();
        ASSERT_EQ(JNI_OnLoad(machine, nullptr), kJniVersion);
        FacebookSubject::getInstance()->AddObserver(this);
    }

    void OnNotify(int /*source*/, int /*type*/, const std::string& text) override { logins.push_back(text); }

    std::vector<std::string> logins;

private:
    static JNINativeMethod _native(const char* name, void (*function)(JNIEnv*, jclass, jstring)) {
        return {const_cast<char*>(name), const_cast<char*>("(Ljava/lang/String;)V"), reinterpret_cast<void*>(function)};
    }
};

TEST_F(Bridge, LoadingStartsTheApplicationAndConnectsTheActivity) {
    EXPECT_TRUE(logged("LumoraStar is starting"));

    Facebook::login();
    Facebook::logout();
    // The s suffix keeps the zero inside the string, where a plain literal would end.
    for (const std::string& productId : {"é€🎰"s, "a\0b\xff"s, ""s}) {
        javaSide().googlePlayBilling(productId);
    }
    // The slot machine sign takes two units, d83c dfb0, and the invalid byte ff arrives as fffd.
    EXPECT_EQ(activityCalls(), "connect;logout;buy e9 20ac d83c dfb0;buy 61 0 62 fffd;buy ;");
    EXPECT_EQ(javaSide().getGooglePlayIAPList(), R"({"coin1":"0,99 € 💎"})");
}

TEST_F(Bridge, LoginResultsArriveAsUtf8) {
    ASSERT_TRUE(runInJava("finishLogins"));
    EXPECT_EQ(logins, (std::vector{"fb-é🎰"s, "a\0b\uFFFD-\uFFFD\uFFFD"s, ""s, ""s}));
}

TEST_F(Bridge, PushTokensAndPurchasesGoToTheServer) {
    signIn();
    ASSERT_TRUE(runInJava("sendNulls"));
    // The sign-in came first, so it is the nulls that keep requests from being sent, not a missing
    // account.
    EXPECT_TRUE(server.allPending().empty());

    ASSERT_TRUE(runInJava("sendTokenAndPurchase"));
    EXPECT_EQ(server.pending("user/updateGcmToken").body, "token=t&gcmToken=push-🔔");
    EXPECT_EQ(server.pending("payment/googlePlay").body, "token=t&productId=&transId=%F0%9F%92%8E&receipt={💎}");
}

TEST_F(Bridge, ACallThatCannotBeMadeDoesNothing) {
    for (const char* className : {"com/lumorastar/BrokenActivity", "com/lumorastar/NoSuchActivity"}) {
        ActivityJavaSide side(*machine, className);
        side.connectToFacebook();
        side.logout();
        side.googlePlayBilling("coin1");
        EXPECT_EQ(side.getGooglePlayIAPList(), std::nullopt) << className;
        // A failed lookup leaves a Java exception behind, which the bridge must have cleared
        // itself.
        EXPECT_FALSE(takeException()) << className;
    }
    std::thread(Facebook::login).join(); // The JVM does not know this thread.
    EXPECT_EQ(activityCalls(), "");
    EXPECT_FALSE(logged("secret"));
}

} // namespace
