#pragma once

// Between the game's UTF-8 and Java's UTF-16. JNI's own "UTF" functions will not do: they spell NUL and the letters
// beyond the basic plane in a way that is not UTF-8. Whatever is malformed becomes the replacement letter.

#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

namespace lumora {

/// Nothing for null.
[[nodiscard]] std::optional<std::string> fromJavaText(JNIEnv& env, jstring text);
/// A local reference; null, with an exception pending, when the JVM is out of memory.
[[nodiscard]] jstring toJavaText(JNIEnv& env, std::string_view utf8);

} // namespace lumora
