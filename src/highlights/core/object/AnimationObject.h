#pragma once

#include "highlights/core/object/BaseObject.h"
#include "highlights/core/object/interface/IAnimationObject.h"

namespace Engine {
class AnimationController;
}

namespace Tovarin::Qor::Highlights::Core::Object {

/// An actor with an animation controller, whose playback speed follows its clock's scale.
///
/// Its controller needs the float "Speed", the flag "Mirror" and a trigger for each action.
class AnimationObject : public BaseObject, public virtual Interface::IAnimationObject {
public:
    static constexpr char SpeedParameter[] = "Speed";
    static constexpr char MirrorParameter[] = "Mirror";

    const Ref<IClock>& GetClock() const override { return clock; }
    void SetClock(const Ref<IClock>& newClock) override { clock = newClock; }
    void Play(std::string_view action, float offsetTime, bool mirror) override;
    void SetSpeed(float newSpeed) override;
    void Step() override;

    float GetSpeed() const { return speed; }

    void ListFields(FieldList& fields) override;

    Ref<IClock> clock;
    Ref<Engine::AnimationController> animator;

    /// Frames per second of the preview recording.
    static inline float frameRate = 30;

protected:
    std::vector<const Type*> GetRequiredComponents() const override;
    void Start() override;

    /// Shows an action in preview as if it had started `offsetTime` ago: records the frames up to then and plays the
    /// recording back from its last.
    void StartPlayback(std::string_view action, float offsetTime, bool mirror);

    float speed = 0;
};

}  // namespace Tovarin::Qor::Highlights::Core::Object
