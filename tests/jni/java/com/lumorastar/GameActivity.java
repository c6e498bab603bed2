package com.lumorastar;

import java.util.stream.Collectors;

/** Takes the app's activity's place in the bridge's tests. */
final class GameActivity {
    /** What the game has asked for, in ASCII, so that reading it does not rely on the code under test. */
    private static String calls = "";

    static void connectToFacebook() {
        calls += "connect;";
    }

    static void logout() {
        calls += "logout;";
    }

    static void googlePlayBilling(String productId) {
        calls += productId.chars().mapToObj(Integer::toHexString).collect(Collectors.joining(" ", "buy ", ";"));
    }

    static String getGooglePlayIAPList() {
        return "{\"coin1\":\"0,99 € 💎\"}";
    }

    // The rest is for the tests to call.

    static String calls() {
        return calls;
    }

    static void finishLogins() {
        JniCallback.connectCallback("fb-é🎰");
        JniCallback.connectCallback("a\0b\ud83c-\udfb0\ud83c");
        JniCallback.connectCallback("");
        JniCallback.connectCallback(null);
    }

    static void sendTokenAndPurchase() {
        JniCallback.updateGcmToken("push-🔔");
        JniCallback.googlePlayIAPCallback("{\"signedData\":\"{💎}\",\"signature\":\"💎\"}");
    }

    static void sendNulls() {
        JniCallback.connectCallback(null);
        JniCallback.updateGcmToken(null);
        JniCallback.googlePlayIAPCallback(null);
    }

    static void loadLibrary() {
        System.load(System.getProperty("bridge"));
    }
}
