#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/physics/RigidBody.h"

namespace Bindings {
namespace {

void BindRigidBody(LuaState& lua) {
    using Body = RigidBody;
    lua.Class<Body, Behaviour>("RigidBody")
        .Constructor(AddTo<Body>)
        .Method("AddForce", &Body::AddForce, Defaults(ForceMode::Force))
        .Method("AddTorque", &Body::AddTorque, Defaults(ForceMode::Force))
        .Method("MovePosition", &Body::MovePosition)
        .Method("MoveRotation", &Body::MoveRotation)
        .Method("Halt", &Body::Halt)
        .StaticProperty("gravity", &Body::GetGravity, &Body::SetGravity)
        .Property("mass", &Body::GetMass, &Body::SetMass)
        .Property("drag", &Body::GetDrag, &Body::SetDrag)
        .Property("angularDrag", &Body::GetAngularDrag, &Body::SetAngularDrag)
        .Property("velocity", &Body::GetVelocity, &Body::SetVelocity)
        .Property("angularVelocity", &Body::GetAngularVelocity, &Body::SetAngularVelocity)
        .Property("useGravity", &Body::UsesGravity, &Body::SetUsesGravity)
        .Property("isKinematic", &Body::IsKinematic, &Body::SetKinematic)
        .Property("freezeRotation", &Body::FreezesRotation, &Body::SetFreezesRotation)
        .Property("position", &Body::GetPosition, &Body::MovePosition)
        .Property("rotation", &Body::GetRotation, &Body::MoveRotation);
    lua.Enumeration<ForceMode>("ForceMode");
}

}  // namespace

BRASCA_UNIT(Engine_RigidBodyWrap) {
    lua.OnFirstUse<RigidBody>("Engine.RigidBody", BindRigidBody);
}

}  // namespace Bindings
