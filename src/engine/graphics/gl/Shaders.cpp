/*
 * Builds a program for each shading out of shared declarations and a main function of its own, and
 * makes it current. The programs give the three attributes the same locations, so Batch can set
 * its pointers without asking which one is in use. The sampler keeps its initial value 0 and so
 * reads texture unit 0.
 */
#include "engine/graphics/gl/Shaders.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The varyings must match those in kFragmentInputs by name and type, or the programs will not
// link.
constexpr const char* kVertexInputs =
    "attribute vec2 aPosition; attribute vec2 aSource; attribute vec4 aTint;"
    "varying vec2 source; varying vec4 tint;";
constexpr const char* kVertexMain =
    "void main() { gl_Position = vec4(aPosition, 0.0, 1.0); source = aSource; tint = aTint; }";

// Medium precision cannot tell the pixels of a large texture apart, and software GL only pays for converting to it.
constexpr const char* kFragmentInputs = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float; precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture; uniform float threshold; varying vec2 source; varying vec4 tint;)";

/// In the order of Shading.
constexpr std::array kFragmentMains{
    "void main() { gl_FragColor = tint; }",
    "void main() { gl_FragColor = texture2D(picture, source) * tint; }",
    "void main() { vec4 texel = texture2D(picture, source);"
    "              gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a) * tint; }",
    "void main() { if (texture2D(picture, source).a * tint.a <= threshold) discard; gl_FragColor = tint; }",
};

void attach(GLuint program, GLenum stage, std::array<const char*, 2> source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, source.size(), source.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

GLuint link(const char* fragmentMain) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, {kVertexInputs, kVertexMain});
    attach(program, GL_FRAGMENT_SHADER, {kFragmentInputs, fragmentMain});
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, Shaders::kPosition, "aPosition");
    glBindAttribLocation(program, Shaders::kSource, "aSource");
    glBindAttribLocation(program, Shaders::kTint, "aTint");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A shader that fails to compile shows up here too, as its program cannot link. The program is
    // returned all the same, and its nonzero id keeps use() from building it again.
    if (isLinked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        debugLog("A shader did not build: %s", reason.data());
    }
    return program;
}

} // namespace

void Shaders::use(Shading shading, float alphaThreshold) {
    static_assert(kFragmentMains.size() == kCount);
    const auto index = static_cast<std::size_t>(shading);
    GLuint& program = _programs[index];
    if (program == 0) {
        program = link(kFragmentMains[index]);
    }
    glUseProgram(program);
    // A uniform goes to the program in use, so this follows glUseProgram.
    if (shading == Shading::Mask) {
        glUniform1f(glGetUniformLocation(program, "threshold"), alphaThreshold);
    }
}

} // namespace engine
