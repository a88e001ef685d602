#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controllers/DirectorPlayer.h"
#include "engine/animation/controllers/Pose.h"
#include "engine/animation/controllers/StateMachine.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Plays a `StateMachine` on its object and those below it. Being disabled takes it back to the first state, and clears
/// its triggers.
///
/// A parameter that the machine lacks reads as 0 and ignores writes, so that one script can drive many machines.
///
/// As a `DirectorPlayer` its time line is the current state's clip, and pausing holds the frame's advance.
class AnimationController final : public DirectorPlayer {
public:
    /// A further machine that plays over the first and moves only the fields of the objects at or below its mask's
    /// paths (all of them for an empty mask), by its weight. Its parameters follow the controller's of the same name,
    /// and its transitions switch states at once.
    struct Layer {
        void ListFields(FieldList& fields);

        std::string name;
        Ref<StateMachine> stateMachine;
        float weight = 1;
        std::vector<std::string> mask;
    };

    const Ref<StateMachine>& GetStateMachine() const { return _machine; }
    void SetStateMachine(Ref<StateMachine> machine);

    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool HasParameter(std::string_view name) const;
    double GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, double value);
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }

    bool HasState(std::string_view name) const;

    /// Layer 0 is the controller's own machine, whose weight is always 1. The index of a layer that is not there
    /// throws.
    int GetLayerCount() const { return 1 + static_cast<int>(_layers.size()); }

    /// Appends one, and gives its index.
    int AddLayer(Layer layer);

    /// -1 when none has that name.
    int GetLayerIndex(std::string_view name) const;
    std::string_view GetLayerName(int index) const;
    float GetLayerWeight(int index) const;
    void SetLayerWeight(int index, float weight);

    /// Empty when the layer's machine has no states.
    std::string_view GetLayerStateName(int index) const;

    /// After the clips have posed it, turns the parent and grandparent of the bone at `path` below the controller's
    /// object so that the bone reaches `goal` in the world, or points at it from as near as it gets; `weight` is the
    /// share of the way from the pose of the clips to that. Throws when the path names no bone with two bones above it.
    void SetReach(std::string_view path, Vector3 goal, float weight = 1);
    void ClearReach(std::string_view path);

    /// Empty without a machine.
    std::string_view GetStateName() const;

    /// How often the state's clip has played: 0.5 is halfway, 2 the end of its second loop.
    float GetStateProgress() const;
    bool IsInTransition() const { return _fadingOut.has_value(); }

    /// Goes to a state without a transition, cross-fading over `fade` seconds. Throws when there is no such state.
    void Play(std::string_view state, float progress = 0, float fade = 0);

    void Play() override { _isPaused = false; }
    void Pause() override { _isPaused = true; }

    /// To the start of the first state, paused.
    void Stop() override;
    void Evaluate() override;
    bool IsPaused() const override { return _isPaused; }
    double GetTime() const override { return _playback.time; }
    void SetTime(double time) override;
    double GetDuration() const override;

    /// Back to the first state and the parameters' first values, and looks up the animated fields anew.
    void Rebind();

    /// Plays on by that much, as every frame does. While the controller plays a recording back, its machine stands
    /// still and the recorded pose for the playback time is shown instead.
    void Advance(float seconds);

    /// Stores the pose that each of the next `frameCount` calls of `Advance` reaches, stamped with the recorder's start
    /// time plus the seconds advanced since. Ends a playback, and drops what was recorded before.
    void StartRecording(int frameCount);
    void StopRecording();
    bool IsRecording() const { return _isRecording; }

    /// Shows the recording in place of the machine, from its last frame on; ends a recording first.
    void StartPlayback();
    void StopPlayback();
    bool IsPlayingBack() const { return _isPlayingBack; }

    /// The stamp that a recording starts from.
    float GetRecorderStartTime() const { return _recording.startTime; }
    void SetRecorderStartTime(float time) { _recording.startTime = time; }

    /// The stamp of the last recorded frame; the start time when there is none.
    float GetRecorderStopTime() const;

    /// Held between the recorder's start and stop times. Shows that pose at once while playing back.
    float GetPlaybackTime() const { return _playbackTime; }
    void SetPlaybackTime(float time);

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    class Runner;

    /// The bones of a reach, and the turns it gave them, which it takes back before the clips pose them again.
    struct Reach {
        std::string path;
        Weak<Transform> upper, middle, end;
        Vector3 goal{0};
        float weight = 1;
        bool hasTurned = false;
        Rotation upperBefore, middleBefore, upperTurned, middleTurned;
    };

    /// A layer as it plays.
    struct LayerRun {
        Ref<StateMachine> machine;
        std::vector<double> parameters;
        std::vector<Pose::Binding> bindings;  // By state, made with the others.
        int state = 0;
        double time = 0;
    };

    struct Playback {
        int state = 0;
        double time = 0;

        /// Its events at the very start are still to come.
        bool isFresh = true;

        /// Taken when the state is entered, so that a fade out of a mirrored state stays mirrored.
        bool isMirrored = false;
    };

    /// Poses one after the other, each as wide as the pose has channels.
    struct Recording {
        float startTime = 0;
        float elapsed = 0;
        int capacity = 0;
        std::vector<float> times;
        std::vector<Vector4> values;
    };

    void OnEnable() override;
    void OnDisable() override;

    void CheckLayer(int index) const;
    void AdvanceMachine(float seconds);
    void AdvanceLayer(LayerRun& run, const Layer& layer, float seconds);
    void RestoreReaches();
    void ApplyReaches();
    void RebindLayers();

    bool HasStates() const { return _bound && !_bound->states.empty(); }
    const AnimationClip* GetClip(const Playback& playback) const;
    const Pose::Binding& GetBinding(const Playback& playback) const;
    Playback Begin(int state) const;
    void BindFields();
    void Enter(int state, float fade);
    void TakeTransition();
    void Move(Playback& playback, double seconds) const;
    void SamplePose();
    void RaiseEvents(const Playback& before);
    void Record(float seconds);
    void ShowRecording();
    void ClearRecording();

    Ref<StateMachine> _machine;
    std::vector<Layer> _layers;
    float _speed = 1;
    bool _isUnscaled = false;
    bool _isPaused = false;

    Ref<StateMachine> _bound;  // The machine that the fields below belong to.
    std::vector<double> _parameters;
    std::vector<Pose::Binding> _bindings;          // By state; made at the first step, when the tree is whole.
    std::vector<Pose::Binding> _mirroredBindings;  // By state, for those that can mirror.
    Pose _pose;
    Playback _playback;
    std::optional<Playback> _fadingOut;
    float _fadeTime = 0;
    float _fadeDuration = 0;
    bool _isListed = false;
    std::vector<LayerRun> _layerRuns;  // One for each layer, made from it when the controller is bound.
    std::vector<Reach> _reaches;

    Recording _recording;
    bool _isRecording = false;
    bool _isPlayingBack = false;
    float _playbackTime = 0;
};

}  // namespace Engine
