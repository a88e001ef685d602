/*
 * Drives an animation controller in two ways, chosen by whether the frame loop is playing. In
 * play, an action fires a trigger, and the frame step copies the clock's scale to the controller's
 * speed. Outside play, an action is advanced frame by frame into a recording, and Play and
 * SetSpeed first call Start themselves to fetch the controller.
 */
#include "highlights/core/object/AnimationObject.h"

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/FieldList.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Tovarin::Qor::Highlights::Core::Object {

void AnimationObject::Play(std::string_view action, float offsetTime, bool mirror) {
    if (!Engine::FrameLoop::IsPlaying()) {
        Start();
        StartPlayback(action, offsetTime, mirror);
        return;
    }
    if (action.empty() || !animator) return;
    animator->SetParameter(MirrorParameter, mirror ? 1 : 0);
    animator->SetTrigger(action);
}

void AnimationObject::SetSpeed(float newSpeed) {
    if (!Engine::FrameLoop::IsPlaying()) Start();
    speed = newSpeed;
    if (animator) animator->SetParameter(SpeedParameter, newSpeed);
}

void AnimationObject::Step() {
    BaseObject::Step();
    if (!animator || !clock) return;
    // Compared first, so that the controller is written only when the scale differs.
    if (const float scale = clock->GetScale(); animator->GetSpeed() != scale) animator->SetSpeed(scale);
}

void AnimationObject::ListFields(FieldList& fields) {
    BaseObject::ListFields(fields);
    fields.Add("animator", animator).Add("speed", speed);
}

std::vector<const Type*> AnimationObject::GetRequiredComponents() const {
    return {&TypeOf<Engine::AnimationController>()};
}

void AnimationObject::Start() {
    // Runs again on each Play or SetSpeed outside play, so the base then takes its position from
    // the transform anew.
    BaseObject::Start();
    animator = GetComponent<Engine::AnimationController>();
}

void AnimationObject::StartPlayback(std::string_view action, float offsetTime, bool mirror) {
    if (!animator) return;
    // At 30 frames per second an offset of 0.5 gives 15 frames; a negative offset gives none.
    const int frames = std::max(0, Truncate(frameRate * offsetTime));
    Transform& transform = GetTransform();
    // The pose is carried across Rebind, so that the preview shows the object where it stood.
    const Engine::Rotation rotationBefore = transform.GetRotation();
    const Vector3 positionBefore = transform.GetPosition();
    animator->Rebind();
    transform.SetRotation(rotationBefore);
    transform.SetPosition(positionBefore);

    // Ends the playback that an earlier preview left running, before recording anew.
    animator->StopPlayback();
    animator->SetRecorderStartTime(0);
    animator->StartRecording(frames);
    animator->SetParameter(SpeedParameter, speed);
    if (!action.empty()) {
        animator->SetParameter(MirrorParameter, mirror ? 1 : 0);
        animator->SetTrigger(action);
    }
    for (int i = 0; i < frames; ++i) animator->Advance(1 / frameRate);
    animator->StopRecording();
    animator->StartPlayback();
}

}  // namespace Tovarin::Qor::Highlights::Core::Object
