/*
 * Offers the physics body to Lua: forces, sleep, motion, physical properties and tweens. The
 * body's own methods are bound directly, while the tweens come from BodyTweens, whose functions
 * take the body as their first argument and so can be bound as methods. The whole table is built
 * in one binder that is passed to OnFirstUse.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/physics/BodyTweens.h"
#include "engine/physics/RigidBody.h"

namespace Bindings {
namespace {

// The axis is a template argument so that each instance is a plain function of body, end and
// duration, which can be bound with no lambda. MoveAlong<Tweens::Y>, for example, becomes
// TweenMoveY and passes Y as the index.
template <Tweens::AxisIndex Index>
Ref<Tweener> MoveAlong(RigidBody& self, float end, float duration) {
    return BodyTweens::Move(self, Index, end, duration);
}

// The calls that add force or torque take ForceMode::Force when the script gives no mode;
// AddExplosionForce also takes 0 for its upwards modifier. `position` and `rotation` are written
// through MovePosition and MoveRotation, so assigning body.position does the same as calling
// body:MovePosition. Gravity is a static property: it belongs to the class, and setting it is not
// limited to one body.
void BindRigidBody(LuaState& lua) {
    using Body = RigidBody;
    // TweenMove needs its lambda because BodyTweens::Move is overloaded, here with a Vector3 end
    // and in MoveAlong with an axis and a float. The center of mass can be set in its plain form,
    // while the world form has a getter alone. Both path tweens default to a linear path with
    // PathMode::Ignore, so keep their defaults in step.
    lua.Class<Body, Behaviour>("RigidBody")
        .Constructor(AddTo<Body>, Names("object"))
        .Method("AddForce", &Body::AddForce, Names("force", "mode"), Defaults(ForceMode::Force))
        .Method("AddTorque", &Body::AddTorque, Names("torque", "mode"), Defaults(ForceMode::Force))
        .Method("AddRelativeForce", &Body::AddRelativeForce, Names("force", "mode"), Defaults(ForceMode::Force))
        .Method("AddRelativeTorque", &Body::AddRelativeTorque, Names("torque", "mode"), Defaults(ForceMode::Force))
        .Method("AddForceAtPosition", &Body::AddForceAtPosition, Names("force", "position", "mode"),
                Defaults(ForceMode::Force))
        .Method("AddExplosionForce", &Body::AddExplosionForce,
                Names("force", "centre", "radius", "upwardsModifier", "mode"), Defaults(0.0f, ForceMode::Force))
        .Method("GetPointVelocity", &Body::GetPointVelocity, Names("point"))
        .Method("GetRelativePointVelocity", &Body::GetRelativePointVelocity, Names("localPoint"))
        .Method("Sleep", &Body::Sleep)
        .Method("WakeUp", &Body::WakeUp)
        .Method("IsSleeping", &Body::IsSleeping)
        .Method("MovePosition", &Body::MovePosition, Names("position"))
        .Method("MoveRotation", &Body::MoveRotation, Names("rotation"))
        .Method("Halt", &Body::Halt)
        .Method(
            "TweenMove", [](Body& self, Vector3 end, float duration) { return BodyTweens::Move(self, end, duration); },
            Names("end", "duration"))
        .Method("TweenMoveX", MoveAlong<Tweens::X>, Names("end", "duration"))
        .Method("TweenMoveY", MoveAlong<Tweens::Y>, Names("end", "duration"))
        .Method("TweenMoveZ", MoveAlong<Tweens::Z>, Names("end", "duration"))
        .Method("TweenRotate", &BodyTweens::Rotate, Names("angles", "duration", "mode"), Defaults(RotateMode::Fast))
        .Method("TweenLookAt", &BodyTweens::LookAt, Names("towards", "duration", "up"), Defaults(Axis::Up))
        .Method("TweenJump", &BodyTweens::Jump, Names("end", "power", "count", "duration"))
        .Method("TweenPath", &BodyTweens::Path, Names("waypoints", "duration", "type", "mode"),
                Defaults(PathType::Linear, PathMode::Ignore))
        .Method("TweenPathLocal", &BodyTweens::PathLocal, Names("waypoints", "duration", "type", "mode"),
                Defaults(PathType::Linear, PathMode::Ignore))
        .StaticProperty("gravity", &Body::GetGravity, &Body::SetGravity)
        .Property("mass", &Body::GetMass, &Body::SetMass)
        .Property("drag", &Body::GetDrag, &Body::SetDrag)
        .Property("angularDrag", &Body::GetAngularDrag, &Body::SetAngularDrag)
        .Property("velocity", &Body::GetVelocity, &Body::SetVelocity)
        .Property("angularVelocity", &Body::GetAngularVelocity, &Body::SetAngularVelocity)
        .Property("useGravity", &Body::UsesGravity, &Body::SetUsesGravity)
        .Property("isKinematic", &Body::IsKinematic, &Body::SetKinematic)
        .Property("freezeRotation", &Body::FreezesRotation, &Body::SetFreezesRotation)
        .Property("centerOfMass", &Body::GetCenterOfMass, &Body::SetCenterOfMass)
        .Property("worldCenterOfMass", &Body::GetWorldCenterOfMass)
        .Property("maxAngularVelocity", &Body::GetMaxAngularVelocity, &Body::SetMaxAngularVelocity)
        .Property("position", &Body::GetPosition, &Body::MovePosition)
        .Property("rotation", &Body::GetRotation, &Body::MoveRotation);
    // Registered by the binder, so this enumeration arrives together with the class and has no
    // unit of its own.
    lua.Enumeration<ForceMode>("ForceMode");
}

}  // namespace

// Passes the binder on without running it, so nothing about the body is registered by this line
// itself.
BRASCA_UNIT(Engine_RigidBodyWrap) {
    lua.OnFirstUse<RigidBody>("Engine.RigidBody", BindRigidBody);
}

}  // namespace Bindings
