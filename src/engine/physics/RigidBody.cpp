/*
 * Moves a body by its velocities, with gravity, drag and gathered forces applied once per fixed
 * step. Forces and torques either wait in `_force` and `_torque` until `Step` uses and clears
 * them, or change the velocities at once, depending on the mode. Angular velocity is in degrees
 * per second, so code that mixes it with lever arms converts to or from radians. Kinematic bodies
 * ignore forces and are not stepped.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<RigidBody> RigidBodyRegistration;

// Mass is a divisor in `Step` and in the impulse modes, so `SetMass` keeps it above zero.
constexpr float LeastMass = 1e-7f;

// Shared by all bodies.
Vector3 Gravity{0, -9.81f, 0};

}  // namespace

std::span<const EnumEntry> EnumEntries(ForceMode) {
    using enum ForceMode;
    static constexpr EnumEntry Entries[] = {
        {"Force", Force}, {"Acceleration", Acceleration}, {"Impulse", Impulse}, {"VelocityChange", VelocityChange}};
    return Entries;
}

Vector3 RigidBody::GetGravity() {
    return Gravity;
}

void RigidBody::SetGravity(Vector3 gravity) {
    Gravity = gravity;
}

void RigidBody::SetMass(float mass) {
    _mass = std::max(mass, LeastMass);
}

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    // Drops gathered forces along with the velocities, so a body made dynamic again does not
    // resume its old motion.
    if (isKinematic) Halt();
}

void RigidBody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 degrees) {
    _angularVelocity = degrees;
    WakeUp();
}

Vector3 RigidBody::GetWorldCenterOfMass() const {
    return GetTransform().ToWorldPoint(_centerOfMass);
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic) return;
    WakeUp();
    // The first two modes act over time, the last two at once. With mass 2 and a force of 10,
    // `Force` adds 10 / 2 × 0.02 = 0.1 to the velocity in a step of 0.02 s, while `Impulse` adds 5
    // immediately. `Acceleration` multiplies by mass to cancel the division in `Step`.
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _force += force * _mass; break;
        case ForceMode::Impulse: _velocity += force / _mass; break;
        case ForceMode::VelocityChange: _velocity += force; break;
    }
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic) return;
    WakeUp();
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        // Mass stands in for the moment of inertia, so a body's shape has no effect on how it
        // turns.
        case ForceMode::Acceleration: _torque += torque * _mass; break;
        case ForceMode::Impulse: _angularVelocity += torque / _mass; break;
        case ForceMode::VelocityChange: _angularVelocity += torque; break;
    }
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(GetRotation() * force, mode);
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(GetRotation() * torque, mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm's cross product is in radian terms: a force of (0, 1, 0) applied 1 unit along
    // x gives a torque of about 57.3 around z.
    AddTorque(glm::degrees(glm::cross(position - GetWorldCenterOfMass(), force)), mode);
}

void RigidBody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier, ForceMode mode) {
    // The modifier lowers the centre for the direction only, which tilts the push upwards; the
    // falloff uses the true centre.
    const Vector3 away = GetWorldCenterOfMass() - (centre - Vector3(0, upwardsModifier, 0));
    const float distance = glm::length(GetWorldCenterOfMass() - centre);
    if (!(radius > 0) || distance >= radius) return;
    const float length = glm::length(away);
    const Vector3 direction = length > 0 ? away / length : Axis::Up;
    // Falls off evenly to nothing at the radius: at distance 4 of 10, 60% of the force is left.
    AddForce(direction * force * (1 - distance / radius), mode);
}

Vector3 RigidBody::GetPointVelocity(Vector3 point) const {
    // The cross product gives a linear speed only for radians.
    return _velocity + glm::cross(glm::radians(_angularVelocity), point - GetWorldCenterOfMass());
}

Vector3 RigidBody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(GetTransform().ToWorldPoint(localPoint));
}

void RigidBody::Sleep() {
    Halt();
    _isSleeping = true;
}

void RigidBody::MovePosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

void RigidBody::MoveRotation(Rotation rotation) {
    GetTransform().SetRotation(rotation);
}

Vector3 RigidBody::GetPosition() const {
    return GetTransform().GetPosition();
}

Rotation RigidBody::GetRotation() const {
    return GetTransform().GetRotation();
}

void RigidBody::Halt() {
    _velocity = _angularVelocity = _force = _torque = Vector3(0);
}

void RigidBody::Step(float seconds) {
    if (_isKinematic || _isSleeping || !(seconds > 0)) return;
    const Vector3 pull = _usesGravity ? Gravity : Vector3(0);
    // Velocity is updated before position, so this step already moves at the new speed. Dividing
    // by the drag term slows without reversing: a speed of 10 with drag 1 over 0.5 s becomes 10 /
    // 1.5, about 6.67.
    _velocity = (_velocity + (pull + _force / _mass) * seconds) / (1 + _drag * seconds);
    _angularVelocity = (_angularVelocity + _torque / _mass * seconds) / (1 + _angularDrag * seconds);
    // Cleared before the early return below, so that forces last a single step even when rotation
    // is frozen.
    _force = _torque = Vector3(0);
    // Scaling the whole vector limits the speed but keeps the axis.
    if (const float fastest = glm::length(_angularVelocity); fastest > _maxAngularVelocity)
        _angularVelocity *= _maxAngularVelocity / fastest;
    const float speed = glm::length(_angularVelocity);

    Transform& transform = GetTransform();
    transform.SetPosition(transform.GetPosition() + _velocity * seconds);
    // A speed of 0 must stop here, as the axis below is divided by it.
    if (_freezesRotation || speed <= 0) return;
    // About the centre of mass, which the turn leaves where it is.
    const Vector3 centre = GetWorldCenterOfMass();
    // At 90 degrees per second, a step of 0.02 s turns 1.8 degrees. The turn is on the left
    // because the axis is in world space.
    transform.SetRotation(AroundAxis(speed * seconds, _angularVelocity / speed) * transform.GetRotation());
    // The second call sees the new rotation, so the difference is how far the turn carried the
    // centre of mass, and adding it puts the centre back.
    transform.SetPosition(transform.GetPosition() + centre - GetWorldCenterOfMass());
}

void RigidBody::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("mass", _mass).Add("drag", _drag).Add("angularDrag", _angularDrag);
    fields.Add("useGravity", _usesGravity).Add("isKinematic", _isKinematic).Add("freezeRotation", _freezesRotation);
    fields.Add("centerOfMass", _centerOfMass).Add("maxAngularVelocity", _maxAngularVelocity);
}

void RigidBody::OnFixedStep() {
    Step(Time::GetFixedDelta());
}

}  // namespace Engine
