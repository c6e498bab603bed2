package com.lumorastar;

/** Lacks connectToFacebook, has googlePlayBilling with the wrong signature, and throws from the other two. */
final class BrokenActivity {
    static void logout() {
        throw new IllegalStateException("secret");
    }

    static void googlePlayBilling(int productId) {}

    static String getGooglePlayIAPList() {
        throw new IllegalStateException("secret");
    }
}
