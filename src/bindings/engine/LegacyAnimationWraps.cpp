/*
 * Offers the legacy animation component, its clips and its states to Lua, with the enumerations
 * their calls take. Three binder functions describe the classes, and the units at the end pass
 * them to OnFirstUse, while the enumerations are registered directly by units of their own. Most
 * entries point straight at engine members. The clip is different: its curves and events are plain
 * lists, so lambdas edit the list first and then call OnFieldsChanged, and that order has to be
 * kept in new editing methods.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/animation/controllers/Pose.h"
#include "engine/animation/legacy/LegacyAnimation.h"

namespace Bindings {
namespace {

using Animation = LegacyAnimation;

// Stop, Rewind and RemoveClip are overloaded in C++, so each needs a static_cast to say which
// overload an entry binds. IsPlaying is split in two: with a name it is the method `IsPlaying`,
// without one it is the property `isPlaying`. Defaults belong to the last parameters, so
// CrossFade("run") fades over 0.3 with StopSameLayer, and Play() passes an empty name. When a
// parameter is added at the end of an engine method, its Names and Defaults have to change
// together.
void BindLegacyAnimation(LuaState& lua) {
    lua.Class<Animation, Behaviour>("LegacyAnimation")
        .Constructor(AddTo<Animation>, Names("object"))
        .Method("Play", &Animation::Play, Names("name", "mode"), Defaults("", AnimationPlayMode::StopSameLayer))
        .Method("CrossFade", &Animation::CrossFade, Names("name", "fade", "mode"),
                Defaults(0.3F, AnimationPlayMode::StopSameLayer))
        .Method("Blend", &Animation::Blend, Names("name", "target", "fade"), Defaults(1.0F, 0.3F))
        .Method("PlayQueued", &Animation::PlayQueued, Names("name", "queue", "mode"),
                Defaults(AnimationQueueMode::CompleteOthers, AnimationPlayMode::StopSameLayer))
        .Method("CrossFadeQueued", &Animation::CrossFadeQueued, Names("name", "fade", "queue", "mode"),
                Defaults(0.3F, AnimationQueueMode::CompleteOthers, AnimationPlayMode::StopSameLayer))
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
        .Method("Stop", static_cast<void (Animation::*)(std::string_view)>(&Animation::Stop), Names("name"))
        .Method("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind))
        .Method("Rewind", static_cast<void (Animation::*)(std::string_view)>(&Animation::Rewind), Names("name"))
        .Method("Sample", &Animation::Sample)
        .Method("Advance", &Animation::Advance, Names("seconds"))
        .Method("IsPlaying", static_cast<bool (Animation::*)(std::string_view) const>(&Animation::IsPlaying),
                Names("name"))
        .Method("AddClip", &Animation::AddClip, Names("clip", "name"), Defaults(""))
        .Method("RemoveClip", static_cast<void (Animation::*)(std::string_view)>(&Animation::RemoveClip), Names("name"))
        .Method("RemoveClip", static_cast<void (Animation::*)(const AnimationClip&)>(&Animation::RemoveClip),
                Names("clip"))
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("GetState", &Animation::GetState, Names("name"))
        .Property("clip", &Animation::GetClip, &Animation::SetClip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("speed", &Animation::speed)
        .Field("isUnscaled", &Animation::isUnscaled)
        .Property("isPlaying", static_cast<bool (Animation::*)() const>(&Animation::IsPlaying))
        .Property("states", &Animation::GetStates);
}

// Scripts get the sizes of the curve and event lists but not the lists themselves, so each script
// edit made here passes through a lambda that also notifies the clip.
void BindAnimationClip(LuaState& lua) {
    lua.Class<AnimationClip, EngineObject>("AnimationClip")
        .Constructor([] { return Make<AnimationClip>(); })
        .Method(
            "SetCurve",
            [](AnimationClip& clip, std::string path, std::string component, std::string field,
               std::vector<float> times, std::vector<float> values) {
                // The curve is added before it is checked, because OnFieldsChanged takes no
                // argument and works on what the clip already holds. The strings and vectors came
                // in by value, so they can be moved into the list without another copy.
                clip.curves.push_back({.path = std::move(path),
                                       .component = std::move(component),
                                       .field = std::move(field),
                                       .times = std::move(times),
                                       .values = std::move(values)});
                // The undo below relies on the new curve still being the last element, so nothing
                // may be appended to the list between the push and this call.
                try {
                    clip.OnFieldsChanged();
                } catch (...) {
                    // A malformed curve is refused, and the clip stays as it was.
                    clip.curves.pop_back();
                    // The failed call may have stopped part way, so it is run again on the list
                    // without the refused curve.
                    clip.OnFieldsChanged();
                    // Passes the original exception on, so the script learns that its curve was
                    // refused.
                    throw;
                }
            },
            Names("path", "component", "field", "times", "values"))
        .Method("ClearCurves",
                [](AnimationClip& clip) {
                    // The list is emptied before the notification, so that OnFieldsChanged sees a
                    // clip with no curves.
                    clip.curves.clear();
                    clip.OnFieldsChanged();
                })
        .Method(
            "AddEvent",
            [](AnimationClip& clip, float time, std::string method, std::string argument) {
                // Checked before the list is touched, so a refused event leaves the clip
                // unchanged. The test stops NaN and both infinities, such as the result of 0/0 in
                // a script; a negative time passes it.
                if (!std::isfinite(time)) throw Error("an animation event needs a time");
                clip.events.push_back({time, std::move(method), std::move(argument)});
                // Comes after the push so that the new event is among those the clip looks at.
                clip.OnFieldsChanged();
            },
            Names("time", "method", "argument"), Defaults(""))
        .Method("ClearEvents",
                [](AnimationClip& clip) {
                    clip.events.clear();
                    clip.OnFieldsChanged();
                })
        .Method(
            "SampleAnimation",
            [](const AnimationClip& clip, SceneObject& object, float time) {
                // The pose is local to the call: each SampleAnimation binds the clip to the object
                // afresh and keeps nothing for the next one. Sample needs the binding that Bind
                // returns, and Write comes last, once the pose has been sampled.
                Pose pose;
                const Pose::Binding binding = pose.Bind(clip, object);
                // A time that is NaN or infinite is replaced by 0, so here a bad number is
                // tolerated where AddEvent raises an error.
                pose.Sample(clip, binding, std::isfinite(time) ? time : 0);
                pose.Write();
            },
            Names("object", "time"))
        .Property("length", &AnimationClip::GetLength)
        .Field("loops", &AnimationClip::loops)
        .Property("curveCount", [](const AnimationClip& clip) { return static_cast<int>(clip.curves.size()); })
        .Property("eventCount", [](const AnimationClip& clip) { return static_cast<int>(clip.events.size()); });
}

// Time and speed each come in a plain and a normalized form, and all four go through accessors, as
// do weight, layer and enabled. The wrap and blend modes are bound as bare fields, so setting them
// runs no engine code. `length` and `clip` have no setter and are read-only to scripts.
void BindAnimationState(LuaState& lua) {
    using State = AnimationState;
    lua.Class<State, EngineObject>("AnimationState")
        .Constructor([] { return Make<State>(); })
        .Method("AddMixingTransform", &State::AddMixingTransform, Names("transform", "recursive"), Defaults(true))
        .Method("RemoveMixingTransform", &State::RemoveMixingTransform, Names("transform"))
        .Property("enabled", &State::IsEnabled, &State::SetEnabled)
        .Property("weight", &State::GetWeight, &State::SetWeight)
        .Field("wrapMode", &State::wrapMode)
        .Property("time", &State::GetTime, &State::SetTime)
        .Property("normalizedTime", &State::GetNormalizedTime, &State::SetNormalizedTime)
        .Property("speed", &State::GetSpeed, &State::SetSpeed)
        .Property("normalizedSpeed", &State::GetNormalizedSpeed, &State::SetNormalizedSpeed)
        .Property("layer", &State::GetLayer, &State::SetLayer)
        .Field("blendMode", &State::blendMode)
        .Property("length", &State::GetLength)
        .Property("clip", &State::GetClip);
}

}  // namespace

// The enumerations have no binder function: each is registered as soon as its unit runs.
BRASCA_UNIT(Engine_AnimationBlendModeWrap) {
    lua.Enumeration<AnimationBlendMode>("AnimationBlendMode");
}

BRASCA_UNIT(Engine_AnimationQueueModeWrap) {
    lua.Enumeration<AnimationQueueMode>("AnimationQueueMode");
}

BRASCA_UNIT(Engine_AnimationPlayModeWrap) {
    lua.Enumeration<AnimationPlayMode>("AnimationPlayMode");
}

BRASCA_UNIT(Engine_AnimationWrapModeWrap) {
    lua.Enumeration<AnimationWrapMode>("AnimationWrapMode");
}

// BindLegacyAnimation is passed here, not called. The key given to OnFirstUse carries the
// `Engine.` prefix, while the class inside the binder is named without it.
BRASCA_UNIT(Engine_LegacyAnimationWrap) {
    lua.OnFirstUse<LegacyAnimation>("Engine.LegacyAnimation", BindLegacyAnimation);
}

BRASCA_UNIT(Engine_AnimationClipWrap) {
    lua.OnFirstUse<AnimationClip>("Engine.AnimationClip", BindAnimationClip);
}

BRASCA_UNIT(Engine_AnimationStateWrap) {
    lua.OnFirstUse<AnimationState>("Engine.AnimationState", BindAnimationState);
}

}  // namespace Bindings
