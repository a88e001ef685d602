/*
 * Carries pose, speed and actions from a blackboard to the host. `SetTarget`, called directly or
 * by name, links the two, and `Execute` then runs each late frame, doing nothing while either is
 * absent.
 */
#include "highlights/core/ai/AiController.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/MethodList.h"
#include "highlights/core/const/ConstString.h"

namespace Tovarin::Qor::Highlights::Core::Ai {
namespace {

const Registration<AiController> AiControllerRegistration;
using Const::ConstString;

}  // namespace

void AiController::SetTarget(const Ref<Interface::IAiTarget>& target) {
    aiTarget = target;
    // The clock is passed on only here: `SetAiTarget` and `SetHost` leave it alone. A null target
    // gives the host a null clock.
    if (host) host->SetClock(target ? target->GetClock() : nullptr);
}

void AiController::Execute() {
    if (!aiTarget || !host) return;
    host->SetRotation(aiTarget->GetRotation());
    host->SetPosition(aiTarget->GetPosition());
    host->SetSpeed(aiTarget->GetFloat(ConstString::Speed));

    // In preview an empty action is played too, which lets the object simulate its animation again.
    const std::string& action = aiTarget->GetString(ConstString::Action);
    if (action.empty() && Engine::FrameLoop::IsPlaying()) return;
    host->Play(action, aiTarget->GetFloat(ConstString::ActionDeltaTime), aiTarget->GetBool(ConstString::ActionMirror));
    // Without this reset the same action would be played again on the next late frame.
    aiTarget->SetString(ConstString::Action, "");
}

void AiController::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add(ConstString::SetTarget, this, &AiController::LinkTarget);
}

void AiController::OnCreate() {
    BaseMono::OnCreate();
    if (!host) host = GetComponent<Host>();
}

void AiController::LinkTarget(const Value& target) {
    // Going through `SetTarget` rather than the field gives the host its clock as well.
    SetTarget(target.As<Interface::IAiTarget>());
}

}  // namespace Tovarin::Qor::Highlights::Core::Ai
