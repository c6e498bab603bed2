#pragma once

// The bridge to the app's Java side, whose two classes are GameActivity and JniCallback of the package com.lumorastar.
// Loading the library runs the start hook and makes the activity the game's JavaSide. Calls in both directions are
// made on the main thread. These three and JNI_OnLoad are the library's whole interface.

#include <jni.h>

extern "C" {

/// Null counts as a login that gave no token.
JNIEXPORT void JNICALL Java_com_lumorastar_JniCallback_connectCallback(JNIEnv* env, jclass, jstring facebookToken);

// Null sends nothing.
JNIEXPORT void JNICALL Java_com_lumorastar_JniCallback_updateGcmToken(JNIEnv* env, jclass, jstring pushToken);
JNIEXPORT void JNICALL Java_com_lumorastar_JniCallback_googlePlayIAPCallback(JNIEnv* env, jclass, jstring purchase);

} // extern "C"
