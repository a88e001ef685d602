#include "engine/animation/tweens/Tweens.h"

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Tweens::Player {
public:
    Player() {
        FrameLoop::Add(FramePhase::Tweens, [this] { Advance(); });
    }

    static bool IsGone(const Ref<Tween>& tween) { return tween->_isKilled || tween->_isInSequence; }

    std::vector<Ref<Tween>> tweens;

private:
    void Advance() {
        for (size_t i = 0, count = tweens.size(); i < count; ++i)
            if (!IsGone(tweens[i])) tweens[i]->Advance(Time::GetDelta(), Time::GetUnscaledDelta());
        std::erase_if(tweens, IsGone);
    }
};

Ref<Tweener> Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return Of(transform, &Transform::GetPosition, &Transform::SetPosition, end, duration);
}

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

Ref<Tweener> Tweens::Rotate(Transform& transform, Vector3 angles, float duration) {
    return Share(&Of(transform, &Transform::GetAngles, &Transform::SetAngles, angles, duration)->SetShortestTurn());
}

Ref<Tweener> Tweens::RotateLocal(Transform& transform, Vector3 angles, float duration) {
    const auto tween = Of(transform, &Transform::GetLocalAngles, &Transform::SetLocalAngles, angles, duration);
    return Share(&tween->SetShortestTurn());
}

Ref<Sequence> Tweens::NewSequence() {
    const auto sequence = Make<Sequence>();
    Lasting<Player>().tweens.push_back(sequence);
    return sequence;
}

std::vector<Ref<Tween>> Tweens::GetAll() {
    auto tweens = Lasting<Player>().tweens;
    std::erase_if(tweens, Player::IsGone);
    return tweens;
}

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

// A callback of one tween may change the others, which then count as changed too.
int Tweens::Control(const Object& target, const std::function<void(Tween&)>& control) {
    const auto stateOf = [](const Tween& tween) {
        return std::tuple(tween._position, tween._waited, tween._isPaused, tween._isBackwards, tween._isComplete,
                          tween._isKilled);
    };
    const auto tweens = GetAll(target);
    std::vector<decltype(stateOf(*tweens[0]))> before;
    for (const Ref<Tween>& tween : tweens) before.push_back(stateOf(*tween));
    for (const Ref<Tween>& tween : tweens) control(*tween);
    int changed = 0;
    for (size_t i = 0; i < tweens.size(); ++i) changed += stateOf(*tweens[i]) != before[i];
    return changed;
}

Ref<Tweener> Tweens::Start(Tweener::Getter get, Tweener::Setter set, const TweenValue& end, float duration,
                           const Ref<Object>& target) {
    const auto tweener = Make<Tweener>(std::move(get), std::move(set), end, duration);
    tweener->SetTarget(target);
    Lasting<Player>().tweens.push_back(tweener);
    return tweener;
}

}  // namespace Engine
