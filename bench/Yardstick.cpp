// What the game is measured against: a bare OpenGL ES loop that draws one full-screen picture and 200 turning sprites,
// and waits for each frame to finish. It prints a line after its first frame, and its figures at the end.

#include <cmath>
#include <cstdio>
#include <numbers>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "Samples.h"

namespace {

constexpr int kWidth = 1140;
constexpr int kHeight = 640;
constexpr int kSprites = 200;
constexpr int kSpriteSide = 48;
constexpr int kFrames = 300;

// Four floats in a row, which the vertex shader reads as one vec4: the position in xy and the
// place in the texture in zw.
struct Vertex {
    float x, y, u, v;
};

void useProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER,
           "attribute vec4 v; varying vec2 uv; void main() { gl_Position = vec4(v.xy, 0, 1); uv = v.zw; }");
    attach(GL_FRAGMENT_SHADER,
           "precision highp float; uniform highp sampler2D t; varying vec2 uv;"
           "void main() { gl_FragColor = texture2D(t, uv); }");
    glLinkProgram(program);
    glUseProgram(program);
    // The program has a single attribute, and draw() feeds it through index 0.
    glEnableVertexAttribArray(0);
}

GLuint makeTexture(int width, int height) {
    // Read as bytes on a little-endian machine, the pixel is red 0x20, green 0x40, blue 0x80 and
    // alpha 0xC0. No colour exceeds the alpha, as premultiplied blending expects.
    const std::vector<GLuint> pixels(static_cast<std::size_t>(width) * height, 0xC0804020);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for textures whose sides are not powers of two, such as 1140
    // by 640.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void addQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height, float angle) {
    // Bit 0 of a corner is its u and bit 1 its v, so corner 2 is u = 0, v = 1. The two triangles
    // share the diagonal from 0 to 3.
    for (const int corner : {0, 1, 3, 0, 3, 2}) {
        const auto u = static_cast<float>(corner & 1);
        const auto v = static_cast<float>(corner >> 1);
        const float dx = (u - 0.5f) * width;
        const float dy = (v - 0.5f) * height;
        // The corner is turned about the centre in pixels, then scaled to clip space, where x = 0
        // becomes -1, 570 becomes 0 and 1140 becomes 1.
        vertices.push_back({(x + dx * std::cos(angle) - dy * std::sin(angle)) * 2 / kWidth - 1,
                            (y + dx * std::sin(angle) + dy * std::cos(angle)) * 2 / kHeight - 1, u, v});
    }
}

void draw(GLuint texture, const std::vector<Vertex>& vertices) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // No buffer object is bound, so GL reads straight from the vector, which must stay unchanged
    // until the draw call returns.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void drawFrame(GLuint picture, GLuint sprite, float angle) {
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<Vertex> vertices;
    addQuad(vertices, kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight, 0);
    draw(picture, vertices);
    vertices.clear();
    for (int index = 0; index < kSprites; ++index) {
        // The remainders scatter the sprites over the picture in the same way on every run: sprite
        // 12 lies at x = 1164 % 1140 = 24. One draw call then takes the whole batch.
        addQuad(vertices, static_cast<float>(index * 97 % kWidth), static_cast<float>(index * 53 % kHeight),
                kSpriteSide, kSpriteSide, angle + static_cast<float>(index));
    }
    draw(sprite, vertices);
    // Without this, the timer would stop once the commands are queued, not when they are done. The
    // buffers are never swapped, so the display's refresh does not hold a frame back.
    glFinish();
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // The context attributes take effect only if they are set before the window and its context
    // are made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_Window* window = SDL_CreateWindow("yardstick", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "no OpenGL ES: %s\n", SDL_GetError());
        return 1;
    }
    useProgram();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLuint picture = makeTexture(kWidth, kHeight);
    const GLuint sprite = makeTexture(kSpriteSide, kSpriteSide);

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = bench::Clock::now();
        // Three degrees a frame, so 300 frames make two and a half turns.
        drawFrame(picture, sprite, static_cast<float>(frame) * std::numbers::pi_v<float> / 60);
        times.push_back(bench::millisecondsSince(start));
        if (frame == 0) {
            // stderr is not buffered, so a program that waits for this line sees it at once.
            std::fputs("first frame\n", stderr);
        }
    }
    // measureYardstick() searches for this word and reads the two numbers after it in this order.
    std::fprintf(stderr, "figures %f %f\n", bench::median(times), bench::peakMegabytes());
}
