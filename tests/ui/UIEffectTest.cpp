/*
 * Checks the effect component that films a template with a camera of its own into a texture and
 * shows that texture on an image. The effect waits for the version tables, so most tests load
 * empty ones first and then run frames until a camera exists. AddEffect sets up image and effect
 * in the order the component needs, and Cameras counts what is left in the scene after switching
 * off or removing. The last test draws for real and compares pixels, both in the textures and on
 * the display.
 */
#include "ui/UIEffect.h"

#include <gmock/gmock.h>

#include "engine/assets/BundleManifest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/system/Application.h"
#include "engine/system/files/Files.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/singletons/GameManager.h"
#include "resources/VersionData.h"
#include "resources/VersionManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/OffscreenDisplay.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"
#include "ui/UIManager.h"

namespace Halvane {
namespace {

using Engine::Camera, Engine::RawImage;
using Testing::Frames;

struct Effects : testing::Test, Testing::UiStage {
    // The distance of 5 is there to be found again: the instance must keep the position of its
    // template.
    static constexpr char Spark[] = R"({"components": {"Transform": {"position": [0, 0, 5]}}})";

    Effects() { UIEffect::MaterialAssetPath = "Built-In/Materials/UIEffect"; }

    /// Loads the (empty) version tables.
    void LoadVersions() {
        using Engine::Files;
        Engine::Application::SetPackageFolder(folder / "package");
        // The tables are written twice, once for the address given to Initialize and once for the
        // package folder.
        for (const char* place : {"android", "package/android"}) {
            Files::Replace(folder / place / "VersionCheck.dat", std::string_view("1"));
            Files::Replace(folder / place / "Version.dat", VersionData().ToByteArray());
            Files::Replace(folder / place / "android", Engine::BundleManifest::Pack("android", {}));
        }
        VersionManager::Instance()->Initialize("android", "file://" + (folder / "android").string(),
                                               (folder / "data").string(), {});
        // Must live until the wait below has ended, since it takes in what is logged while the
        // tables load.
        const Testing::LogCapture missingPackageFiles;
        ASSERT_TRUE(Frames::Await([] { return VersionManager::Instance()->IsVersionLoaded(); }));
    }

    /// An effect of the spark on a new image of that size, which is made inactive so that the template is set
    /// before the effect is created.
    Ref<UIEffect> AddEffect(Vector2 size = {64, 32}, Vector2 at = {0, 0}, const Ref<SceneObject>& prefab = nullptr) {
        const auto image = Add({at.x, at.y, size.x, size.y});
        image->GetSceneObject().SetActive(false);
        auto effect = image->GetSceneObject().AddComponent<UIEffect>();
        effect->SetEffectPrefab(prefab ? prefab : spark);
        image->GetSceneObject().SetActive(true);
        return effect;
    }

    static std::vector<Ref<SceneObject>> Cameras() {
        // Finds the cameras by name in the whole scene, so one left behind by an effect that is
        // gone is counted as well.
        return SceneObject::FindAll([](const SceneObject& object) { return object.GetName() == UIEffect::CameraName; });
    }

    Testing::TempFolder folder;
    Testing::BuiltInContent content{
        {{"Built-In/Materials/UIEffect.asset.json", R"({"$type": "Material", "vertexColorWeight": 0})"},
         {"Built-In/Effects/Spark.template.json", Spark}}};
    // A template made in code, for effects that get an object. The Spark in the content above is
    // the one that the UI manager loads by its path.
    Ref<SceneObject> spark = Make<SceneObject>("Spark");
};

TEST_F(Effects, WaitsForTheVersionTablesAndThenFilmsItsOwnInstance) {
    spark->GetTransform().SetLocalPosition({0, 0, 5});
    const auto effect = AddEffect();
    const auto image = effect->GetComponent<RawImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetColor(), (Engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(image->IsEnabled());
    // One second covers about five retries, and none of them may build a camera without the
    // tables.
    Frames::RunFor(1);
    EXPECT_FALSE(effect->GetCamera()) << "retried every 0.2 s until the tables are loaded";

    LoadVersions();
    // Half a second leaves room for two retries, as the tables may arrive just after one.
    ASSERT_TRUE(Frames::RunUntil([&] { return effect->GetCamera() != nullptr; }, 0.5));
    // Gives the replaced camera a frame to go before the cameras are counted.
    Frames::Step();
    EXPECT_THAT(Cameras(), testing::SizeIs(1)) << "built at creation and at enabling, the second replacing the first";

    const Camera& camera = *effect->GetCamera();
    EXPECT_TRUE(camera.IsOrthographic());
    // The orthographic size is half the height, so the view is 2 units high. The pixel test
    // calculates with this.
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 1);
    // Bit 24 is the layer that the instance is moved to further down. If the two differed, the
    // camera would not see its own effect.
    EXPECT_EQ(camera.GetCullingMask(), 1u << 24);
    EXPECT_EQ(camera.GetBackground(), (Engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(camera.GetSceneObject().GetParent(), &GameManager::Instance()->GetSceneObject());
    // The texture has the size of the image, 64 by 32, so the picture is shown without scaling.
    EXPECT_EQ(camera.GetTargetTexture()->GetSize(), Engine::PixelSize(64, 32));
    EXPECT_EQ(camera.GetTargetTexture()->GetSamples(), 4);

    const SceneObject& instance = *effect->GetEffectObject();
    // As a child of the camera the instance moves with it, and its local z of 5 puts it in front
    // of the lens.
    EXPECT_EQ(instance.GetParent(), &camera.GetSceneObject());
    EXPECT_EQ(instance.GetTransform().GetLocalPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(instance.GetLayer(), 24);

    EXPECT_TRUE(image->IsEnabled());
    EXPECT_FALSE(image->IsRayCastTarget());
    EXPECT_EQ(image->GetMainTexture(), camera.GetTargetTexture());
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_FLOAT_EQ(image->GetMaterial()->vertexColorWeight, 0) << "the material, not the colour, decides";
}

TEST_F(Effects, SwitchingOffReleasesEverythingAndSwitchingOnBuildsAnew) {
    LoadVersions();
    const auto effect = AddEffect();
    ASSERT_TRUE(Frames::RunUntil([&] { return effect->GetCamera() != nullptr; }, 0.5));
    // Kept from before the switch, to ask afterwards whether they are still alive and whether the
    // new texture is another one.
    const Ref<Engine::RenderTexture> texture = effect->GetRenderTexture();
    const Ref<SceneObject> instance = effect->GetEffectObject();

    effect->GetSceneObject().SetActive(false);
    Frames::Step();
    EXPECT_FALSE(Alive(texture));
    EXPECT_FALSE(Alive(instance));
    EXPECT_THAT(Cameras(), testing::IsEmpty());
    // The image must go dark as well, since the texture it showed has been released.
    EXPECT_FALSE(effect->GetComponent<RawImage>()->IsEnabled());

    effect->GetSceneObject().SetActive(true);
    Frames::Step();
    EXPECT_NE(effect->GetRenderTexture(), texture);
    EXPECT_THAT(Cameras(), testing::SizeIs(1));
}

TEST_F(Effects, EachEffectFilmsAtAPlaceOfItsOwn) {
    LoadVersions();
    const auto first = AddEffect(), second = AddEffect();
    ASSERT_TRUE(Frames::RunUntil([&] { return first->GetCamera() && second->GetCamera(); }, 0.5));
    const Vector3 a = first->GetCamera()->GetTransform().GetPosition();
    const Vector3 b = second->GetCamera()->GetTransform().GetPosition();
    EXPECT_EQ(a, Vector3(0, 0, 0)) << "the first stands at the origin";
    // Two effects at one place would appear in each other's pictures, so the distance has to be at
    // least the spacing.
    EXPECT_GE(glm::distance(a, b), UIEffect::PlaceSpacing);

    // The second effect stays on, so the third can get the origin only if the place of the first
    // was given back.
    first->GetSceneObject().SetActive(false);
    const auto third = AddEffect();
    ASSERT_TRUE(Frames::RunUntil([&] { return third->GetCamera() != nullptr; }, 0.5));
    EXPECT_EQ(third->GetCamera()->GetTransform().GetPosition(), a) << "a freed place is taken again";
}

TEST_F(Effects, WithoutATemplateItOnlyClearsTheImage) {
    LoadVersions();
    const auto image = Add<RawImage>({0, 0, 10, 10});
    // The image starts with a texture; otherwise finding none at the end would prove nothing.
    image->SetTexture(Make<Engine::RenderTexture>(Engine::PixelSize(2, 2)));
    const auto effect = image->GetSceneObject().AddComponent<UIEffect>();
    Frames::RunFor(0.5);
    EXPECT_EQ(image->GetMainTexture(), nullptr);
    EXPECT_FALSE(effect->GetCamera());
}

TEST_F(Effects, TheUiManagerAddsAndRemovesThem) {
    LoadVersions();
    UIManager& panels = *UIManager::Instance();
    const auto image = Add({0, 0, 20, 20});
    panels.AddEffect(Share(&image->GetSceneObject()), "Built-In/Effects/Spark");
    // An object that is null must be passed over without a crash.
    panels.AddEffect(nullptr, "Built-In/Effects/Spark");
    const auto effect = image->GetComponent<UIEffect>();
    ASSERT_TRUE(effect);
    ASSERT_TRUE(Frames::RunUntil([&] { return effect->GetEffectObject() != nullptr; }, 1));
    // The position comes from the template file, which shows that the path was loaded.
    EXPECT_EQ(effect->GetEffectObject()->GetTransform().GetLocalPosition(), Vector3(0, 0, 5));

    panels.RemoveEffect(Share(&image->GetSceneObject()));
    Frames::Step();
    EXPECT_FALSE(Alive(effect));
    EXPECT_THAT(Cameras(), testing::IsEmpty());
    // Removal takes the effect and its camera away but leaves the RawImage on the object.
    EXPECT_TRUE(image->GetComponent<RawImage>());
}

/// A square of side 1, five units in front of the camera that films it, unlit in one colour.
Ref<SceneObject> Square(const std::string& name, Engine::Color color) {
    auto square = Make<SceneObject>(name);
    square->GetTransform().SetLocalPosition({0, 0, 5});
    const auto mesh = Make<Engine::Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    // Two triangles that share the diagonal from corner 0 to corner 2 fill the square.
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    const auto material = Make<Engine::Material>();
    material->color = color;
    // Opaque and unlit, the square has exactly its colour in the picture, so the test can compare
    // pixels for equality.
    material->blending = Engine::Blending::Opaque;
    material->isLit = false;
    square->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    // The filter is not added here: it is expected to have come with the renderer, which must
    // therefore be added first.
    square->GetComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    return square;
}

TEST_F(Effects, EachTextureShowsItsOwnEffectOnlyAndTheImageShowsItsTexture) {
    // Wide enough for both images side by side, which cover x from 0 to 64 and from 100 to 164.
    const Testing::OffscreenDisplay display({200, 100});
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    LoadVersions();
    const auto first = AddEffect({64, 32}, {0, 0}, Square("Red", red));
    const auto second = AddEffect({64, 32}, {100, 0}, Square("Green", green));
    ASSERT_TRUE(Frames::RunUntil([&] { return first->GetCamera() && second->GetCamera(); }, 0.5));
    // A camera exists as soon as its effect is built; this further frame lets it draw and the
    // images show the result.
    Frames::Step();
    Testing::OffscreenDisplay::Keep("ui-effects");

    struct Case {
        Ref<UIEffect> effect;
        Engine::Pixel own, other;
        // The left edge of the image on the display, added to positions in the texture to find the
        // same point on the screen.
        int screenX;
    };
    for (const auto& [effect, own, other, screenX] :
         {Case{first, Engine::Pixel::From(red), Engine::Pixel::From(green), 0},
          {second, Engine::Pixel::From(green), Engine::Pixel::From(red), 100}}) {
        // Side 1 of a view 2 high: 16 pixels of the 32.
        const Engine::Bitmap picture = effect->GetRenderTexture()->Read();
        // The square reaches 8 pixels from the centre (32, 16) to each side. An offset of 6 is
        // thus inside, and one of 10 is outside, where the transparent background must remain.
        EXPECT_EQ(picture.At(32, 16), own);
        EXPECT_EQ(picture.At(32 + 6, 16 + 6), own);
        EXPECT_EQ(picture.At(32 + 10, 16).a, 0);
        int strays = 0;
        // Counts pixels that have exactly the other square's colour; the whole texture is
        // searched, because a stray square need not be in the middle.
        for (int y = 0; y < picture.GetSize().y; ++y)
            for (int x = 0; x < picture.GetSize().x; ++x) strays += picture.At(x, y) == other;
        EXPECT_EQ(strays, 0) << "no other effect in its texture";

        // Its colour (1, 1, 1, 0) does not hide the texture: the material leaves the vertex colour out.
        EXPECT_EQ(Testing::OffscreenDisplay::ColorAt(screenX + 32, 16), own.ToColor());
        // The same offset of 10 on the display: outside the square the image must not show its
        // colour, so the picture was not stretched over the image.
        EXPECT_NE(Testing::OffscreenDisplay::ColorAt(screenX + 32 + 10, 16), own.ToColor());
    }
}

}  // namespace
}  // namespace Halvane
