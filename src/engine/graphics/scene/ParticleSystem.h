#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/scene/Renderer.h"

namespace Engine {

/// Sprites that are born at its object, fly off in a cone about its z axis, fall, fade and die. They are drawn facing
/// the camera, with its material, and move on game time.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color = Color::White;
    };

    /// Seconds of one round of emission.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White;

    /// In world units a second squared, downward.
    float gravity = 0;

    /// Births a second.
    float emissionRate = 10;

    /// Half the cone's opening, in degrees; 0 fires straight along z.
    float coneAngle = 25;
    int maxParticles = 1000;

    /// Alpha falls to 0 over a particle's life.
    bool fadesOut = true;

    void Play();

    /// Stops the births; the living particles live on.
    void Stop();

    /// Kills the living particles.
    void Clear();

    /// Births at once, up to `maxParticles`.
    void Emit(int count);

    bool IsPlaying() const { return _isPlaying; }
    bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    std::span<const Particle> GetParticles() const { return _particles; }

    /// Advances as a frame does.
    void Simulate(float seconds);

    Bounds GetBounds() const override;

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Particle> _particles;
    float _time = 0;
    float _owedBirths = 0;
    bool _isPlaying = false;
};

}  // namespace Engine
