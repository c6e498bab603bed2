package com.lumorastar;

final class JniCallback {
    static native void connectCallback(String facebookToken);

    static native void updateGcmToken(String pushToken);

    static native void googlePlayIAPCallback(String purchase);
}
