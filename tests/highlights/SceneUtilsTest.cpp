/*
 * Exercises three scene components: one that captures lightmaps and fog and later restores them,
 * one that makes the main camera draw depth, and one that merges child meshes into a single mesh.
 * The lighting tests follow one path: set the global lighting, SaveData, overwrite the scene with
 * other values, SetUp, then compare. LightmapSettings and RenderSettings are global, so each test
 * sets what it relies on. Components that act by themselves do so during Frames::Step, which is
 * why checks on them come after a step.
 */
#include <gmock/gmock.h>

#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Light.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/Terrain.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "highlights/utils/CombineMesh.h"
#include "highlights/utils/PrefabLightmapData.h"
#include "highlights/utils/Water.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"

namespace Tovarin::Qor::Highlights::Utils {
namespace {

using Engine::Color, Engine::LightmapData, Engine::LightmapSettings, Engine::Material, Engine::Mesh,
    Engine::MeshRenderer, Engine::RenderSettings, Engine::Texture, Engine::Vector4;
using Testing::Frames;
using Testing::Near;

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Grey{0.5f, 0.5f, 0.5f, 1};

// One flat colour, so a sample gives the same result at whatever coordinates it is taken. Each
// call makes a new texture; a test that expects the same one back must keep its Ref.
Ref<Texture> Picture(Color color) {
    return Make<Engine::PictureTexture>(Engine::Bitmap({2, 2}, Engine::Pixel::From(color)));
}

/// A square of side 1 in x and y about its object, facing -z.
Ref<Mesh> Square() {
    auto mesh = Make<Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    // The lightmap coordinates span the full 0 to 1, so a scale and offset of {1, 1, 0, 0} shows
    // the whole lightmap.
    mesh->uvs = mesh->lightmapUvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles run clockwise as seen from -z. The normals are worked out from them, so the
    // triangles have to be set first.
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

Ref<Material> Paint(Color color) {
    auto material = Make<Material>();
    material->color = color;
    // Opaque, so that the backdrop does not mix into a colour read from the picture.
    material->blending = Engine::Blending::Opaque;
    return material;
}

// The default mesh is made anew at each call, so parts do not share one. Without a paint the part
// gets a white material of its own.
Ref<MeshRenderer> Part(SceneObject* parent, std::string name, Ref<Mesh> mesh = Square(), Ref<Material> paint = {}) {
    const auto object = SceneObject::Create(std::move(name), parent);
    auto renderer = object->AddComponent<MeshRenderer>();
    // The filter is not added here: adding the renderer must already have brought one.
    object->GetComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(paint ? std::move(paint) : Paint(Color::White));
    return renderer;
}

struct BakedLighting : testing::Test {
    /// Lightmapped in the bake, then lost, as in a scene that the template is made in later.
    Ref<MeshRenderer> Lit(std::string name, int slot, Vector4 scaleOffset) {
        auto renderer = Part(root.get(), std::move(name));
        renderer->SetLightmapIndex(slot);
        renderer->SetLightmapScaleOffset(scaleOffset);
        return renderer;
    }

    // Puts other lighting in place of the captured one, so that a later match can only come from
    // SetUp. It resets just the renderers passed in; a terrain has to be reset by the test itself.
    static void ForgetTheScene(std::initializer_list<Ref<MeshRenderer>> renderers) {
        LightmapSettings::SetLightmaps({{.color = Picture(Color::White)}});
        LightmapSettings::SetMode(Engine::LightmapsMode::NonDirectional);
        RenderSettings::SetFog(false);
        for (const auto& renderer : renderers) {
            renderer->SetLightmapIndex(Engine::Renderer::NoLightmap);
            renderer->SetLightmapScaleOffset({1, 1, 0, 0});
        }
    }

    // Must stay declared before data, which is initialised from it.
    const Ref<SceneObject> root = SceneObject::Create("Stadium");
    const Ref<PrefabLightmapData> data = root->AddComponent<PrefabLightmapData>();
};

TEST_F(BakedLighting, GivesBackEachLightmapAndEachCapturedRenderersSlotAndScaleOffset) {
    const std::vector<Ref<Texture>> colors{Picture(Red), Picture(Green), Picture(Blue)},
        directions{Picture(Color::Black), Picture(Color::White), Picture(Grey)};
    std::vector<LightmapData> slots;
    for (std::size_t i = 0; i < 3; ++i) slots.push_back({colors[i], directions[i]});
    LightmapSettings::SetLightmaps(slots);
    LightmapSettings::SetMode(Engine::LightmapsMode::CombinedDirectional);
    // Slots 2 and 0 are out of order on purpose of the check: numbering the renderers as they are
    // found would give 0 and 1 and fail.
    const auto stand = Lit("Stand", 2, {0.5f, 0.5f, 0.25f, 0});
    const auto roof = Lit("Roof", 0, {0.25f, 0.5f, 0, 0.5f});
    const auto flag = Part(root.get(), "Flag");
    // Has a slot but is inactive, while Flag is active but has no slot. Both are left out, which
    // leaves two captured renderers out of four.
    const auto hidden = Lit("Hidden", 1, {1, 1, 0, 0});
    hidden->GetSceneObject().SetActive(false);

    data->SaveData();
    ASSERT_EQ(data->rendererInfo.size(), 2u) << "only the active, lightmapped renderers";
    ForgetTheScene({stand, roof});
    data->SetUp();

    const auto restored = LightmapSettings::GetLightmaps();
    // One lightmap was in place just before, so SetUp has to replace the whole list, not write
    // into the existing entries.
    ASSERT_EQ(restored.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(restored[i].color, colors[i]) << i;
        EXPECT_EQ(restored[i].direction, directions[i]) << i;
    }
    EXPECT_EQ(LightmapSettings::GetMode(), Engine::LightmapsMode::CombinedDirectional);
    EXPECT_EQ(stand->GetLightmapIndex(), 2);
    EXPECT_EQ(stand->GetLightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_EQ(roof->GetLightmapIndex(), 0);
    EXPECT_EQ(roof->GetLightmapScaleOffset(), Vector4(0.25f, 0.5f, 0, 0.5f));
    EXPECT_EQ(flag->GetLightmapIndex(), Engine::Renderer::NoLightmap);
}

TEST_F(BakedLighting, ASlotThatLacksATextureKeepsItsPlaceAlsoInACopyOfTheTemplate) {
    const auto first = Picture(Red), third = Picture(Blue), firstDirection = Picture(Grey);
    // Slot 1 has no texture at all and slot 2 has no direction. If the empty slot were dropped,
    // the third lightmap would land in slot 1 and Stand's index 2 would point past the end.
    LightmapSettings::SetLightmaps({{first, firstDirection}, {}, {third, nullptr}});
    const auto stand = Lit("Stand", 2, {1, 1, 0, 0});
    data->SaveData();

    // The copy carries the capture, with its renderers pointing into the copy.
    const Ref<SceneObject> copy = root->Copy();
    const auto copied = copy->GetComponent<PrefabLightmapData>();
    ASSERT_EQ(copied->rendererInfo.size(), 1u);
    // If the copied entry still pointed at the original's renderer, setting up the copy would
    // light the original.
    EXPECT_EQ(copied->rendererInfo[0].renderer, copy->FindChild("Stand")->GetComponent<MeshRenderer>());
    ForgetTheScene({stand});
    copied->SetUp();

    const auto restored = LightmapSettings::GetLightmaps();
    ASSERT_EQ(restored.size(), 3u);
    EXPECT_EQ(restored[0].color, first);
    EXPECT_EQ(restored[0].direction, firstDirection);
    EXPECT_EQ(restored[1].color, nullptr);
    EXPECT_EQ(restored[2].color, third) << "not moved down into the empty slot";
    EXPECT_EQ(restored[2].direction, nullptr);
}

TEST_F(BakedLighting, TheFogComesBackAsItWasOnOrOff) {
    struct Case {
        bool isOn;
        Engine::FogMode mode;
    };
    // Both rounds use the same component, so the second SaveData has to overwrite the first
    // capture. The second round also shows that mode, colour, distances and density are kept while
    // the fog is off.
    for (const auto [isOn, mode] : {Case{true, Engine::FogMode::Linear}, {false, Engine::FogMode::Exponential}}) {
        RenderSettings::SetFog(isOn);
        RenderSettings::SetFogMode(mode);
        RenderSettings::SetFogColor({0.1f, 0.2f, 0.3f, 1});
        RenderSettings::SetFogStartDistance(3);
        RenderSettings::SetFogEndDistance(30);
        RenderSettings::SetFogDensity(0.05f);
        data->SaveData();
        EXPECT_EQ(data->fogInfo.fog, isOn);

        // Every fog setting now differs from the captured one, so a value that SetUp failed to
        // write would show up below.
        RenderSettings::SetFog(!isOn);
        RenderSettings::SetFogMode(Engine::FogMode::ExponentialSquared);
        RenderSettings::SetFogColor(Color::White);
        RenderSettings::SetFogStartDistance(0);
        RenderSettings::SetFogEndDistance(1);
        RenderSettings::SetFogDensity(1);
        data->SetUp();
        EXPECT_EQ(RenderSettings::IsFog(), isOn);
        EXPECT_EQ(RenderSettings::GetFogMode(), mode);
        EXPECT_EQ(RenderSettings::GetFogColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
        EXPECT_EQ(RenderSettings::GetFogStartDistance(), 3);
        EXPECT_EQ(RenderSettings::GetFogEndDistance(), 30);
        EXPECT_EQ(RenderSettings::GetFogDensity(), 0.05f);
    }
}

TEST_F(BakedLighting, ATerrainComesBackWithoutRenderersAndADestroyedRendererIsPassedOver) {
    LightmapSettings::SetLightmaps({{Picture(Red)}, {Picture(Green)}});
    const auto ground = SceneObject::Create("Ground", root.get())->AddComponent<Engine::Terrain>();
    ground->SetLightmapIndex(1);
    ground->SetLightmapScaleOffset({0.5f, 0.5f, 0.5f, 0});
    data->SaveData();
    // An empty renderer list must not count as nothing captured, since the terrain's slot still
    // has to be restored.
    EXPECT_TRUE(data->rendererInfo.empty());
    EXPECT_EQ(data->terrain, ground);

    // ForgetTheScene takes mesh renderers only, so the terrain is reset by hand.
    ground->SetLightmapIndex(Engine::Terrain::NoLightmap);
    ground->SetLightmapScaleOffset({1, 1, 0, 0});
    data->SetUp();
    EXPECT_EQ(ground->GetLightmapIndex(), 1);
    EXPECT_EQ(ground->GetLightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.5f, 0));

    const auto gone = Lit("Gone", 0, {1, 1, 0, 0}), kept = Lit("Kept", 1, {2, 2, 0, 0});
    data->SaveData();
    // Destroyed after the capture, so the saved entry outlives its renderer. SetUp has to step
    // over it and still restore Kept.
    gone->GetSceneObject().DestroyNow();
    ForgetTheScene({kept});
    data->SetUp();
    EXPECT_EQ(kept->GetLightmapIndex(), 1);
    EXPECT_EQ(kept->GetLightmapScaleOffset(), Vector4(2, 2, 0, 0));
}

TEST_F(BakedLighting, AMadeTemplateRestoresWhenItStartsIfItHoldsACapture) {
    const auto green = Picture(Green);
    LightmapSettings::SetLightmaps({{green}});
    const auto stand = Lit("Stand", 0, {1, 1, 0, 0});
    data->SaveData();
    const Ref<SceneObject> blank = SceneObject::Create("Blank");
    blank->AddComponent<PrefabLightmapData>();
    // The original holds a capture and would restore it in the coming step, hiding whether Blank
    // left the scene alone.
    root->SetActive(false);
    ForgetTheScene({stand});
    Frames::Step();
    EXPECT_NE(LightmapSettings::GetLightmaps()[0].color, green) << "one with nothing captured leaves the scene alone";

    // Copied after the scene was forgotten, so the copied Stand starts with no slot and the 0
    // checked below has to come from the capture. The copy is switched on explicitly, because its
    // source is inactive.
    const Ref<SceneObject> made = root->Copy();
    made->SetActive(true);
    Frames::Step();
    ASSERT_EQ(LightmapSettings::GetLightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::GetLightmaps()[0].color, green);
    EXPECT_EQ(made->FindChild("Stand")->GetComponent<MeshRenderer>()->GetLightmapIndex(), 0);
}

TEST_F(BakedLighting, ARestoredLightmapAndFogChangeWhatIsDrawn) {
    const Testing::OffscreenDisplay display({64, 64});
    Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    RenderSettings::SetAmbientLight(Color::White);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The board lies at the origin facing -z, so it fills the middle of the view from here, where
    // pixel 32, 32 is read.
    camera->GetTransform().SetPosition({0, 0, -2});
    const auto board = Lit("Board", 0, {1, 1, 0, 0});
    LightmapSettings::SetLightmaps({{.color = Picture(Green)}});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(Engine::FogMode::Linear);
    RenderSettings::SetFogColor(Blue);
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(4);
    // Started with nothing captured yet, so that it does not restore by itself.
    Frames::Step();
    data->SaveData();

    ForgetTheScene({board});
    Frames::Step();
    // With no slot and no fog the white board shows plain white, so the green and blue seen later
    // must come from SetUp.
    EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(32, 32), Near(Color::White, 0.05f));

    data->SetUp();
    Frames::Step();
    Testing::OffscreenDisplay::Keep("baked-lighting");
    // The middle of the quad stands 2 in front of the camera.
    const float fog = RenderSettings::FogAmount(2);
    // Linear fog from 0 to 4 is half way at 2, which mixes green and blue about evenly. The check
    // makes sure the fog has a real share in the colour expected below.
    EXPECT_GT(fog, 0.4f);
    EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(32, 32), Near(Engine::Lerp(Green, Blue, fog), 0.03f));
}

TEST(Water, HasTheMainCameraDrawDepthAlsoInPreview) {
    // Not playing stands for the preview, where the component must act as well.
    for (const bool isPlaying : {true, false}) {
        Engine::FrameLoop::SetPlaying(isPlaying);
        const auto camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->GetSceneObject().SetTag(std::string(Engine::Camera::MainTag));
        SceneObject::Create("Pond")->AddComponent<Water>();
        Frames::Step();
        EXPECT_EQ(camera->GetDepthTextureMode(), Engine::DepthTextureMode::Depth) << isPlaying;
        // Removed so that the next round has just its own camera under the main tag.
        camera->GetSceneObject().DestroyNow();
    }
}

TEST(CombineMesh, MergesItsPartsWhereTheyStandAlsoAwayFromTheOrigin) {
    const auto group = SceneObject::Create("Goal");
    Transform& place = group->GetTransform();
    // Moved, turned and scaled, so that a merge which ignores the group's own transform cannot
    // pass. The combined mesh is in the group's space: the group's own corner {-0.5, -0.5, 0} has
    // to keep these numbers there.
    place.SetPosition({10, 2, -3});
    place.SetAngles({0, 90, 0});
    place.SetLocalScale({2, 2, 2});
    const auto red = Paint(Red), green = Paint(Green), blue = Paint(Blue);
    group->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
    group->GetComponent<Engine::MeshFilter>()->SetSharedMesh(Square());
    const auto collider = group->AddComponent<Engine::MeshCollider>();
    const auto post = Part(group.get(), "Post", Square(), green);
    post->GetTransform().SetLocalPosition({3, 0, 1});
    post->GetTransform().SetLocalAngles({0, 0, 30});
    // A grandchild: its place depends on Post's offset and turn as well as on the group's, so the
    // whole chain of parents has to be applied.
    const auto bar = Part(&post->GetSceneObject(), "Bar", Square(), blue);
    bar->GetTransform().SetLocalPosition({0, 4, 0});
    SceneObject::Create("Net", group.get())->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Square());
    // Inactive, so it must not add a fourth submesh, although it has a mesh and a material.
    const auto packed = Part(group.get(), "Packed", Square(), red);
    packed->GetSceneObject().SetActive(false);
    group->AddComponent<CombineMesh>();

    // Where every part's corners stood in the world.
    const Ref<Mesh> square = Square();
    std::vector<Vector3> corners;
    // The order matters: corners are compared with the combined positions index by index, and it
    // is the order of the submeshes and materials too.
    for (const auto& part : {Share(&*group->GetComponent<MeshRenderer>()), post, bar})
        for (const Vector3& corner : square->positions) corners.push_back(part->GetTransform().ToWorldPoint(corner));
    Frames::Step();

    const Ref<Mesh> combined = group->GetComponent<Engine::MeshFilter>()->GetSharedMesh();
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->GetName(), "Combined");
    ASSERT_EQ(combined->GetSubMeshCount(), 3) << "its own, the post's and the bar's; the net has no renderer";
    const auto renderer = group->GetComponent<MeshRenderer>();
    EXPECT_THAT(renderer->GetSharedMaterials(), testing::ElementsAre(red, green, blue));
    EXPECT_TRUE(renderer->IsEnabled());
    // The merged parts are switched off, as they would otherwise be drawn a second time on top of
    // the combined mesh.
    EXPECT_FALSE(post->IsEnabled());
    EXPECT_FALSE(bar->IsEnabled());
    EXPECT_EQ(collider->GetSharedMesh(), combined);
    // Three squares of four corners give 12, so corners are appended as they are and never welded
    // together.
    ASSERT_EQ(combined->positions.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        EXPECT_THAT(place.ToWorldPoint(combined->positions[i]), Near(corners[i], 1e-4f)) << i;
    // Each part's indices are shifted by the corners placed before it: submesh 1 may use just 4 to
    // 7. Unshifted indices would draw the first square again.
    for (int subMesh = 0; subMesh < 3; ++subMesh)
        EXPECT_THAT(combined->GetTriangles(subMesh),
                    testing::Each(testing::AllOf(testing::Ge(subMesh * 4), testing::Lt(subMesh * 4 + 4))));
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Utils
