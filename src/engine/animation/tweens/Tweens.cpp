/*
 * Builds tweens for transforms and other values, steps them once a frame and controls them in
 * groups. The factories describe a motion as a getter, a setter and an end value; these pass
 * through Of to Start, which makes the Tweener and hands it to Adopt, while sequences go to Adopt
 * directly. Adopt puts the tween on the Player's list, and the Player's frame callback advances it
 * until it is killed or joins a sequence. The group controls work on a filtered copy of that list,
 * so callbacks that add or kill tweens don't disturb their loops.
 */
#include "engine/animation/tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Holds the list of tweens and the settings behind the static functions. The frame callback
// captures this, so a Player must stay at one address for as long as FrameLoop may call it.
class Tweens::Player {
public:
    Player() {
        FrameLoop::Add(FramePhase::Tweens, [this] { Advance(); });
    }

    // A tween inside a sequence leaves the list just as a killed one does, so the Player no longer
    // advances it itself.
    static bool IsGone(const Ref<Tween>& tween) { return tween->_isKilled || tween->_isInSequence; }

    std::vector<Ref<Tween>> tweens;
    float timeScale = 1;
    Easing defaultEasing = Easing::OutQuad;
    LoopType defaultLoopType = LoopType::Restart;
    bool isUnscaledByDefault = false;
    bool isKeptWhenCompleteByDefault = false;

private:
    void Advance() {
        const float delta = Time::GetDelta() * timeScale;
        const float unscaledDelta = Time::GetUnscaledDelta() * timeScale;
        // A tween's callbacks may start others, which are pushed onto this same vector. Indexing
        // survives the reallocation where iterators would not, and the count taken beforehand
        // leaves the newcomers for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i)
            if (!IsGone(tweens[i])) tweens[i]->Advance(delta, unscaledDelta);
        // Removal waits until the loop is over, because erasing inside it would shift the indices
        // and leave count too large.
        std::erase_if(tweens, IsGone);
    }
};

Ref<Tweener> Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return Of(transform, &Transform::GetPosition, &Transform::SetPosition, end, duration);
}

// OfAxis reads the whole vector again at each step and replaces one number, so a move along X and
// another along Y can run together.
Ref<Tweener> Tweens::Move(Transform& transform, AxisIndex axis, float end, float duration) {
    return OfAxis(transform, &Transform::GetPosition, &Transform::SetPosition, axis, end, duration);
}

Ref<Tweener> Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return Of(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end, duration);
}

Ref<Tweener> Tweens::MoveLocal(Transform& transform, AxisIndex axis, float end, float duration) {
    return OfAxis(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, axis, end, duration);
}

Ref<Tweener> Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return Of(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, end, duration);
}

Ref<Tweener> Tweens::Scale(Transform& transform, AxisIndex axis, float end, float duration) {
    return OfAxis(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, axis, end, duration);
}

namespace {

using GetRotation = Rotation (Transform::*)() const;
using SetRotation = void (Transform::*)(Rotation);

/// Tweens the angles added to the rotation found at the start, about the axes outside or its own.
Ref<Tweener> TurnBy(Transform& transform, GetRotation get, SetRotation set, Vector3 angles, float duration,
                    bool isAboutOwnAxes) {
    // Getter and setter share this rotation: the getter fills it when the tween begins, and the
    // setter composes with it at each step. Turning from the start, not from the current rotation,
    // keeps rounding errors from piling up.
    const auto start = std::make_shared<Rotation>();
    const auto findStart = [=](Transform& turned) {
        *start = (turned.*get)();
        // The tween itself runs over angles from zero, so 720 gives two full turns, which
        // interpolating between two rotations could not express.
        return Vector3(0);
    };
    // The order of the product picks the axes: an added turn on the right is about the object's
    // own axes, on the left about the outer ones.
    const auto turn = [=](Transform& turned, Vector3 added) {
        (turned.*set)(isAboutOwnAxes ? *start * FromAngles(added) : FromAngles(added) * *start);
    };
    return Tweens::Of(transform, findStart, turn, angles, duration);
}

Ref<Tweener> Turn(Transform& transform, GetRotation get, SetRotation set, Vector3 angles, float duration,
                  RotateMode mode) {
    using enum RotateMode;
    if (mode == WorldAxisAdd || mode == LocalAxisAdd)
        return TurnBy(transform, get, set, angles, duration, mode == LocalAxisAdd);
    // These modes tween towards the given angles instead of adding to the start. From 0 to 270,
    // Fast turns by -90, while a mode without the shortest turn goes through the full 270.
    const auto tween = Tweens::Of(
        transform, [get](Transform& turned) { return ToAngles((turned.*get)()); },
        [set](Transform& turned, Vector3 to) { (turned.*set)(FromAngles(to)); }, angles, duration);
    return Share(&tween->SetShortestTurn(mode == Fast));
}

using GetPosition = Vector3 (Transform::*)() const;
using SetPosition = void (Transform::*)(Vector3);

Ref<Tweener> Walk(Transform& transform, GetPosition get, SetPosition set, GetRotation getTurn, SetRotation setTurn,
                  std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode) {
    // Read before the waypoints are moved into the shape below. Without waypoints the end is the
    // present position, as back() on an empty vector is undefined.
    const Vector3 end = waypoints.empty() ? (transform.*get)() : waypoints.back();
    const auto step = [=](Transform& walker, Vector3 to) {
        // The old position has to be read before the setter runs, since the direction to face is
        // the difference: from (1, 0, 0) to (3, 0, 0) gives (2, 0, 0).
        const Vector3 from = (walker.*get)();
        (walker.*set)(to);
        if (mode != PathMode::Ignore) (walker.*setTurn)(TweenShapes::Facing(to - from, mode, (walker.*getTurn)()));
    };
    const auto tween = Tweens::Of(transform, get, step, end, duration);
    return Share(&tween->SetShape(TweenShapes::Along(std::move(waypoints), type)));
}

// Makes a tween whose motion comes from its shape. The end value is the present one, so the change
// from start to end is zero if nothing moves the property before the tween begins, and further
// laps then add no offset.
template <class Get, class Set>
Ref<Tweener> Shaped(Transform& transform, Get get, Set set, float duration, Tweener::Shape shape) {
    const auto tween = Tweens::Of(transform, get, set, std::invoke(get, transform), duration);
    return Share(&tween->SetShape(std::move(shape)));
}

}  // namespace

Ref<Tweener> Tweens::Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return Turn(transform, &Transform::GetRotation, &Transform::SetRotation, angles, duration, mode);
}

Ref<Tweener> Tweens::RotateLocal(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return Turn(transform, &Transform::GetLocalRotation, &Transform::SetLocalRotation, angles, duration, mode);
}

Ref<Tweener> Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Shaped(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, duration,
                  TweenShapes::Punch(punch, vibrato, elasticity));
}

Ref<Tweener> Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Shaped(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, duration,
                  TweenShapes::Punch(punch, vibrato, elasticity));
}

// Works on the three local angles as plain numbers, without the shortest turn, so the tween itself
// doesn't wrap a swing past 360.
Ref<Tweener> Tweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Shaped(transform, &Transform::GetLocalAngles, &Transform::SetLocalAngles, duration,
                  TweenShapes::Punch(punch, vibrato, elasticity));
}

Ref<Tweener> Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                   float randomness) {
    return Shaped(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, duration,
                  TweenShapes::Shake(strength, vibrato, randomness));
}

Ref<Tweener> Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness) {
    return Shaped(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, duration,
                  TweenShapes::Shake(strength, vibrato, randomness));
}

Ref<Tweener> Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                                   float randomness) {
    return Shaped(transform, &Transform::GetLocalAngles, &Transform::SetLocalAngles, duration,
                  TweenShapes::Shake(strength, vibrato, randomness));
}

Ref<Tweener> Tweens::Jump(Transform& transform, Vector3 end, float power, int count, float duration) {
    return Share(&Move(transform, end, duration)->SetShape(TweenShapes::Jump(power, count)));
}

Ref<Tweener> Tweens::JumpLocal(Transform& transform, Vector3 end, float power, int count, float duration) {
    return Share(&MoveLocal(transform, end, duration)->SetShape(TweenShapes::Jump(power, count)));
}

Ref<Tweener> Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                          PathMode mode) {
    return Walk(transform, &Transform::GetPosition, &Transform::SetPosition, &Transform::GetRotation,
                &Transform::SetRotation, std::move(waypoints), duration, type, mode);
}

Ref<Tweener> Tweens::PathLocal(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                               PathMode mode) {
    return Walk(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, &Transform::GetLocalRotation,
                &Transform::SetLocalRotation, std::move(waypoints), duration, type, mode);
}

// The sequence joins the Player's list while still empty. Unlike Start, this doesn't apply the
// default easing.
Ref<Sequence> Tweens::NewSequence() {
    auto sequence = Make<Sequence>();
    Adopt(sequence);
    return sequence;
}

// The Player's list keeps its own Ref, so the callback still comes when the caller drops the
// returned one.
Ref<Sequence> Tweens::DelayedCall(float seconds, Action callback) {
    auto call = NewSequence();
    call->AppendInterval(seconds).AppendCallback(std::move(callback));
    return call;
}

float Tweens::GetTimeScale() {
    return Lasting<Player>().timeScale;
}

// Zero, negative and NaN scales all end up as 0. Both deltas are multiplied by the scale, so no
// time then passes for the tweens that the Player advances.
void Tweens::SetTimeScale(float scale) {
    Lasting<Player>().timeScale = scale > 0 ? scale : 0;
}

Easing Tweens::GetDefaultEasing() {
    return Lasting<Player>().defaultEasing;
}

// Start reads this once for each tween it makes, so tweens already made keep their easing.
void Tweens::SetDefaultEasing(Easing easing) {
    Lasting<Player>().defaultEasing = easing;
}

LoopType Tweens::GetDefaultLoopType() {
    return Lasting<Player>().defaultLoopType;
}

void Tweens::SetDefaultLoopType(LoopType type) {
    Lasting<Player>().defaultLoopType = type;
}

bool Tweens::IsUnscaledByDefault() {
    return Lasting<Player>().isUnscaledByDefault;
}

void Tweens::SetUnscaledByDefault(bool isUnscaled) {
    Lasting<Player>().isUnscaledByDefault = isUnscaled;
}

bool Tweens::IsKeptWhenCompleteByDefault() {
    return Lasting<Player>().isKeptWhenCompleteByDefault;
}

void Tweens::SetKeptWhenCompleteByDefault(bool isKept) {
    Lasting<Player>().isKeptWhenCompleteByDefault = isKept;
}

int Tweens::GetActiveCount() {
    return static_cast<int>(GetAll().size());
}

int Tweens::PauseAll() {
    return Control(GetAll(), &Tween::Pause);
}

int Tweens::PlayAll() {
    return Control(GetAll(), &Tween::Play);
}

int Tweens::KillAll(bool complete) {
    return Control(GetAll(), [=](Tween& tween) { tween.Kill(complete); });
}

// The stored list may still hold tweens killed or sequenced since the last Advance, so they are
// filtered out of a copy. Erasing from the list itself would upset Advance when a callback calls
// this in mid-loop.
std::vector<Ref<Tween>> Tweens::GetAll() {
    auto tweens = Lasting<Player>().tweens;
    std::erase_if(tweens, Player::IsGone);
    return tweens;
}

// Targets are compared by address, so equal but separate objects don't match, nor do tweens
// without a target.
std::vector<Ref<Tween>> Tweens::GetAll(const Object& target) {
    auto tweens = GetAll();
    std::erase_if(tweens, [&](const Ref<Tween>& tween) { return tween->GetTarget().get() != &target; });
    return tweens;
}

int Tweens::TogglePause(const Object& target) {
    return Control(target, &Tween::TogglePause);
}

int Tweens::SmoothRewind(const Object& target) {
    return Control(target, &Tween::SmoothRewind);
}

int Tweens::Rewind(const Object& target, bool includeDelay) {
    return Control(target, [=](Tween& tween) { tween.Rewind(includeDelay); });
}

int Tweens::Restart(const Object& target, bool includeDelay) {
    return Control(target, [=](Tween& tween) { tween.Restart(includeDelay); });
}

int Tweens::PlayForward(const Object& target) {
    return Control(target, &Tween::PlayForward);
}

int Tweens::PlayBackwards(const Object& target) {
    return Control(target, &Tween::PlayBackwards);
}

int Tweens::Play(const Object& target) {
    return Control(target, &Tween::Play);
}

int Tweens::Pause(const Object& target) {
    return Control(target, &Tween::Pause);
}

int Tweens::GoTo(const Object& target, float position, bool andPlay) {
    return Control(target, [=](Tween& tween) { tween.GoTo(position, andPlay); });
}

int Tweens::Flip(const Object& target) {
    return Control(target, &Tween::Flip);
}

int Tweens::Kill(const Object& target, bool complete) {
    return Control(target, [=](Tween& tween) { tween.Kill(complete); });
}

int Tweens::Complete(const Object& target, bool withCallbacks) {
    return Control(target, [=](Tween& tween) { tween.Complete(withCallbacks); });
}

int Tweens::CompleteAll(bool withCallbacks) {
    return Control(GetAll(), [=](Tween& tween) { tween.Complete(withCallbacks); });
}

int Tweens::RestartAll(bool includeDelay) {
    return Control(GetAll(), [=](Tween& tween) { tween.Restart(includeDelay); });
}

int Tweens::RewindAll(bool includeDelay) {
    return Control(GetAll(), [=](Tween& tween) { tween.Rewind(includeDelay); });
}

// A paused tween still counts unless onlyPlaying is set. Tweens inside a sequence don't count,
// because GetAll leaves them out.
bool Tweens::IsTweening(const Object& target, bool onlyPlaying) {
    const auto tweens = GetAll(target);
    return std::ranges::any_of(tweens, [=](const Ref<Tween>& tween) { return !onlyPlaying || tween->IsPlaying(); });
}

std::vector<Ref<Tween>> Tweens::GetPlaying() {
    auto tweens = GetAll();
    std::erase_if(tweens, [](const Ref<Tween>& tween) { return !tween->IsPlaying(); });
    return tweens;
}

std::vector<Ref<Tween>> Tweens::GetPaused() {
    auto tweens = GetAll();
    std::erase_if(tweens, [](const Ref<Tween>& tween) { return !tween->IsPaused(); });
    return tweens;
}

// A callback of one tween may change the others, which then count as changed too.
int Tweens::Control(const Object& target, const std::function<void(Tween&)>& control) {
    return Control(GetAll(target), control);
}

// Records every state, applies the control to each tween, then counts the states that differ. Of
// three tweens with one already paused, Pause gives 2. A control that alters none of the compared
// fields goes uncounted, even though it ran.
int Tweens::Control(const std::vector<Ref<Tween>>& tweens, const std::function<void(Tween&)>& control) {
    const auto stateOf = [](const Tween& tween) {
        return std::tuple(tween._position, tween._waited, tween._isPaused, tween._isBackwards, tween._isComplete,
                          tween._isKilled);
    };
    // The operand of decltype is not evaluated, so an empty list causes no access to tweens[0].
    std::vector<decltype(stateOf(*tweens[0]))> before;
    before.reserve(tweens.size());
    for (const Ref<Tween>& tween : tweens) before.push_back(stateOf(*tween));
    for (const Ref<Tween>& tween : tweens) control(*tween);
    int changed = 0;
    for (size_t i = 0; i < tweens.size(); ++i) changed += stateOf(*tweens[i]) != before[i];
    return changed;
}

// Both forms of Of end here. The target serves to find the tween later; the form that takes
// delegates passes null, so its tweens answer to the controls for all tweens but to none for a
// target.
Ref<Tweener> Tweens::Start(Tweener::Getter get, Tweener::Setter set, const TweenValue& end, float duration,
                           const Ref<Object>& target) {
    auto tweener = Make<Tweener>(std::move(get), std::move(set), end, duration);
    tweener->SetTarget(target).SetEasing(GetDefaultEasing());
    Adopt(tweener);
    return tweener;
}

// Call this once per tween: nothing checks for duplicates, and a tween listed twice would advance
// twice a frame. The defaults are applied now, so setters that the caller chains afterwards
// override them.
void Tweens::Adopt(const Ref<Tween>& tween) {
    Player& player = Lasting<Player>();
    tween->SetUnscaled(player.isUnscaledByDefault).SetKeptWhenComplete(player.isKeptWhenCompleteByDefault);
    player.tweens.push_back(tween);
}

}  // namespace Engine
