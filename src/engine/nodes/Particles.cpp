/*
 * Simulates particles that follow a shared recipe. The constructor emits the burst, and from
 * onEnter() on an endless action calls _advance(), which moves the living particles, emits new
 * ones and finally removes the node. Size, tint and opacity are not stored but derived in draw()
 * from each particle's age.
 */
#include "engine/nodes/Particles.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/trigonometric.hpp>

#include "engine/graphics/Caches.h"
#include "engine/graphics/Renderer.h"
#include "engine/nodes/ParticleRecipe.h"

namespace engine {
namespace {

constexpr float kMaxParticles = 2000;
constexpr int kEmitterTag = 1;

/// From a source of its own, so that a sparkle never changes what the game's random numbers bring.
float pick(ParticleRecipe::Range range) {
    // Shared by all systems and seeded by default, so the sequence is the same in each run.
    static std::minstd_rand source;
    return range.value + range.spread * std::uniform_real_distribution<float>(-1, 1)(source);
}

/// The unit vector that far clockwise from straight up.
Vec2 heading(float degrees) {
    // Sine comes first because the angle starts at the top: 0 gives (0, 1) and 90 gives (1, 0).
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Color mix(Color from, Color to, float share) {
    const auto channel = [share](float first, float second) {
        return static_cast<std::uint8_t>(first + (second - first) * share);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
            channel(from.alpha, to.alpha)};
}

float ramp(float share, float length) {
    // A length of 0 gives 1 without dividing. With a length of 0.2, a share of 0.05 gives 0.25.
    return share < length ? share / length : 1;
}

} // namespace

// The texture is looked up through _recipe, so _recipe has to stay declared before _texture.
Particles::Particles(std::string_view plistFile)
    : _file(plistFile),
      _recipe(ParticleRecipe::of(plistFile)),
      _texture(_recipe.texture.empty() ? nullptr : textureCache().get(_recipe.texture)) {
    _emit(_recipe.burst);
}

Particles* Particles::fromFile(std::string_view plistFile) {
    return make<Particles>(plistFile);
}

void Particles::onEnter() {
    // Entering again would otherwise leave two actions advancing the same particles.
    stopAction(kEmitterTag);
    run(endlessly([this](Seconds elapsed) { _advance(static_cast<float>(elapsed.count())); }), kEmitterTag);
}

void Particles::_advance(float seconds) {
    const bool isEndless = _recipe.duration < 0;
    // Moving comes before emitting, so new particles are first drawn at the place and age they
    // start with.
    _move(seconds);
    // Counts only the part of the step that lies within the duration: at age 0.75 of 1, a step of
    // 0.5 emits for 0.25.
    _emit(_recipe.rate * (isEndless ? seconds : std::clamp(_recipe.duration - _age, 0.0f, seconds)));
    _age += seconds;
    if (!isEndless && _age >= _recipe.duration && _particles.empty()) {
        remove();
    }
}

void Particles::_move(float seconds) {
    // The power makes the loss independent of the step length: a drag of 0.5 keeps half the speed
    // after one second, whether in one step or in many.
    const float keptSpeed = std::pow(1 - _recipe.drag, seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity - Vec2(0, _recipe.gravity * seconds)) * keptSpeed;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::_emit(float count) {
    // Above 0 because draw() divides by the life.
    constexpr float kShortestLife = 0.001f;
    const float room = kMaxParticles - static_cast<float>(_particles.size());
    // Carries the fraction over: 0.6 owed plus 0.7 emits one and leaves 0.3. Cutting the debt to
    // the free room keeps a full system from saving up particles for a later rush.
    for (_owed = std::min(_owed + count, room); _owed >= 1; --_owed) {
        _particles.push_back({.position{pick(_recipe.x), pick(_recipe.y)},
                              .velocity = heading(pick(_recipe.direction)) * pick(_recipe.speed),
                              .startSize = std::max(pick(_recipe.startSize), 0.0f),
                              .rotation = pick(_recipe.rotation),
                              .spin = pick(_recipe.spin),
                              .life = std::max(pick(_recipe.life), kShortestLife)});
    }
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (!_texture) {
        return;
    }
    const Size picture = _texture->size();
    // Particles keep their proportion to the recipe: from 20 to 10, one that started at 30 ends at
    // 15. If either size is 0, they all end at endSize itself.
    const float growth = _recipe.startSize.value > 0 ? _recipe.endSize / _recipe.startSize.value : 0;
    for (const Particle& particle : _particles) {
        // Stays below 1, since _move() erases a particle once its age reaches its life.
        const float share = particle.age / particle.life;
        const float endSize = growth > 0 ? particle.startSize * growth : _recipe.endSize;
        const Vec2 up = heading(particle.rotation) * (std::lerp(particle.startSize, endSize, share) / picture.width);
        const Color tint = mix(_recipe.startColor, _recipe.endColor, share);
        const float opacity =
            static_cast<float>(tint.alpha) / 255 * ramp(share, _recipe.fadeIn) * ramp(1 - share, _recipe.fadeOut);
        // The first axis is `up` turned a quarter clockwise, so (0, 1) gives (1, 0). Both are
        // scaled by size over picture width, which makes the size the drawn width and keeps the
        // picture's proportions.
        renderer.drawQuad(state.toScene * Transform{{up.y, -up.x}, up, particle.position}, {-picture.center(), picture},
                          {{}, picture}, {_texture, tint, opacity * state.opacity, _recipe.isAdditive});
    }
}

} // namespace engine
