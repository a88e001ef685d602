/*
 * Puts up a stage of players and times its whole frame: one step of the frame loop, then the
 * preparation of the camera's draws. The players share one state machine and one body mesh, while
 * each has its own skeleton, material, route and name label. Thirty frames run before the timing
 * starts, and allocations are counted over 100 more after it. Bone names, their spacing and their
 * order are written down both in the helpers and in MatchFrame, and have to agree.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/SceneDraws.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/UiText.h"
#include "highlights/Routes.h"
#include "highlights/UIFollow.h"
#include "highlights/ai/PlayerAiController.h"
#include "highlights/object/Player.h"
#include "highlights/waypoint/WaypointTracker.h"
#include "support/Frames.h"
#include "support/HeapMeter.h"
#include "support/Target.h"

namespace Tovarin::Qor::Highlights {
namespace {

using namespace Engine;
using Testing::Frames;

constexpr int BoneCount = 12;
constexpr float RouteSeconds = 600;

/// Idle and run clips that turn every bone, and the machine that picks one by the speed, as the players' controllers
/// hold them.
Ref<StateMachine> Moves() {
    // The middle key turns the bone by the swing and the outer two are equal, so the clip loops
    // without a jump.
    const auto clip = [](float swing, float seconds) {
        auto made = Make<AnimationClip>();
        made->loops = true;
        std::string path = "Hips";
        for (int bone = 0; bone < BoneCount; ++bone) {
            // Gives "Hips", "Hips/Bone1", "Hips/Bone1/Bone2" and so on, matching the objects that
            // MatchFrame nests below each actor.
            if (bone) path += fmt::format("/Bone{}", bone);
            made->curves.push_back(
                {path, "Transform", "rotation", {0, seconds / 2, seconds}, {0, 0, 0, swing, 0, 0, 0, 0, 0}});
        }
        made->OnFieldsChanged();
        return made;
    };
    auto machine = Make<StateMachine>();
    using Kind = StateMachine::Parameter::Kind;
    using Test = StateMachine::Condition::Test;
    machine->parameters = {{"Speed", Kind::Float}, {"Mirror", Kind::Bool}};
    machine->states = {{.name = "Idle", .clip = clip(3, 2)}, {.name = "Run", .clip = clip(35, 0.7f)}};
    // The gap between the two thresholds keeps the machine from flickering: at a speed of 0.5 it
    // stays in whichever state it is.
    machine->transitions = {
        {.from = "Idle", .to = "Run", .conditions = {{"Speed", Test::Greater, 0.6f}}, .duration = 0.2f},
        {.from = "Run", .to = "Idle", .conditions = {{"Speed", Test::Less, 0.4f}}, .duration = 0.2f}};
    machine->OnFieldsChanged();
    return machine;
}

/// A box for each bone, bent by it.
Ref<Mesh> Body() {
    auto mesh = Make<Mesh>();
    std::vector<std::int32_t> triangles;
    for (int bone = 0; bone < BoneCount; ++bone) {
        const auto first = static_cast<std::int32_t>(mesh->positions.size());
        // The bits of the corner pick the side on each axis: 1 for x, 2 for y, 4 for z. Corner 5
        // of bone 3 is therefore at 0.1, 0.3, 0.1.
        for (int corner = 0; corner < 8; ++corner) {
            mesh->positions.push_back({corner & 1 ? 0.1f : -0.1f,
                                       0.1f * static_cast<float>(bone) + (corner & 2 ? 0.1f : 0),
                                       corner & 4 ? 0.1f : -0.1f});
            // Points away from the mesh's origin, not from the middle of the box. x is 0.1 or -0.1
            // at each corner, so the length is never zero.
            mesh->normals.push_back(Normalized(mesh->positions.back()));
            // The whole weight lies on the box's own bone; the other three slots weigh nothing.
            mesh->boneWeights.push_back({{bone, 0, 0, 0}, {1, 0, 0, 0}});
        }
        // Twelve triangles, two for each side, numbered within one box. Adding the index of its
        // first corner moves them to the right box: for bone 2 that is 16.
        for (const int face : {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                               2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7})
            triangles.push_back(first + face);
        // Takes back the bone's height at rest, 0.3 for bone 3, so that an unturned skeleton
        // leaves the mesh as it was built. It relies on the step of 0.1 that MatchFrame puts
        // between bones.
        mesh->bindPoses.push_back(glm::translate(Matrix(1), Vector3(0, -0.1f * static_cast<float>(bone), 0)));
    }
    mesh->SetTriangles(0, std::move(triangles));
    return mesh;
}

/// A run to and fro in front of the camera, sampled as the baked routes are; one waypoint, reached at the start, so
/// that after the first frames no event is raised and nobody leaves the screen.
Ref<Waypoint::WaypointCircuit> Route(int player) {
    std::vector<Testing::Sample> samples;
    // Eleven lanes from -5 to 10, 1.5 apart. Player 11 shares the lane of player 0 and differs
    // from it only in the phase of the sine below.
    const float lane = static_cast<float>(player % 11) * 1.5f - 5;
    // Thirty samples a second with both ends included: 18,001 for the 600 seconds.
    for (int step = 0; step <= static_cast<int>(RouteSeconds * 30); ++step) {
        const float time = static_cast<float>(step) / 30;
        // The first number changes from 0 to 1 after the first sample and then stays, which leaves
        // the route a single waypoint.
        samples.push_back({step ? 1 : 0, {10 * std::sin(time * 0.3f + static_cast<float>(player)), 0, lane}, time});
    }
    return Testing::MakeCircuit(fmt::format("Atk-P{}-0", player), {{"None", 0}, {"None", 0}, {"None", RouteSeconds}},
                                samples);
}

/// The stage's frame with `count` players on it: trackers, controllers, animation, name labels and the draws of the
/// stage camera.
void MatchFrame(benchmark::State& state) {
    Testing::PlaceRoot();
    const Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 14, -40});
    cameraObject->GetTransform().SetAngles({20, 0, 0});
    const Ref<Camera> camera = cameraObject->AddComponent<Camera>();
    const Ref<SceneObject> canvas = SceneObject::Create("Labels");
    canvas->AddComponent<Canvas>();

    const Ref<StateMachine> moves = Moves();
    const Ref<Mesh> body = Body();
    for (int player = 0; player < state.range(0); ++player) {
        const Ref<SceneObject> actor = SceneObject::Create(fmt::format("Player{}", player));
        SceneObject* parent = SceneObject::Create("Hips", actor.get()).get();
        // The hips come first and the rest follow down the chain, because the mesh's weights and
        // bind poses refer to bones by their place in this list.
        std::vector<Ref<Transform>> bones{Share(&parent->GetTransform())};
        for (int bone = 1; bone < BoneCount; ++bone) {
            parent = SceneObject::Create(fmt::format("Bone{}", bone), parent).get();
            // The same spacing as in the mesh's bind poses; changing one without the other would
            // deform the body at rest.
            parent->GetTransform().SetLocalPosition({0, 0.1f, 0});
            bones.push_back(Share(&parent->GetTransform()));
        }
        const Ref<SceneObject> skin = SceneObject::Create("Body", actor.get());
        const auto renderer = skin->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(body);
        renderer->SetBones(bones);
        renderer->SetSharedMaterial(Make<Material>());

        actor->AddComponent<AnimationController>()->SetStateMachine(moves);
        const auto tracker = actor->AddComponent<Waypoint::WaypointTracker>();
        actor->AddComponent<Ai::PlayerAiController>();
        const auto walker = actor->RequireComponent<Object::Player>();
        walker->mainCamera = camera;
        walker->playerObject = skin;
        tracker->Init();
        tracker->SetCircuit(Route(player));
        tracker->SetStartTime(0);

        const Ref<SceneObject> label = SceneObject::Create("Name", canvas.get());
        label->AddComponent<UiText>()->SetText(fmt::format("{} Player {}", player + 1, player));
        const auto follow = actor->AddComponent<UIFollow>();
        follow->mainCamera = camera;
        // The label lies under the canvas and not under the actor; this reference is what ties the
        // two together.
        follow->rectTransform = label->RequireComponent<UiRect>();
        follow->offsetY = 64;
    }
    SceneDraws draws;
    const auto frame = [&] {
        Frames::Step();
        draws.Prepare(*camera);
    };
    // Leaves the first frames, with their starting events and one-time setup, out of both the time
    // and the allocation count.
    for (int warmUp = 0; warmUp < 30; ++warmUp) frame();
    for (auto _ : state) frame();

    {
        // The block ends the metering before the draws are counted and the loop is shut down.
        const Bench::HeapMeter heap;
        for (int quiet = 0; quiet < 100; ++quiet) frame();
        state.counters["allocations"] = heap.Allocations();
    }
    state.counters["draws"] = static_cast<double>(draws.GetDraws().size());
    FrameLoop::ShutDown();
}
BENCHMARK(MatchFrame)->Arg(22)->Arg(44)->Unit(benchmark::kMicrosecond);

// The reporter reads seconds whatever unit the console table uses, so the limit is one
// millisecond.
const Bench::Target Budget("A match frame with 22 players, in seconds", {"MatchFrame/22"}, 0.001);
const Bench::Target Scaling("A match frame with 44 players against 22", {"MatchFrame/44"}, {"MatchFrame/22"}, 2.2);
const Bench::Target Quiet("Allocations in 100 match frames that raise no event", {"MatchFrame/22", "allocations"}, 0);

}  // namespace
}  // namespace Tovarin::Qor::Highlights
