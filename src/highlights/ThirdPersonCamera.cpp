/*
 * Turns pointer movement into a yaw and a pitch, then puts its object `m_fDistance` behind the
 * target along the resulting view. The target is settled once at start, and each late frame
 * rebuilds the whole pose from the two stored angles, overwriting what else moved this transform.
 */
#include "highlights/ThirdPersonCamera.h"

#include "engine/core/FieldList.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/system/input/Input.h"

namespace {

using namespace Engine;

const Registration<ThirdPersonCamera> ThirdPersonCameraRegistration;

constexpr float AxisDivisor = 10;

}  // namespace

void ThirdPersonCamera::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("follow", follow).Add("m_fDistance", m_fDistance).Add("m_fXSpeed", m_fXSpeed);
    fields.Add("m_fYMinLimit", m_fYMinLimit).Add("m_fYMaxLimit", m_fYMaxLimit).Add("m_fYRot", m_fYRot);
}

std::vector<const Type*> ThirdPersonCamera::GetRequiredComponents() const {
    return {&TypeOf<Camera>()};
}

void ThirdPersonCamera::Start() {
    if (Alive(follow)) return;
    if (const Ref<SceneObject> player = SceneObject::Find(PlayerName)) follow = Share(&player->GetTransform());
}

void ThirdPersonCamera::OnLateFrame() {
    // With nothing to circle it stays where it is.
    if (!Alive(follow)) return;
    if (Input::IsHeld(MouseButton::Primary)) {
        // An axis reading of 0.2 at speed 350 turns the view by 7 degrees.
        m_fXRot += Input::GetAxis("Mouse X") / AxisDivisor * m_fXSpeed;
        m_fYRot -= Input::GetAxis("Mouse Y") / AxisDivisor * m_fXSpeed;
    }
    // The inner max keeps the bounds ordered, as std::clamp requires: limits of 30 and 10 pin the
    // pitch at 30.
    m_fYRot = std::clamp(m_fYRot, m_fYMinLimit, std::max(m_fYMinLimit, m_fYMaxLimit));
    const Rotation rotation = FromAngles({m_fYRot, m_fXRot, 0});
    Transform& own = GetTransform();
    own.SetRotation(rotation);
    own.SetPosition(rotation * Vector3(0, 0, -m_fDistance) + follow->GetPosition());
}
