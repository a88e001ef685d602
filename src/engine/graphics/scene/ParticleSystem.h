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

    /// Of the disc about z that particles are born on; 0 is the object's own place.
    float coneRadius = 0;

    /// Times game time: 2 runs the particles twice as fast.
    float simulationSpeed = 1;

    /// The most that live at once. More than `MostParticles` counts as that many, so that one system cannot take the
    /// memory of all.
    int maxParticles = 1000;
    static constexpr int MostParticles = 100'000;

    /// Alpha falls to 0 over a particle's life.
    bool fadesOut = true;

    /// Starts a round of emission; after `Pause`, goes on where it was.
    void Play();

    /// Holds births and particles still until `Play`; `Simulate` still moves them.
    void Pause();

    /// Stops the births; the living particles live on.
    void Stop();

    /// Kills the living particles.
    void Clear();

    /// Births at once, up to `maxParticles`.
    void Emit(int count);

    /// Giving births: playing and not paused.
    bool IsPlaying() const { return _isPlaying && !_isPaused; }
    bool IsPaused() const { return _isPaused; }
    /// Neither playing nor paused, with no particle left.
    bool IsStopped() const { return !IsAlive(); }
    bool IsAlive() const { return _isPlaying || _isPaused || !_particles.empty(); }

    /// Seconds into the round of emission, from 0 to `duration`.
    float GetTime() const { return _time; }
    void SetTime(float seconds);
    std::span<const Particle> GetParticles() const { return _particles; }

    /// Advances as a frame does, by these seconds of its own time.
    void Simulate(float seconds);

    Bounds GetBounds() const override;

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    /// `maxParticles` within 0 and `MostParticles`.
    int GetCapacity() const;

    std::vector<Particle> _particles;
    float _time = 0;
    float _owedBirths = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
};

}  // namespace Engine
