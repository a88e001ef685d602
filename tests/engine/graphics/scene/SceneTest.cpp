/*
 * Checks the numbers behind scene drawing without opening a display: camera conversions, combined
 * meshes, the sorted draw list, fog, terrain, particles and skinning. Cameras get a 200 by 100
 * render texture as target, which gives them a pixel size and an aspect of 2 to calculate with.
 * For the draw list, a test places named meshes, calls SceneDraws::Prepare with a camera and reads
 * the names back in drawing order. Particles are advanced either by Simulate with a given step or
 * by running frames. Expected values follow from small round inputs and can be recomputed by hand.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Light.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/ParticleSystem.h"
#include "engine/graphics/scene/RenderSettings.h"
#include "engine/graphics/scene/SceneDraws.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/graphics/scene/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

/// A square of side 1 in x and y about the origin, facing -z.
Ref<Mesh> Square(const std::string& name = "square") {
    // The mesh's name is what the draw list tests use to recognise a draw, so squares in one scene
    // get different names there.
    auto mesh = Make<Mesh>();
    mesh->SetName(name);
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Corners run from lower left to upper left to upper right, clockwise as seen from -z, where
    // the cameras stand.
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    return mesh;
}

Ref<Camera> MakeCamera(Vector3 position, Projection projection = Projection::Perspective) {
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition(position);
    camera->SetProjection(projection);
    // The target's size decides pixel coordinates and aspect, so every expected value below in
    // pixels rests on 200 by 100.
    camera->SetTargetTexture(Make<RenderTexture>(PixelSize(200, 100)));
    return camera;
}

// Sets no material: tests that care about blending set one on the returned renderer, and the
// others are drawn without.
Ref<MeshRenderer> Place(const Ref<Mesh>& mesh, Vector3 position, int layer = 0) {
    auto object = SceneObject::Create(mesh->GetName());
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    auto renderer = object->AddComponent<MeshRenderer>();
    object->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    return renderer;
}

TEST(CameraPoints, GoToTheScreenAndBackInBothProjections) {
    for (const Projection projection : {Projection::Perspective, Projection::Orthographic}) {
        const auto camera = MakeCamera({1, 2, -10}, projection);
        camera->GetTransform().SetAngles({10, 30, 0});
        for (const Vector3& point : {Vector3(1, 2, 0), Vector3(3, -1, 5), Vector3(-4, 6, 20)}) {
            // The z of a screen point is its distance ahead of the camera. The way back needs it,
            // since x and y alone describe a whole ray.
            const Vector3 screen = camera->WorldToScreenPoint(point);
            EXPECT_THAT(camera->ScreenToWorldPoint(screen), Near(point, 1e-3f)) << screen.x << "," << screen.y;
            EXPECT_THAT(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(point)), Near(point, 1e-3f));
            const Ray ray = camera->ScreenPointToRay(Vector2(screen));
            // The dot product is the distance along the ray because the direction has length 1. If
            // the point lies on the ray, walking that far leads back to it.
            const float along = glm::dot(point - ray.origin, ray.direction);
            EXPECT_THAT(ray.GetPoint(along), Near(point, 1e-3f));
        }
    }
}

TEST(CameraPoints, PutTheCentreAheadInTheMiddleAndSayWhatIsBehind) {
    const auto camera = MakeCamera({0, 0, -10});
    // Straight ahead means the middle of 200 by 100, and z is the 10 units from the camera at -10.
    // Behind the camera z turns negative, which is how callers can tell such points from visible
    // ones.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 0}), Near(Vector3(100, 50, 10), 1e-3f));
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0);

    const auto flat = MakeCamera({0, 0, -10}, Projection::Orthographic);
    flat->SetOrthographicSize(5);
    // Half the height is 5 units, and the aspect is 2.
    EXPECT_THAT(flat->WorldToViewportPoint({10, 5, 3}), Near(Vector3(1, 1, 13), 1e-4f));
    // Orthographic rays are parallel, so even the one through the corner pixel points straight
    // ahead.
    EXPECT_THAT(flat->ScreenPointToRay({0, 0}).direction, Near(Vector3(0, 0, 1), 1e-5f));
}

TEST(MeshCombine, MergesOrKeepsPartsAndMovesThemByTheirMatrices) {
    const Matrix moved = glm::translate(Matrix(1), Vector3(10, 0, 0));
    // The part without a mesh stands in the middle on purpose, to show what it does to the
    // numbering of those after it.
    const CombineInstance parts[] = {{Square(), 0, Matrix(1)}, {nullptr, 0, Matrix(1)}, {Square(), 0, moved}};
    Mesh merged;
    merged.Combine(parts, true);
    EXPECT_EQ(merged.GetSubMeshCount(), 1);
    EXPECT_EQ(merged.GetVertexCount(), 8);
    EXPECT_EQ(merged.GetTriangles(0).size(), 12u);
    // Vertex 4 is the first of the second square: its x of -0.5 moved by 10 is 9.5. Its indices
    // must be raised by the 4 vertices before it, so the seventh index is 4 rather than 0.
    EXPECT_THAT(merged.positions[4], Near(Vector3(9.5f, -0.5f, 0), 1e-6f));
    EXPECT_EQ(merged.GetTriangles(0)[6], 4);
    EXPECT_THAT(merged.GetBounds().GetMax(), Near(Vector3(10.5f, 0.5f, 0), 1e-6f));

    Mesh separate;
    separate.Combine(parts, false);
    // Kept apart, the empty part still takes a submesh, so submesh numbers match positions in
    // parts. Indices go on counting through the shared vertex list.
    ASSERT_EQ(separate.GetSubMeshCount(), 3);
    EXPECT_EQ(separate.GetTriangles(0).size(), 6u);
    EXPECT_TRUE(separate.GetTriangles(1).empty());
    EXPECT_THAT(separate.GetTriangles(2), testing::ElementsAre(4, 5, 6, 4, 6, 7));
}

TEST(SceneDraws, TakeWhatTheCameraSeesOpaqueFirstAndBlendedFromFarToNear) {
    const auto camera = MakeCamera({0, 0, -10});
    // Layers 0 and 3 are let through. The three squares that must be missing fail for different
    // reasons: a masked layer, a place behind the camera and one far outside its view.
    camera->SetCullingMask(1u << 0 | 1u << 3);
    const auto glass = Make<Material>();
    const auto solid = Make<Material>();
    solid->blending = Blending::Opaque;
    const auto near = Place(Square("near"), {0, 0, 0}, 3), far = Place(Square("far"), {0, 0, 20});
    near->SetSharedMaterial(glass);
    far->SetSharedMaterial(glass);
    Place(Square("hidden layer"), {0, 0, 0}, 5);
    Place(Square("behind"), {0, 0, -20});
    Place(Square("aside"), {100, 0, 0});
    Place(Square("solid"), {1, 0, 0})->SetSharedMaterial(solid);

    SceneDraws draws;
    draws.Prepare(*camera);
    std::vector<std::string> names;
    for (const SceneDraw& draw : draws.GetDraws()) names.push_back(draw.mesh->GetName());
    // The opaque square leads. Blended ones mix with what is already painted, so the one 30 units
    // away has to come before the one 10 away.
    EXPECT_THAT(names, testing::ElementsAre("solid", "far", "near"));
    // The opaque draws form the front of the list, so this count is also the index of the first
    // blended one.
    EXPECT_EQ(draws.GetOpaqueCount(), 1);
}

TEST(SceneDraws, PutBlendedOnesBySortingOrderBeforeDistanceAndMarkWhatTheCameraTook) {
    const auto camera = MakeCamera({0, 0, -10});
    camera->SetCullingMask(1u << 0);
    const auto glass = Make<Material>();
    const auto solid = Make<Material>();
    solid->blending = Blending::Opaque;
    struct Case {
        const char* name;
        float z;
        int order;
    };
    std::vector<Ref<MeshRenderer>> placed;
    // Placed in mixed order, so that neither creation order nor distance alone gives the expected
    // list. Naming Case once lets the remaining braces take its type.
    for (const Case& c :
         {Case{"near late", 0, 2}, {"far early", 20, -1}, {"middle late", 10, 2}, {"far", 20, 0}, {"near", 0, 0}}) {
        placed.push_back(Place(Square(c.name), {0, 0, c.z}));
        placed.back()->SetSharedMaterial(glass);
        placed.back()->SetSortingOrder(c.order);
    }
    for (const Case& c : {Case{"solid late", 5, 1}, {"solid early", 5, -3}}) {
        placed.push_back(Place(Square(c.name), {0, 0, c.z}));
        placed.back()->SetSharedMaterial(solid);
        placed.back()->SetSortingOrder(c.order);
    }
    const auto hidden = Place(Square("hidden layer"), {0, 0, 0}, 5);
    const auto aside = Place(Square("aside"), {100, 0, 0});

    SceneDraws draws;
    draws.Prepare(*camera);
    std::vector<std::string> names;
    for (const SceneDraw& draw : draws.GetDraws()) names.push_back(draw.mesh->GetName());
    // Sorting order counts within the opaque group and within the blended one, but doesn't cross
    // between them: a solid of order 1 still precedes glass of order -1. At equal order the
    // farther glass goes first, 30 units before 10 and 20 before 10.
    EXPECT_THAT(names, testing::ElementsAre("solid early", "solid late", "far early", "far", "near", "middle late",
                                            "near late"));
    EXPECT_TRUE(std::ranges::all_of(placed, [](const auto& r) { return r->IsVisible(); }));
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_FALSE(aside->IsVisible());

    // Visibility is noted by Prepare, so a moved object needs another one before its answer
    // changes. Disabling the renderer, in contrast, shows at once.
    placed.front()->GetTransform().SetPosition({0, 0, -30});
    draws.Prepare(*camera);
    EXPECT_FALSE(placed.front()->IsVisible()) << "behind the camera now";
    placed.back()->SetEnabled(false);
    EXPECT_FALSE(placed.back()->IsVisible());
}

TEST(SceneDraws, GiveEachDrawTheLightsOfItsLayerAndAllocateNothingWhenSteady) {
    const auto camera = MakeCamera({0, 0, -10});
    // A light's place in the list is its bit in SceneDraw::lights: the sun is bit 0, the lamp bit
    // 1.
    auto sun = SceneObject::Create("sun")->AddComponent<Light>();
    auto lamp = SceneObject::Create("lamp")->AddComponent<Light>();
    lamp->SetCullingMask(1u << 2);
    Place(Square("plain"), {0, 0, 0});
    Place(Square("lit twice"), {0, 0, 1}, 2);
    SceneDraws draws;
    draws.Prepare(*camera);
    ASSERT_EQ(draws.GetDraws().size(), 2u);
    // The lamp reaches layer 2 alone. The plain square on layer 0 thus has just the sun, 0b01, and
    // the one on layer 2 has both, 0b11.
    for (const SceneDraw& draw : draws.GetDraws())
        EXPECT_EQ(draw.lights, draw.mesh->GetName() == "plain" ? 0b01u : 0b11u) << draw.mesh->GetName();

    // An unchanged address means the second Prepare filled the same buffer instead of allocating a
    // larger one.
    const SceneDraw* before = draws.GetDraws().data();
    draws.Prepare(*camera);
    EXPECT_EQ(draws.GetDraws().data(), before);
}

TEST(Fog, ThickensWithDistanceByItsMode) {
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    RenderSettings::SetFogDensity(0.1f);
    // Fog is still off here, so the distances and density already set have no effect.
    EXPECT_EQ(RenderSettings::FogAmount(20), 0) << "off";
    RenderSettings::SetFog(true);
    struct Case {
        FogMode mode;
        float distance, amount;
    };
    // Linear: (20 - 10) / (30 - 10) = 0.5, held at 0 before the start and 1 past the end.
    // Exponential: 0.1 * 10 = 1 in the exponent. Squared: (0.1 * 20) squared is 4. A negative
    // distance must give 0, though squaring would lose its sign and give about 0.22.
    for (const auto& [mode, distance, amount] : {Case{FogMode::Linear, 5, 0},
                                                 {FogMode::Linear, 20, 0.5f},
                                                 {FogMode::Linear, 40, 1},
                                                 {FogMode::Exponential, 10, 1 - std::exp(-1.0f)},
                                                 {FogMode::ExponentialSquared, 20, 1 - std::exp(-4.0f)},
                                                 {FogMode::ExponentialSquared, -5, 0}}) {
        RenderSettings::SetFogMode(mode);
        EXPECT_NEAR(RenderSettings::FogAmount(distance), amount, 1e-5f) << static_cast<int>(mode) << " " << distance;
    }
}

TEST(Terrain, SamplesItsHeightsBetweenTheGridPointsAndDrawsThem) {
    const auto terrain = SceneObject::Create("ground")->AddComponent<Terrain>();
    terrain->GetTransform().SetPosition({10, 1, 0});
    terrain->SetSize({20, 4, 20});
    // Nine heights, x fastest, 10 units apart: 1 at the centre and 0.5 at the far corner.
    terrain->SetHeights(3, {0, 0, 0, 0, 1, 0, 0, 0, 0.5f});
    struct Case {
        Vector3 point;
        float height;
    };
    // The result is a world height: sample times 4, plus the terrain's own y of 1. The centre
    // gives 1 * 4 + 1 = 5. The middle of the first cell averages 0, 0, 0 and 1 to 0.25, hence 2. A
    // point off the grid takes the nearest edge, and the point's own y is ignored.
    for (const auto& [point, height] : {Case{{20, 9, 10}, 5}, {{15, 0, 5}, 2}, {{30, 0, 20}, 3}, {{0, 0, 5}, 1}})
        EXPECT_NEAR(terrain->SampleHeight(point), height, 1e-5f) << point.x << "," << point.z;

    const Ref<Mesh>& mesh = terrain->GetMesh();
    EXPECT_EQ(mesh->GetVertexCount(), 9);
    // Two by two cells of two triangles with three indices each: 24.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 24u);
    EXPECT_THAT(mesh->normals[0], Near(Vector3(0, 1, 0), 0.5f)) << "faces up";
    // A grid of 3 needs nine heights, so two are refused.
    EXPECT_THROW(terrain->SetHeights(3, {0, 0}), std::invalid_argument);
}

TEST(CameraPoints, LieInTheCamerasRectangleOfItsTarget) {
    const auto camera = MakeCamera({0, 0, -10});
    // The right half of the target: 100 by 100 pixels starting at column 100. Screen points stay
    // relative to the whole target, so the middle of the view is column 150, not 50.
    camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->GetPixelSize(), PixelSize(100, 100));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1);
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 0}), Near(Vector3(150, 50, 10), 1e-3f));
    EXPECT_THAT(camera->ScreenToWorldPoint({150, 50, 10}), Near(Vector3(0), 1e-3f));

    // Pixels turn into fractions of the target: 20 / 200 and 10 / 100 are both 0.1. Viewport
    // points are relative to the rectangle, so (40, 40) becomes (40 - 20) / 40 = 0.5 and (40 - 10)
    // / 60 = 0.5.
    camera->SetPixelRect({20, 10, 40, 60});
    EXPECT_THAT(camera->GetRect().Min(), Near(Vector2(0.1f, 0.1f)));
    EXPECT_THAT(camera->ScreenToViewportPoint({40, 40, 1}), Near(Vector3(0.5f, 0.5f, 1)));
    // Kept inside the target, and nothing for what is not a number.
    camera->SetRect({-1, 0.5f, 3, NAN});
    const Rect area = camera->GetPixelRect();
    EXPECT_THAT(area.Min(), Near(Vector2(0, 50)));
    EXPECT_THAT(area.Size(), Near(Vector2(200, 0)));
    EXPECT_EQ(camera->GetPixelHeight(), 0);
    // Width over height has no value without a height, so 1 stands in for it.
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1) << "no height";
}

TEST(CameraPoints, FollowASetAspectUntilItIsReset) {
    const auto flat = MakeCamera({0, 0, -10}, Projection::Orthographic);
    flat->SetOrthographicSize(5);
    // A set aspect replaces the target's 2. Half the width is then 5 * 1 = 5, which puts x = 5 on
    // the right edge; after the reset it is 10, and 5 lies at 0.5 + 5 / 20 = 0.75.
    flat->SetAspect(1);
    EXPECT_FLOAT_EQ(flat->GetAspect(), 1);
    EXPECT_THAT(flat->WorldToViewportPoint({5, 5, 0}), Near(Vector3(1, 1, 10), 1e-4f));
    flat->ResetAspect();
    EXPECT_FLOAT_EQ(flat->GetAspect(), 2) << "the target's";
    EXPECT_THAT(flat->WorldToViewportPoint({5, 5, 0}), Near(Vector3(0.75f, 1, 10), 1e-4f));
    flat->SetAspect(-3);
    EXPECT_FLOAT_EQ(flat->GetAspect(), 2) << "no aspect is the target's";
    // Rays start on the near plane, 0.3 ahead of the camera, rather than at its position. The
    // upper right corner is 10 across and 5 up.
    EXPECT_THAT(flat->ViewportPointToRay({1, 1}).origin, Near(Vector3(10, 5, -10 + 0.3f), 1e-4f));

    const auto copy = MakeCamera({3, 0, 0});
    flat->SetRect({0, 0, 0.5f, 1});
    // CopyFrom takes projection, target and rectangle, but leaves the transform alone. The aspect
    // of 1 follows from the copied half-width rectangle, 100 by 100.
    copy->CopyFrom(*flat);
    EXPECT_TRUE(copy->IsOrthographic());
    EXPECT_EQ(copy->GetTargetTexture(), flat->GetTargetTexture());
    EXPECT_FLOAT_EQ(copy->GetAspect(), 1);
    EXPECT_THAT(copy->GetTransform().GetPosition(), Near(Vector3(3, 0, 0)));
    EXPECT_THROW(flat->Render(), Error) << "without a display";
}

TEST(Particles, AreBornAtTheRateFlyFallFadeAndDie) {
    const auto system = SceneObject::Create("sparks")->AddComponent<ParticleSystem>();
    constexpr float Step = 0.125f;  // Exact in binary, so that ages add up to the lifetime.
    // Eight a second at steps of an eighth gives one birth a step, so particle counts equal step
    // counts until the first one dies.
    system->emissionRate = 8;
    system->startLifetime = 1;
    system->startSpeed = 2;
    system->coneAngle = 0;
    system->gravity = 1;
    system->Play();
    for (int i = 0; i < 5; ++i) system->Simulate(Step);
    EXPECT_EQ(system->GetParticles().size(), 5u);
    for (int i = 0; i < 7; ++i) system->Simulate(Step);
    // Twelve steps have borne twelve, and a lifetime of 1 lasts eight steps, so the oldest four
    // are gone.
    ASSERT_EQ(system->GetParticles().size(), 8u) << "each step one dies and one is born";
    // Stop ends the births but not the lives: the remaining ones keep moving, falling and fading
    // in the next Simulate.
    system->Stop();
    system->Simulate(0.5f);
    for (const ParticleSystem::Particle& particle : system->GetParticles()) {
        EXPECT_GT(particle.position.z, 0);
        EXPECT_LT(particle.velocity.y, 0);
        EXPECT_NEAR(particle.color.a, 1 - particle.age / particle.lifetime, 1e-5f);
    }
    system->Simulate(1);
    EXPECT_TRUE(system->GetParticles().empty());
    EXPECT_FALSE(system->IsAlive());

    system->maxParticles = 3;
    // Emit works on a stopped system too, yet maxParticles caps it: five asked for, three made.
    system->Emit(5);
    EXPECT_EQ(system->GetParticles().size(), 3u);
}

TEST(Particles, HoldStillWhilePausedAndGoOnWhereTheyWere) {
    const auto system = SceneObject::Create("sparks")->AddComponent<ParticleSystem>();
    system->emissionRate = 4;
    system->duration = 1;
    system->startSpeed = 1;
    system->coneAngle = 0;
    // The system starts by itself, without a call to Play, as soon as frames run.
    Testing::Frames::RunFor(0.6);
    const std::size_t born = system->GetParticles().size();
    ASSERT_GT(born, 0u);
    const Vector3 where = system->GetParticles()[0].position;
    const float time = system->GetTime();

    system->Pause();
    EXPECT_TRUE(system->IsPaused());
    EXPECT_FALSE(system->IsPlaying());
    Testing::Frames::RunFor(0.5);
    EXPECT_EQ(system->GetParticles().size(), born);
    EXPECT_THAT(system->GetParticles()[0].position, Near(where));
    EXPECT_FLOAT_EQ(system->GetTime(), time);

    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    // Play after a pause goes on from the kept time: 0.6 + 0.6 = 1.2 passes the duration of 1 and
    // wraps to about 0.2.
    Testing::Frames::RunFor(0.6);
    EXPECT_GT(system->GetParticles().size(), born);
    EXPECT_LT(system->GetTime(), 1) << "a looping round starts again";

    // Time is held between 0 and the duration, and what is not a number becomes 0.
    system->SetTime(7);
    EXPECT_FLOAT_EQ(system->GetTime(), 1);
    system->SetTime(NAN);
    EXPECT_FLOAT_EQ(system->GetTime(), 0);

    system->Clear();
    // The clock runs at this multiple of frame time: 0.25 * 2 = 0.5. The tolerance leaves room for
    // whole frames not adding up exactly.
    system->simulationSpeed = 2;
    system->SetTime(0);
    Testing::Frames::RunFor(0.25);
    EXPECT_NEAR(system->GetTime(), 0.5f, 0.05f) << "twice as fast";

    system->coneRadius = 3;
    system->GetTransform().SetAngles({90, 0, 0});
    system->Emit(20);
    float farthest = 0;
    for (const ParticleSystem::Particle& particle : system->GetParticles()) {
        const Vector3 born = particle.position - system->GetTransform().GetPosition();
        // Particles from before the Emit have already aged and moved, so they say nothing about
        // the place of birth.
        if (particle.age > 0) continue;
        EXPECT_NEAR(born.y, 0, 1e-4f) << "on the disc across the object's z axis, here the world's down";
        farthest = std::max(farthest, glm::length(born));
    }
    // The new ones must spread over the disc instead of gathering at its centre, yet stay within
    // the radius of 3 apart from rounding.
    EXPECT_GT(farthest, 1);
    EXPECT_LE(farthest, 3 + 1e-4f);

    system->Stop();
    EXPECT_FALSE(system->IsStopped()) << "its particles live on";
    system->Simulate(10);
    EXPECT_TRUE(system->IsStopped());
    // Pausing a system that has already stopped must not make the next Play resume it: the round
    // begins anew at time 0.
    system->Pause();
    system->Play();
    EXPECT_TRUE(system->IsPlaying()) << "a stopped round starts again";
    EXPECT_FLOAT_EQ(system->GetTime(), 0);
}

TEST(Particles, BecomeQuadsThatFaceTheCamera) {
    const auto camera = MakeCamera({0, 0, -10});
    // Turning the camera keeps quads that merely face along z from passing. The system at x = 5
    // stays close to the middle of the turned view.
    camera->GetTransform().SetAngles({0, 30, 0});
    const auto system = SceneObject::Create("sparks")->AddComponent<ParticleSystem>();
    system->GetTransform().SetPosition({5, 0, 0});
    system->startSpeed = 0;
    system->Emit(2);
    SceneDraws draws;
    draws.Prepare(*camera);
    ASSERT_EQ(draws.GetDraws().size(), 1u);
    // Both particles share one draw, with four corners and two triangles each: 8 vertices and 12
    // indices.
    EXPECT_EQ(draws.GetDraws()[0].indexCount, 12u);
    const auto corners = draws.GetParticleVertices();
    ASSERT_EQ(corners.size(), 8u);
    // Opposite corners of the first quad. Its diagonal must be at right angles to the camera's
    // forward direction.
    const Vector3 across = corners[2].position - corners[0].position;
    EXPECT_NEAR(glm::dot(across, camera->GetTransform().GetForward()), 0, 1e-5f);
}

TEST(Skin, IsEachBoneInTheWorldTimesItsBindPose) {
    const auto body = SceneObject::Create("body");
    const auto bone = SceneObject::Create("bone", body.get());
    bone->GetTransform().SetLocalPosition({0, 1, 0});
    const auto skinned = body->AddComponent<SkinnedMeshRenderer>();
    auto mesh = Square();
    mesh->boneWeights.assign(4, {.bones = {0, 1, 0, 0}, .weights = {1, 0, 0, 0}});
    // The bind pose undoes the bone's rest position of (0, 1, 0), taking mesh points into the
    // bone's own space. Just one is given for two bones.
    mesh->bindPoses = {glm::translate(Matrix(1), Vector3(0, -1, 0))};
    mesh->OnFieldsChanged();
    skinned->SetSharedMesh(mesh);
    skinned->SetBones({Share(&bone->GetTransform()), nullptr});

    body->GetTransform().SetPosition({5, 0, 0});
    bone->GetTransform().SetLocalAngles({0, 0, 90});
    const std::span<const Matrix> skin = skinned->ComputeSkin();
    ASSERT_EQ(skin.size(), 2u);
    // The bone's own point stays with it; a point one above the bone's rest turns about it.
    EXPECT_THAT(TransformPoint(skin[0], {0, 1, 0}), Near(Vector3(5, 1, 0), 1e-5f));
    // The bind pose takes (0, 2, 0) to (0, 1, 0), the quarter turn about z makes it (-1, 0, 0),
    // and the bone's place at (5, 1, 0) brings it to (4, 1, 0).
    EXPECT_THAT(TransformPoint(skin[0], {0, 2, 0}), Near(Vector3(4, 1, 0), 1e-5f));
    // A null bone without a bind pose follows the body itself, so the point is just moved by 5.
    EXPECT_THAT(TransformPoint(skin[1], {0, 2, 0}), Near(Vector3(5, 2, 0), 1e-5f)) << "a missing bone";
    // The span views storage that is used again by the next call, so a caller who wants to keep
    // the matrices has to copy them.
    const Matrix* before = skin.data();
    EXPECT_EQ(skinned->ComputeSkin().data(), before);
    EXPECT_THROW(skinned->SetBones(std::vector<Ref<Transform>>(SkinnedMeshRenderer::MostBones + 1)),
                 std::invalid_argument);
}

}  // namespace
}  // namespace Engine
