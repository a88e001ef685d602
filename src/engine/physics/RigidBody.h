#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// How `AddForce` counts what it is given.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
std::span<const EnumEntry> EnumEntries(ForceMode);

/// Moves its object by velocity, gravity and the forces added to it, one fixed step at a time. It meets nothing: the
/// colliders only answer ray casts.
class RigidBody final : public Behaviour {
public:
    /// In world units a second squared; shared by every body.
    static Vector3 GetGravity();
    static void SetGravity(Vector3 gravity);

    float GetMass() const { return _mass; }
    /// Kept above zero.
    void SetMass(float mass);

    /// Slows the velocity by this share a second.
    float GetDrag() const { return _drag; }
    void SetDrag(float drag) { _drag = std::max(drag, 0.0f); }
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }

    Vector3 GetVelocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);

    /// Degrees a second about each world axis.
    Vector3 GetAngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 degrees);

    bool UsesGravity() const { return _usesGravity; }
    void SetUsesGravity(bool uses) { _usesGravity = uses; }

    /// Moved only by its transform and `MovePosition`: forces, gravity and velocity leave it alone.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Where forces at a point turn it about and where it turns about, in its object's space.
    Vector3 GetCenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(Vector3 local) { _centerOfMass = local; }
    Vector3 GetWorldCenterOfMass() const;

    /// In degrees a second; a faster turn is slowed to it. Kept at zero or above.
    float GetMaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float degrees) { _maxAngularVelocity = std::max(degrees, 0.0f); }

    /// Keeps it from turning, whatever its angular velocity.
    bool FreezesRotation() const { return _freezesRotation; }
    void SetFreezesRotation(bool freezes) { _freezesRotation = freezes; }

    /// Counts in the next fixed step; impulses and velocity changes apply at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    /// In degrees a second squared for `Acceleration`, and scaled by the mass like a force otherwise.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Along its own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// The force, and the turn it gives about the centre of mass from `position` in the world, as if all the mass
    /// were one unit from the centre.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    /// Pushes away from `centre`, with `force` there falling to nothing at `radius`, at the centre of mass;
    /// `upwardsModifier` lowers the centre by that much so that the push lifts.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// How fast a point in the world moves with the body, its turn included; the relative form takes a point in its
    /// object's space.
    Vector3 GetPointVelocity(Vector3 point) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    /// A sleeping body takes no steps until it is woken, by `WakeUp` or by a force, a torque or a velocity.
    void Sleep();
    void WakeUp() { _isSleeping = false; }
    bool IsSleeping() const { return _isSleeping; }

    void MovePosition(Vector3 position);
    void MoveRotation(Rotation rotation);
    Vector3 GetPosition() const;
    Rotation GetRotation() const;

    /// Stops it: velocities and owed forces become zero.
    void Halt();

    /// What one fixed step of that length does.
    void Step(float seconds);

    void ListFields(FieldList& fields) override;

private:
    void OnFixedStep() override;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
    Vector3 _force{0};
    Vector3 _torque{0};
    bool _usesGravity = true;
    bool _isKinematic = false;
    bool _freezesRotation = false;
    bool _isSleeping = false;
    Vector3 _centerOfMass{0};
    float _maxAngularVelocity = glm::degrees(7.0f);
};

}  // namespace Engine
