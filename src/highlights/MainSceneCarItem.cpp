/*
 * Lets a car of the scene drive off after a wait. Play chooses the wait and schedules DoPlay,
 * which draws the trigger when its time comes; OnDisable drops a call that still waits.
 */
#include "highlights/MainSceneCarItem.h"

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/FieldList.h"
#include "engine/core/Random.h"
#include "engine/scene/MethodList.h"

namespace Tovarin::Qor {
namespace {

const Registration<MainSceneCarItem> MainSceneCarItemRegistration;

}  // namespace

void MainSceneCarItem::Play(float delay) {
    if (!_animator) return;
    if (delay == 0) delay = Engine::Random::Float(delayMin, delayMax);
    CallAfter(delay, GetDoPlay());
}

void MainSceneCarItem::Stop() {
    if (!Alive(_animator)) return;
    _animator->StopPlayback();
}

void MainSceneCarItem::DoPlay() {
    if (!Alive(_animator) || !_animator->GetStateMachine()) return;
    // The draw leaves out its upper bound, hence the + 1. With the defaults 1 and 5 it yields 1 to
    // 5, and a 3 fires "CarWay3".
    const int suffix = Engine::Random::Integer(triggerSuffixMin, triggerSuffixMax + 1);
    _animator->SetTrigger(fmt::format("{}{}", triggerPrefix, suffix));
}

void MainSceneCarItem::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("triggerPrefix", triggerPrefix).Add("triggerSuffixMin", triggerSuffixMin);
    fields.Add("triggerSuffixMax", triggerSuffixMax).Add("delayMin", delayMin).Add("delayMax", delayMax);
}

void MainSceneCarItem::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("DoPlay", this, &MainSceneCarItem::DoPlay);
}

void MainSceneCarItem::OnCreate() {
    BaseMono::OnCreate();
    _animator = GetComponent<Engine::AnimationController>();
}

void MainSceneCarItem::OnDisable() {
    BaseMono::OnDisable();
    // The call is found by an equal action, the same object and method that Play passed, so both
    // must use GetDoPlay.
    CancelCall(GetDoPlay());
}

}  // namespace Tovarin::Qor
