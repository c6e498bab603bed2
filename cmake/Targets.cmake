# Compiler settings, and the one way in which a folder becomes a library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # The JNI bridge links the game into a shared library.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(LUMORA_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/lumorastar)

# Descriptions are aggregates of which callers name only the fields they need.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

if(LUMORA_SANITIZE)
    add_compile_options(-fsanitize=${LUMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LUMORA_SANITIZE})
    # Asio puts a fence around each handler, which ThreadSanitizer cannot follow. Its locks are what orders them.
    add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-tsan>)
endif()

# Makes the static library lumora::<name> from every source below the current folder but a main.cpp.
# The remaining arguments go to target_link_libraries.
function(lumora_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(lumora-${name} STATIC ${sources})
    add_library(lumora::${name} ALIAS lumora-${name})
    target_include_directories(lumora-${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lumora-${name} ${ARGN})
endfunction()
