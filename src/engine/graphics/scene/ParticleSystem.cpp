/*
 * Runs a particle simulation on the CPU, in world space. Each frame OnFrame scales game time and
 * passes it to Simulate, which ages, moves and removes the living particles and then, while a
 * round plays, turns the emission rate into births through Emit. Playing and paused are separate
 * flags: pausing keeps the round's time, and Simulate itself looks only at the playing flag.
 * GetCapacity caps births, the reserved memory and the births owed.
 */
#include "engine/graphics/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/FieldList.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/MethodList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<ParticleSystem> ParticleSystemRegistration;

/// A point on the disc about z, spread evenly over it.
Vector3 OnDisc(float radius) {
    // Written so that NaN also gives the centre.
    if (!(radius > 0)) return Vector3(0);
    // The root evens out the area: a quarter of the disc lies within half the radius, and a draw
    // of 0.25 gives just that half.
    const float distance = radius * std::sqrt(Random::Float(0, 1)), turn = Random::Float(0, glm::two_pi<float>());
    return {distance * std::cos(turn), distance * std::sin(turn), 0};
}

/// A direction inside the cone about z, spread evenly over the cone's cap.
Vector3 InCone(float halfAngle) {
    const float most = glm::radians(std::clamp(halfAngle, 0.0f, 180.0f));
    // Bands of equal height on a sphere have equal area, so an even cosine gives even directions.
    // At 0 degrees it is always 1, straight along z; at 180 the whole sphere is covered.
    const float cosine = Random::Float(std::cos(most), 1);
    // Rounding could push the difference just below 0, whose root is NaN.
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = Random::Float(0, glm::two_pi<float>());
    return {sine * std::cos(turn), sine * std::sin(turn), cosine};
}

}  // namespace

void ParticleSystem::Play() {
    // Resumes only a round that was paused while playing. Any other call starts a round from 0 and
    // leaves the living particles alone.
    if (std::exchange(_isPaused, false) && _isPlaying) return;
    _isPlaying = true;
    _time = 0;
    _owedBirths = 0;
    _particles.reserve(static_cast<std::size_t>(GetCapacity()));
}

void ParticleSystem::Pause() {
    _isPaused = true;
}

void ParticleSystem::Stop() {
    _isPlaying = _isPaused = false;
}

void ParticleSystem::SetTime(float seconds) {
    _time = seconds > 0 ? std::min(seconds, std::max(duration, 0.0f)) : 0;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

// Works whether or not the system plays. Place and direction are fixed in the world at birth, so
// moving the object later doesn't drag its particles along. Births beyond the capacity are
// dropped.
void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.GetPosition();
    const Rotation rotation = transform.GetRotation();
    const auto capacity = static_cast<std::size_t>(GetCapacity());
    for (int i = 0; i < count && _particles.size() < capacity; ++i)
        _particles.push_back({.position = origin + rotation * OnDisc(coneRadius),
                              .velocity = rotation * InCone(coneAngle) * startSpeed,
                              .lifetime = startLifetime > 0 ? startLifetime : 0,
                              .size = startSize,
                              .color = startColor});
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    // The old ones move first, so that those born now start at the object.
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.age += seconds;
        // A lifetime of 0 ends here on the first step, so the division below never sees 0.
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, and i stays put so that this one is aged too.
            // Removal is cheap, but the particles don't keep their order of birth.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        const float left = 1 - particle.age / particle.lifetime;
        // Worked out from startColor each time, as scaling the particle's own alpha would compound
        // the fade. A later change of startColor's alpha thus shows on living particles too.
        particle.color.a = fadesOut ? startColor.a * left : startColor.a;
        ++i;
    }
    // Comes after the movement, so that particles live out their time once births stop.
    if (!_isPlaying) return;
    // A single round emits only for what is left of it: at 4.5 of 5 seconds, a step of 1 counts as
    // 0.5.
    const float emitting = looping ? seconds : std::clamp(duration - _time, 0.0f, seconds);
    _time += seconds;
    // Keeps the overshoot: 5.25 in a round of 5 goes on at 0.25. A duration of 0 would make fmod
    // return NaN.
    if (looping && _time >= duration) _time = duration > 0 && std::isfinite(_time) ? std::fmod(_time, duration) : 0;
    // No more is owed than there is room for, so that a huge rate or step fills the system and the count stays an int.
    if (emissionRate > 0 && emitting > 0)
        _owedBirths = std::min(_owedBirths + emissionRate * emitting, static_cast<float>(GetCapacity()));
    // Whole births happen now and the fraction waits. At 10 a second, a step of 1/16 owes 0.625
    // and gives none; the next makes 1.25, which gives one and keeps 0.25.
    const float births = std::floor(_owedBirths);
    _owedBirths -= births;
    Emit(static_cast<int>(births));
    if (!looping && _time >= duration) {
        _time = std::max(duration, 0.0f);
        _isPlaying = false;
    }
}

Bounds ParticleSystem::GetBounds() const {
    if (_particles.empty()) return {};
    Bounds bounds{.center = _particles.front().position};
    float largest = 0;
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(particle.position);
        largest = std::max(largest, particle.size);
    }
    // Positions are sprite centres, so the box grows by half the largest sprite on each side.
    bounds.extents += Vector3(largest / 2);
    return bounds;
}

void ParticleSystem::ListFields(FieldList& fields) {
    Renderer::ListFields(fields);
    fields.Add("duration", duration).Add("looping", looping).Add("playOnAwake", playOnAwake);
    fields.Add("startLifetime", startLifetime).Add("startSpeed", startSpeed).Add("startSize", startSize);
    fields.Add("startColor", startColor).Add("gravity", gravity).Add("emissionRate", emissionRate);
    fields.Add("coneAngle", coneAngle).Add("maxParticles", maxParticles).Add("fadesOut", fadesOut);
    fields.Add("coneRadius", coneRadius).Add("simulationSpeed", simulationSpeed);
}

void ParticleSystem::ListMethods(MethodList& methods) {
    Renderer::ListMethods(methods);
    methods.Add("Play", this, &ParticleSystem::Play).Add("Pause", this, &ParticleSystem::Pause);
    methods.Add("Stop", this, &ParticleSystem::Stop);
    methods.Add("Clear", this, &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Runs at every enabling. A round that was going when the system was disabled goes on instead
    // of starting over.
    if (playOnAwake && !_isPlaying) Play();
}

int ParticleSystem::GetCapacity() const {
    return std::clamp(maxParticles, 0, MostParticles);
}

void ParticleSystem::OnFrame() {
    // A speed of 0 or less also holds everything still, since Simulate ignores such steps.
    if (!_isPaused) Simulate(Time::GetDelta() * simulationSpeed);
}

}  // namespace Engine
