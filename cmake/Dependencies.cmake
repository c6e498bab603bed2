find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(RapidJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(TinyXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11) # Only to end the program when its X server goes away.

# Pillow comes from the distribution, whose Python need not be the first on the PATH.
find_program(LUMORA_PYTHON python3 HINTS /usr/bin REQUIRED)

# Only the JNI bridge and its tests need a JDK. A JVM cannot run under the sanitizers, so those builds do without.
if(NOT LUMORA_SANITIZE)
    find_package(JNI COMPONENTS JVM)
endif()
