/*
 * Builds chains of twenty bones that share one state machine, and times a frame for 22 and for 44
 * of them. The timed frames play the plain walk; allocations are counted afterwards, over 100
 * frames that start within the fade to the mirrored one. The clip's paths and the names of the
 * scene objects follow the same format and have to stay alike for the curves to match their bones.
 */
#include <fmt/format.h>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"
#include "support/HeapMeter.h"
#include "support/Target.h"

namespace Engine {
namespace {

using Testing::Frames;

constexpr int BoneCount = 20;

/// A looping clip that turns, moves and scales every bone of a chain, and its mirror image.
Ref<StateMachine> Walk() {
    const auto clip = Make<AnimationClip>();
    clip->loops = true;
    std::string path;
    for (int bone = 0; bone < BoneCount; ++bone) {
        // The path grows along the chain: "RightBone0", then "RightBone0/LeftBone1", and so on,
        // the way the objects are nested below the root.
        path += (bone == 0 ? "" : "/") + fmt::format("{}Bone{}", bone % 2 ? "Left" : "Right", bone);
        // Three values for each key time: at 0.5 s the bone is 0.1 up, and it ends where it began,
        // so the loop closes without a jump.
        clip->curves.push_back({path, "Transform", "position", {0, 0.5f, 1}, {0, 0, 0, 0, 0.1f, 0, 0, 0, 0}});
        clip->curves.push_back({path, "Transform", "rotation", {0, 0.5f, 1}, {0, 0, 0, 20, 10, 0, 0, 0, 0}});
        clip->curves.push_back({path, "Transform", "scale", {0, 1}, {1, 1, 1, 1.1f, 1, 1}});
    }
    clip->OnFieldsChanged();
    auto machine = Make<StateMachine>();
    machine->parameters = {{"Kick"}, {"Mirror", StateMachine::Parameter::Kind::Bool}};
    machine->states = {{.name = "Walk", .clip = clip},
                       {.name = "Walk mirrored", .clip = clip, .mirrorParameter = "Mirror"}};
    machine->transitions = {{.to = "Walk mirrored", .conditions = {{"Kick"}}, .duration = 0.3f}};
    machine->OnFieldsChanged();
    return machine;
}

void AnimatedSkeletons(benchmark::State& state) {
    const Ref<StateMachine> machine = Walk();
    std::vector<Ref<AnimationController>> controllers;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> root = SceneObject::Create("player");
        SceneObject* parent = root.get();
        for (int bone = 0; bone < BoneCount; ++bone)
            parent = SceneObject::Create(fmt::format("{}Bone{}", bone % 2 ? "Left" : "Right", bone), parent).get();
        controllers.push_back(root->AddComponent<AnimationController>());
        controllers.back()->SetStateMachine(machine);
        // Only the second state names this parameter, so the first walk stays unmirrored and the
        // fade blends two different poses.
        controllers.back()->SetParameter("Mirror", 1);
    }
    Frames::Step(2);
    for (auto _ : state) Frames::Step();

    // Cross-fades into the mirrored walk, and loops.
    for (const Ref<AnimationController>& controller : controllers) controller->SetTrigger("Kick");
    // One step between the trigger and the meter keeps the start of the fade out of the count.
    Frames::Step();
    const Bench::HeapMeter heap;
    Frames::Step(100);
    state.counters["allocations"] = heap.Allocations();
    FrameLoop::ShutDown();
}
BENCHMARK(AnimatedSkeletons)->Arg(22)->Arg(44);

// Twice the skeletons may cost twice the time, with a tenth to spare.
const Bench::Target Cost("Animating 44 skeletons against 22", {"AnimatedSkeletons/44"}, {"AnimatedSkeletons/22"}, 2.2);
const Bench::Target Allocations("Allocations in 100 frames of fading and looping skeletons",
                                {"AnimatedSkeletons/22", "allocations"}, 0);

}  // namespace
}  // namespace Engine
