#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// A particle system round its position. It removes itself when it has finished, which an endless one never does.
class Particles : public Node {
public:
    explicit Particles(std::string_view plistFile);

    [[nodiscard]] static Particles* fromFile(std::string_view plistFile);

    /// The name of its file.
    [[nodiscard]] std::string_view pictureName() const override { return _file; }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float startSize;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void _advance(float seconds);
    void _move(float seconds);
    void _emit(float count);

    std::string _file;
    const ParticleRecipe& _recipe;
    Ref<Texture> _texture;
    std::vector<Particle> _particles;
    float _age = 0;
    float _owed = 0; ///< The fraction of a particle that is still to be emitted.
};

} // namespace engine
