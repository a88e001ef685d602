/*
 * Draws small scenes into an offscreen screen and compares chosen pixels with colours worked out
 * by hand. A test opens its OffscreenDisplay first, then sets fog, ambient light, cameras and
 * objects, and has Frames::Step or Camera::Render draw them before it reads anything back. The
 * helpers build meshes, materials, cameras and lights and hang them on scene objects, which live
 * on in the scene when a test drops the returned reference. RenderSettings and LightmapSettings
 * are static state shared with the renderer, so they must be set before the drawing. Pixel rows
 * count upwards from the bottom.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Light.h"
#include "engine/graphics/scene/Lightmaps.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/ParticleSystem.h"
#include "engine/graphics/scene/RenderSettings.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/graphics/scene/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"

namespace Engine {
namespace {

using Testing::Frames;
using Testing::Near;
using Testing::OffscreenDisplay;

// 128 / 255 is a whole step of an eight-bit channel, as are 0 and 1, so both colours survive the
// trip through a pixel and can be compared with EXPECT_EQ.
constexpr Color Red{1, 0, 0, 1}, Sky{0, 0, 128 / 255.0f, 1};

/// A box of side 1 about the origin, or a square in x and y when flat; clockwise seen from outside.
Ref<Mesh> Box(bool isFlat = false) {
    auto mesh = Make<Mesh>();
    std::vector<std::int32_t> triangles;
    // Faces share no vertices, so a corner can have another normal and uv on each of its three
    // sides: 24 vertices for the box, 4 for the flat square.
    for (const Vector3& normal : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        if (isFlat && normal != -Axis::Forward) continue;
        // u and v span the face. Up would be parallel to the normals of the top and bottom and
        // give a zero cross product, so those two take Right. For the flat square, normal (0, 0,
        // -1) and u = (0, 1, 0) give v = (1, 0, 0).
        const Vector3 u = std::abs(normal.y) > 0.5f ? Axis::Right : Axis::Up, v = glm::cross(normal, u);
        const Vector3 centre = isFlat ? Vector3(0) : normal * 0.5f;
        const auto first = static_cast<std::int32_t>(mesh->positions.size());
        for (const auto& [a, b] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
            mesh->positions.push_back(centre + (u * static_cast<float>(a) + v * static_cast<float>(b)) * 0.5f);
            // Integer division maps -1 to 0 and 1 to 1. On the flat square b runs along x and a
            // along y, so a picture stands upright on it.
            mesh->lightmapUvs.emplace_back((b + 1) / 2, (a + 1) / 2);
        }
        // The cross product of two edges tells how the corners wind. On the flat square the edges
        // (1, 0, 0) and (1, 1, 0) give (0, 0, 1), against the normal (0, 0, -1), so the triangles
        // become 0, 2, 1 and 0, 3, 2.
        const Vector3 face = glm::cross(mesh->positions[first + 1] - mesh->positions[first],
                                        mesh->positions[first + 2] - mesh->positions[first]);
        if (glm::dot(face, normal) > 0)
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        else
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    mesh->uvs = mesh->lightmapUvs;
    // The normals are worked out from the triangles, so these have to be set first.
    mesh->SetTriangles(0, std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// Opaque blending keeps what lies behind out of the pixel, and isLit false keeps lights and
// ambient out too, so an unlit material can be expected at exactly its colour.
Ref<Material> Paint(Color color, bool isLit = true) {
    auto material = Make<Material>();
    material->color = color;
    material->blending = Blending::Opaque;
    material->isLit = isLit;
    return material;
}

// No MeshFilter is added here: adding the MeshRenderer has to bring one along, or the lookup two
// lines later has nothing to give the mesh to.
Ref<MeshRenderer> Place(const Ref<Mesh>& mesh, const Ref<Material>& material, Vector3 position, int layer = 0) {
    auto object = SceneObject::Create("thing");
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    auto renderer = object->AddComponent<MeshRenderer>();
    object->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// With zero angles the camera looks along +z, towards the side of the flat square that faces -z.
// Angles are in degrees, and a positive x tilts the view down. Without a target texture it films
// onto the screen.
Ref<Camera> Film(Vector3 position, Vector3 angles = {}) {
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition(position);
    camera->GetTransform().SetAngles(angles);
    camera->SetBackground(Sky);
    return camera;
}

// The angles alone decide the lighting: {90, 0, 0} shines straight down, {0, 0, 0} along +z onto
// faces that look towards -z.
void Sun(Vector3 angles, Color color = Color::White) {
    auto light = SceneObject::Create("sun")->AddComponent<Light>();
    light->GetTransform().SetAngles(angles);
    light->SetColor(color);
}

TEST(SceneDrawing, ALitBoxShowsItsFacesByTheLightAndALayerOutsideTheMaskIsLeftOut) {
    const OffscreenDisplay display({64, 64});
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    // From above and a little from the left: the top is lit fully, the front barely.
    Sun({90, 0, 0});
    const auto camera = Film({0, 2.5f, -2.5f}, {45, 0, 0});
    // Bit 0 lets layer 0 through, the default of Place. The second box is on layer 4, whose bit is
    // clear, so the sky shows where it stands.
    camera->SetCullingMask(1u << 0);
    Place(Box(), Paint(Red), {0, 0, 0})->GetTransform().SetAngles({0, 20, 0});
    Place(Box(), Paint(Color::White), {-1.2f, 0, 0}, 4);
    Frames::Step();
    OffscreenDisplay::Keep("lit-box");

    // The top faces the sun head on and saturates. The upright sides lie edge-on to its rays, so
    // the ambient alone is left: 0.2 times red's 1 gives 0.2. Turning the box about y changes
    // neither.
    const Color top = OffscreenDisplay::ColorAt(32, 42), front = OffscreenDisplay::ColorAt(32, 20);
    EXPECT_THAT(top, Near(Color{1, 0, 0, 1}, 0.05f));
    EXPECT_THAT(front, Near(Color{0.2f, 0, 0, 1}, 0.05f));
    EXPECT_EQ(OffscreenDisplay::ColorAt(3, 32), Sky) << "the other layer";
    EXPECT_EQ(OffscreenDisplay::ColorAt(32, 62), Sky);
}

TEST(SceneDrawing, AnOrthographicCameraKeepsSizesAtAnyDistance) {
    const OffscreenDisplay display({64, 64});
    const auto camera = Film({0, 0, -10});
    camera->SetOrthographic(true);
    // The size is half the view's height: 2 makes 4 units over 64 pixels. The square thus reaches
    // 8 pixels either side of 32, so column 39 is inside and 41 outside, although it stands 60
    // units away.
    camera->SetOrthographicSize(2);
    Place(Box(true), Paint(Red, false), {0, 0, 50});
    Frames::Step();
    // One unit of four across: 16 pixels about the middle.
    EXPECT_EQ(OffscreenDisplay::ColorAt(32 + 7, 32 + 7), Red);
    EXPECT_EQ(OffscreenDisplay::ColorAt(32 + 9, 32), Sky);
}

TEST(SceneDrawing, ACameraFilmsIntoAMultisampledTextureAndLeavesTheScreenAlone) {
    const OffscreenDisplay display({64, 64});
    const auto target = Make<RenderTexture>(PixelSize(32, 32), 4);
    const auto camera = Film({0, 0, -2});
    camera->SetTargetTexture(target);
    // A clear background makes alpha tell how much of a pixel the square covers: 0 beside it, 255
    // inside, something between where just some of the four samples hit.
    camera->SetBackground(Color::Clear);
    Place(Box(true), Paint(Red, false), {0, 0, 0})->GetTransform().SetAngles({0, 0, 45});
    Frames::Step();

    const Bitmap picture = target->Read();
    EXPECT_EQ(target->GetSamples(), 4);
    EXPECT_EQ(picture.At(16, 16), Pixel::From(Red));
    EXPECT_EQ(picture.At(1, 1).a, 0);
    // Smoothed: some pixel on the slanted edge is between red and clear.
    bool hasBlend = false;
    // Turned by 45 degrees, the square crosses row 16 near its left and right corners. The bounds
    // 20 and 235 keep almost clear and almost solid pixels from counting as a blend.
    for (int x = 0; x < 32; ++x) hasBlend |= picture.At(x, 16).a > 20 && picture.At(x, 16).a < 235;
    EXPECT_TRUE(hasBlend);
    // The one camera films into its texture, so nothing has painted the screen and it stays black.
    EXPECT_EQ(OffscreenDisplay::ColorAt(32, 32), Color::Black);
}

TEST(SceneDrawing, ADisabledCameraFilmsIntoItsTextureOnlyWhenAskedTo) {
    const OffscreenDisplay display({64, 64});
    Sun({90, 0, 0});
    const auto target = Make<RenderTexture>(PixelSize(48, 32));
    const auto camera = Film({0, 2, -3}, {30, 0, 0});
    camera->SetTargetTexture(target);
    camera->SetEnabled(false);
    Place(Box(), Paint(Red), {0, 0, 0})->GetTransform().SetAngles({0, 30, 0});
    // The frame passes over the disabled camera, so the texture is still clear, with alpha 0; even
    // the sky would have set alpha to 1.
    Frames::Step();
    EXPECT_EQ(target->Read().At(24, 16).a, 0) << "not filmed by the frame";

    // Render films at once, whether or not the camera is enabled, so no further Frames::Step is
    // needed before reading.
    camera->Render();
    const Bitmap picture = target->Read();
    if (const char* folder = std::getenv("BRASCA_SCREENSHOTS"))
        Files::Replace(Files::Path(folder) / "camera-rendered-on-demand.png", picture.ToPng());
    EXPECT_EQ(picture.At(1, 30), Pixel::From(Sky));
    int litRed = 0, box = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            const Color color = picture.At(x, y).ToColor();
            // Sky comes back exactly, so whatever differs from it belongs to the box. Bright red
            // counts the sunlit top, and the margin of 20 asks for shaded sides as well.
            box += color != Sky;
            litRed += color.r > 0.9f && color.g < 0.1f;
        }
    EXPECT_GT(litRed, 20) << "the top, in the sun";
    EXPECT_GT(box, litRed + 20) << "and the sides, in the shade";
    EXPECT_EQ(OffscreenDisplay::ColorAt(32, 32), Color::Black) << "the screen is left alone";

    // Clearing the target sends the next Render to the display's screen, which was black until
    // now.
    camera->SetTargetTexture(nullptr);
    camera->Render();
    EXPECT_EQ(Display::GetScreen()->Read().At(1, 62), Pixel::From(Sky)) << "without a target, onto the screen";
}

TEST(SceneDrawing, TwoCamerasShareTheScreenByTheirRectangles) {
    const OffscreenDisplay display({64, 32});
    const auto left = Film({0, 0, -2});
    // Rectangles are fractions of the target: here columns 0 to 31 of 64, and 32 to 63 for the
    // other camera. Each half is 32 by 32, so the squares are centred on columns 16 and 48.
    left->SetRect({0, 0, 0.5f, 1});
    const auto right = Film({0, 0, -2});
    right->SetRect({0.5f, 0, 0.5f, 1});
    right->SetBackground(Color::White);
    right->SetDepth(1);
    Place(Box(true), Paint(Red, false), {0, 0, 0});
    Frames::Step();
    OffscreenDisplay::Keep("camera-rectangles");
    // Columns 31 and 33 lie on either side of the seam. They show that a camera's background fills
    // its own rectangle and leaves its neighbour's alone.
    for (const auto& [x, expected] : {std::pair{16, Red}, {48, Red}, {1, Sky}, {31, Sky}, {33, Color::White}})
        EXPECT_EQ(OffscreenDisplay::ColorAt(x, 16), expected) << x;
}

TEST(SceneDrawing, LinearFogTintsAFarObjectAndSparesANearOne) {
    const OffscreenDisplay display({64, 64});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(Color::White);
    // Linear fog grows from 0 at the start to 1 at the end. At 15 units it is (15 - 5) / (25 - 5)
    // = 0.5, which mixes red halfway to white; at 1 unit it is 0.
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetFogEndDistance(25);
    // With white ambient and no sun a lit red surface comes out as plain red, so any change of
    // colour is the fog's.
    RenderSettings::SetAmbientLight(Color::White);
    Film({0, 0, 0});
    Place(Box(true), Paint(Red), {-0.3f, 0, 1});
    Place(Box(true), Paint(Red), {3, 0, 15});
    Frames::Step();
    EXPECT_THAT(OffscreenDisplay::ColorAt(20, 32), Near(Red, 0.02f));
    EXPECT_THAT(OffscreenDisplay::ColorAt(44, 32), Near(Color{1, 0.5f, 0.5f, 1}, 0.05f));
}

TEST(SceneDrawing, TheUnlitAndFogKeywordsAndATextureOffsetChangeTheDraw) {
    const OffscreenDisplay display({128, 128});
    RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(Color::White);
    RenderSettings::SetFogStartDistance(5);
    RenderSettings::SetFogEndDistance(25);
    // One pixel wide and two high: blue in the lower half, red in the upper. Nearest filtering
    // keeps the two from mixing where they meet.
    Bitmap flag({1, 2}, Pixel::From(Color{0, 0, 1}));
    flag.At(0, 1) = Pixel::From(Red);
    const auto picture = Make<PictureTexture>(flag);
    picture->SetFilter(TextureFilter::Nearest);
    // The offset needs repeating: half a picture added to a height of 0.75 gives 1.25, which wraps
    // to 0.25 and so to the blue half.
    picture->SetWrap(TextureWrap::Repeat);
    // Builds a new material per call, because keywords and offset belong to the material and would
    // otherwise change the other squares as well.
    const auto Flagged = [&](std::initializer_list<std::string_view> keywords, Vector2 offset = {}) {
        auto material = Paint(Color::White);
        material->texture = picture;
        material->textureOffset = offset;
        for (const std::string_view keyword : keywords) material->EnableKeyword(keyword);
        return material;
    };
    Film({0, 0, -2});
    // These three stand 4 units from the camera, short of the fog's start at 5, so fog has no part
    // in their colours.
    Place(Box(true), Flagged({}), {-1.2f, 0.6f, 2});
    Place(Box(true), Flagged({Material::UnlitKeyword}), {0, 0.6f, 2});
    Place(Box(true), Flagged({Material::UnlitKeyword}, {0, 0.5f}), {1.2f, 0.6f, 2});
    Place(Box(true), Paint(Red), {-3, -4, 15})->GetTransform().SetLocalScale(Vector3(3));
    const auto clear = Paint(Red);
    clear->EnableKeyword(Material::NoFogKeyword);
    Place(Box(true), clear, {3, -4, 15})->GetTransform().SetLocalScale(Vector3(3));
    Frames::Step();
    OffscreenDisplay::Keep("material-keywords");

    constexpr Color Blue{0, 0, 1, 1};
    EXPECT_THAT(OffscreenDisplay::ColorAt(31, 88), Near(Color{0.3f, 0, 0, 1}, 0.02f)) << "lit by the ambient only";
    EXPECT_THAT(OffscreenDisplay::ColorAt(64, 88), Near(Red, 0.02f)) << "unlit";
    EXPECT_THAT(OffscreenDisplay::ColorAt(64, 73), Near(Blue, 0.02f));
    EXPECT_THAT(OffscreenDisplay::ColorAt(97, 88), Near(Blue, 0.02f)) << "moved by half the picture";
    EXPECT_THAT(OffscreenDisplay::ColorAt(97, 73), Near(Red, 0.02f));
    // The fog goes by the straight distance to the camera: the square's middle is sqrt(3 * 3 + 4 *
    // 4 + 17 * 17) = 17.72 away, so the amount is 12.72 / 20 = 0.636. Red under the ambient is
    // 0.3, and 0.3 * 0.364 + 0.636 = 0.745; green and blue are 0.636.
    EXPECT_THAT(OffscreenDisplay::ColorAt(44, 38), Near(Color{0.745f, 0.636f, 0.636f, 1}, 0.03f)) << "in the fog";
    EXPECT_THAT(OffscreenDisplay::ColorAt(84, 38), Near(Color{0.3f, 0, 0, 1}, 0.02f)) << "clear of the fog";
}

TEST(SceneDrawing, ALightmappedQuadTakesItsSlotsColourInsteadOfTheLights) {
    const OffscreenDisplay display({64, 64});
    Sun({0, 0, 0});
    // Slot 0 is empty and slot 1 holds one even colour, so the sampled value doesn't depend on uvs
    // or filtering. The quad on slot 1 shows that colour though the sun shines on it; the one on
    // slot 0 falls back to the lights.
    LightmapSettings::SetLightmaps(
        {{}, {.color = Make<PictureTexture>(Bitmap({2, 2}, Pixel::From(Color{0, 1, 0.5f})))}});
    Film({0, 0, -2});
    const auto quad = Place(Box(true), Paint(Color::White), {-0.3f, 0, 0});
    quad->SetLightmapIndex(1);
    const auto missing = Place(Box(true), Paint(Color::White), {0.6f, 0, 0});
    missing->SetLightmapIndex(0);
    Frames::Step();
    EXPECT_THAT(OffscreenDisplay::ColorAt(26, 32), Near(Color{0, 1, 0.5f, 1}, 0.02f));
    EXPECT_THAT(OffscreenDisplay::ColorAt(50, 32), Near(Color::White, 0.05f)) << "a slot without colour: lit";
}

TEST(SceneDrawing, ABoneBendsItsPartOfASkinnedMesh) {
    const OffscreenDisplay display({64, 64});
    const auto camera = Film({0, 0, -4});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2);
    const auto body = SceneObject::Create("body");
    const auto bone = SceneObject::Create("bone", body.get());
    auto mesh = Box(true);
    // The top two corners follow the bone; the bottom two stay.
    mesh->boneWeights.resize(4);
    // Bone numbers index both bindPoses and the list given to SetBones, so 0 is the body and 1 the
    // bone in all three.
    for (std::size_t i = 0; i < 4; ++i)
        mesh->boneWeights[i] = {.bones = {mesh->positions[i].y > 0 ? 1 : 0}, .weights = {1}};
    mesh->bindPoses = {Matrix(1), Matrix(1)};
    // The fields were written directly after Box had finished the mesh, so the mesh has to be told
    // before it is drawn.
    mesh->OnFieldsChanged();
    const auto skinned = body->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(mesh);
    skinned->SetSharedMaterial(Paint(Red, false));
    skinned->SetBones({Share(&body->GetTransform()), Share(&bone->GetTransform())});
    // Both bind poses are the identity, so this offset moves the top corners by itself, from
    // (-0.5, 0.5) and (0.5, 0.5) to (0.5, 1.5) and (1.5, 1.5). At 16 pixels a unit that is columns
    // 40 to 56 on row 56.
    bone->GetTransform().SetLocalPosition({1, 1, 0});
    Frames::Step();
    OffscreenDisplay::Keep("skinned");

    // The top edge moved right by a unit: 16 pixels; the bottom edge stays.
    EXPECT_EQ(OffscreenDisplay::ColorAt(32 + 20, 32 + 22), Red);
    EXPECT_EQ(OffscreenDisplay::ColorAt(32 - 6, 32 + 22), Sky);
    EXPECT_EQ(OffscreenDisplay::ColorAt(32 - 6, 32 - 6), Red);
}

TEST(SceneDrawing, ACameraWithADepthTextureLeavesItsDistancesForMaterials) {
    const OffscreenDisplay display({64, 64});
    const auto camera = Film({0, 0, -2});
    camera->SetDepthTextureMode(DepthTextureMode::Depth);
    Place(Box(true), Paint(Red, false), {-0.5f, 0, 0});
    Place(Box(true), Paint(Red, false), {7, 0, 20})->GetTransform().SetLocalScale(Vector3(4));
    // The first step makes the depth texture, which must exist before the material below can take
    // it.
    Frames::Step();
    ASSERT_TRUE(camera->GetDepthTexture());
    EXPECT_EQ(camera->GetDepthTexture()->GetSize(), PixelSize(64, 64));

    // A second camera shows the first one's depth on a quad in front of everything.
    const auto viewer = Film({0, 0, -100});
    // The higher depth puts the viewer after the first camera, so it samples distances already
    // drawn and its picture is what stays on the screen.
    viewer->SetDepth(1);
    viewer->SetCullingMask(1u << 7);
    viewer->SetOrthographic(true);
    // Half a unit either way makes the unit quad fill the screen, so a pixel read here shows the
    // depth at the same pixel of the first camera.
    viewer->SetOrthographicSize(0.5f);
    const auto shown = Paint(Color::White, false);
    shown->texture = camera->GetDepthTexture();
    Place(Box(true), shown, {0, 0, 0}, 7);
    // The first camera must leave out layer 7, or the quad would enter the very depth it displays.
    camera->SetCullingMask(~(1u << 7));
    Frames::Step();
    const float near = OffscreenDisplay::ColorAt(16, 32).r, far = OffscreenDisplay::ColorAt(48, 32).r;
    const float none = OffscreenDisplay::ColorAt(32, 60).r;
    // Depth grows with distance: the squares are 2 and 22 units away, and pixels without an object
    // keep the far value of 1.
    EXPECT_LT(near, far);
    EXPECT_LT(far, none);
    EXPECT_NEAR(none, 1, 0.01f) << "nothing drawn is at the far plane";
}

TEST(SceneDrawing, ASmallSceneWithGroundBoxesASkinnedShapeParticlesAndFog) {
    const OffscreenDisplay display({320, 200});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::ExponentialSquared);
    RenderSettings::SetFogDensity(0.04f);
    RenderSettings::SetFogColor({0.6f, 0.7f, 0.8f, 1});
    RenderSettings::SetAmbientLight({0.35f, 0.35f, 0.4f, 1});
    Sun({50, -30, 0}, {1, 0.95f, 0.85f, 1});
    const auto camera = Film({0, 4, -10}, {18, 0, 0});
    // The background equals the fog colour, so distant ground fades into the sky without an edge.
    camera->SetBackground({0.6f, 0.7f, 0.8f, 1});

    const auto ground = SceneObject::Create("ground")->AddComponent<Terrain>();
    // The terrain extends from its corner, not its middle: this covers x from -30 to 30 and z from
    // -10 to 70.
    ground->GetTransform().SetPosition({-30, 0, -10});
    ground->SetSize({60, 2, 80});
    std::vector<float> heights;
    heights.reserve(std::size_t{17} * 17);
    // Heights go row by row, x fastest. The values lie between 0 and 0.5 and are scaled by the
    // size's y of 2, so the hills reach at most 1 unit.
    for (int z = 0; z < 17; ++z)
        for (int x = 0; x < 17; ++x) heights.push_back(0.25f * (1 + std::sin(x * 0.8f) * std::cos(z * 0.6f)));
    ground->SetHeights(17, heights);
    ground->SetMaterial(Paint({0.25f, 0.6f, 0.25f, 1}));

    const Color colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.85f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        const auto box = Place(Box(), Paint(colours[i]), {-4.0f + 4.0f * static_cast<float>(i), 1.2f, 6.0f * i});
        box->GetTransform().SetAngles({0, 25.0f * static_cast<float>(i + 1), 0});
        box->GetTransform().SetLocalScale(Vector3(1.5f));
    }

    const auto body = SceneObject::Create("body");
    body->GetTransform().SetPosition({2, 1, -3});
    const auto bone = SceneObject::Create("bone", body.get());
    auto column = Box();
    for (std::size_t i = 0; i < column->positions.size(); ++i) {
        // Stretching along y leaves the normals right, as the faces are square to the axes. The
        // upper vertices follow the bone, so its sideways shift makes the column lean.
        column->positions[i].y = column->positions[i].y * 2;
        column->boneWeights.push_back({.bones = {column->positions[i].y > 0 ? 1 : 0}, .weights = {1}});
    }
    column->bindPoses = {Matrix(1), Matrix(1)};
    column->OnFieldsChanged();
    const auto skinned = body->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(column);
    skinned->SetSharedMaterial(Paint({0.9f, 0.9f, 0.9f, 1}));
    skinned->SetBones({Share(&body->GetTransform()), Share(&bone->GetTransform())});
    bone->GetTransform().SetLocalPosition({0.8f, 0, 0});

    const auto sparks = SceneObject::Create("sparks");
    sparks->GetTransform().SetPosition({-2, 0.5f, -2});
    // Particles fly along the object's z axis, which this turns to point up; gravity then bends
    // them back down.
    sparks->GetTransform().SetAngles({-90, 0, 0});
    const auto particles = sparks->AddComponent<ParticleSystem>();
    particles->startSpeed = 3;
    particles->startSize = 0.3f;
    particles->gravity = 2;
    particles->emissionRate = 40;
    particles->startLifetime = 1.5f;
    particles->startColor = {1, 0.6f, 0.1f, 1};
    auto glow = Make<Material>();
    glow->blending = Blending::Additive;
    glow->isLit = false;
    particles->SetSharedMaterial(glow);
    // Emission takes time, so forty frames pass before the picture is kept.
    Frames::Step(40);
    OffscreenDisplay::Keep("small-scene");

    EXPECT_THAT(OffscreenDisplay::ColorAt(160, 195), Near(Color{0.6f, 0.7f, 0.8f, 1}, 0.02f)) << "sky";
    // Light, hills and fog all shift the exact shade, so the check asks just for green to be the
    // strongest channel.
    const Color grass = OffscreenDisplay::ColorAt(160, 5);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
}

}  // namespace
}  // namespace Engine
