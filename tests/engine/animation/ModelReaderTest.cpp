/*
 * Builds a small glTF figure in memory, loads it through a resource bundle and checks the objects,
 * mesh, materials, skin and clips that come out. `Figure::Json` packs the numbers into one buffer
 * through `Add` and writes a JSON template around them; `ModelReading::Load` puts that text into a
 * bundle and asks for the figure. The bundle stays in the fixture, so tests can fetch parts by
 * names such as `Figure#Body`. Expected values often have z negated, since glTF's space is
 * mirrored against the engine's. The last test breaks files and expects null and one logged
 * message for each.
 */
#include "engine/animation/models/ModelReader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/Error.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/system/codecs/Base64.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Engine {
namespace {

using namespace testing;
using Testing::Frames;
using Testing::Near;

// glTF's codes for an accessor's component type. The code passed to `Add` has to match its C++
// type, which alone decides how many bytes are written.
constexpr int Float = 5126, UnsignedShort = 5123, UnsignedInt = 5125;

/// A glTF file written as a person would: a figure with a hip and a knee that bend a skinned body of two triangles,
/// one on each bone, with a material each, and two clips. What a test breaks is a field it changes before `Json`.
struct Figure {
    // The first primitive's triangle. The second primitive has no indices, so its vertices are
    // taken in order.
    std::vector<std::uint32_t> indexes{0, 1, 2};
    // A place in the skin's `joints` list, not a node: 1 is the second entry, node 2, the knee.
    std::uint16_t lowerJoint = 1;
    std::string bufferUri;
    // Raises the count that the upper positions' accessor claims without adding data: 1 claims
    // four vertices where 36 bytes hold three.
    int extraPositions = 0;
    // Replaces the true byte length unless empty. It is a view, so its text must live until `Json`
    // returns, as a literal does.
    std::string_view corruptBufferLength;

    // Clears what an earlier call left, since offsets and accessor numbers count from the start of
    // these lists.
    std::string Json() {
        buffer.clear();
        views.clear();
        accessors.clear();
        const int upperPositions = Add<float>({0, 1, 0, 1, 1, 0, 0, 1, 1}, "VEC3", 3 + extraPositions);
        const int upperUvs = Add<float>({0, 0, 1, 0, 0, 1}, "VEC2", 3);
        // Twelve shorts take 24 bytes, so the floats after them still begin at a multiple of four,
        // as glTF asks: 36 + 24 + 24 = 84.
        const int upperJoints = Add<std::uint16_t>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "VEC4", 3, UnsignedShort);
        // All the weight lies on the first of a vertex's four joints, so the zeros beside it have
        // no effect. Both primitives use this accessor.
        const int weights = Add<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", 3);
        const int upperIndexes = Add<std::uint32_t>(indexes, "SCALAR", static_cast<int>(indexes.size()), UnsignedInt);
        const int lowerPositions = Add<float>({0, 0.5f, 0, 1, 0.5f, 0, 0, 0.5f, 1}, "VEC3", 3);
        const std::uint16_t j = lowerJoint;
        const int lowerJoints = Add<std::uint16_t>({j, 0, 0, 0, j, 0, 0, 0, j, 0, 0, 0}, "VEC4", 3, UnsignedShort);
        // The hip stands at (0, 1, 2) and the knee half a metre below it.
        const int inverseBinds = Add<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1,    -2, 1,  //
                                             1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -0.5f, -2, 1},
                                            "MAT4", 2);
        const int times = Add<float>({0, 1}, "SCALAR", 2);
        // The sine and cosine of 45 degrees, which make up a quarter turn's quaternion. glTF
        // stores x, y, z, w, so (half, 0, 0, half) turns about x.
        const float half = std::sqrt(0.5f);
        const int bend = Add<float>({0, 0, 0, 1, half, 0, 0, half}, "VEC4", 2);
        const int lift = Add<float>({0, 1, 2, 0, 2, 2}, "VEC3", 2);
        const int sway = Add<float>({0, 0, 0, 1, 0, half, 0, half}, "VEC4", 2);

        // Has to follow the last `Add`, because it encodes the buffer as it stands; so does the
        // length below.
        const std::string uri =
            bufferUri.empty() ? "data:application/octet-stream;base64," + Base64::Encode(AsBytes(buffer)) : bufferUri;
        const std::string length =
            corruptBufferLength.empty() ? std::to_string(buffer.size()) : std::string(corruptBufferLength);
        // Numbered fields let one argument serve several places: 4, the weights, goes to both
        // primitives and 10, the key times, to all three samplers. The arguments must keep the
        // order of these numbers. Doubled braces print as single ones.
        return fmt::format(R"({{
            "asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [0]}}],
            "nodes": [
                {{"name": "Figure", "children": [1, 3, 4, 5]}},
                {{"name": "Hip", "translation": [0, 1, 2], "children": [2]}},
                {{"name": "Knee", "translation": [0, -0.5, 0]}},
                {{"name": "Body", "mesh": 0, "skin": 0}},
                {{"name": "Marker", "rotation": [0, {0}, 0, {0}], "scale": [1, 2, 3]}},
                {{"name": "Frame", "matrix": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1]}}
            ],
            "meshes": [{{"name": "Body", "primitives": [
                {{"attributes": {{"POSITION": {1}, "TEXCOORD_0": {2}, "JOINTS_0": {3}, "WEIGHTS_0": {4}}},
                  "indices": {5}, "material": 0}},
                {{"attributes": {{"POSITION": {6}, "JOINTS_0": {7}, "WEIGHTS_0": {4}}}, "material": 1}}
            ]}}],
            "skins": [{{"joints": [1, 2], "inverseBindMatrices": {8}, "skeleton": 1}}],
            "materials": [
                {{"name": "Skin", "doubleSided": true, "pbrMetallicRoughness": {{"baseColorFactor": [1, 0.5, 0.25, 1]}}}},
                {{"name": "Cloth", "alphaMode": "BLEND", "pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}
            ],
            "textures": [{{"source": 0}}],
            "images": [{{"uri": "data:image/png;base64,{9}"}}],
            "animations": [
                {{"name": "Wave", "samplers": [
                    {{"input": {10}, "output": {11}}},
                    {{"input": {10}, "output": {12}, "interpolation": "STEP"}}
                 ], "channels": [
                    {{"sampler": 0, "target": {{"node": 2, "path": "rotation"}}}},
                    {{"sampler": 1, "target": {{"node": 1, "path": "translation"}}}}
                 ]}},
                {{"name": "Idle", "samplers": [{{"input": {10}, "output": {13}}}],
                  "channels": [{{"sampler": 0, "target": {{"node": 0, "path": "rotation"}}}}]}}
            ],
            "accessors": [{14}], "bufferViews": [{15}], "buffers": [{{"byteLength": {16}, "uri": "{17}"}}]
        }})",
                           half, upperPositions, upperUvs, upperJoints, weights, upperIndexes, lowerPositions,
                           lowerJoints, inverseBinds, Picture(), times, bend, lift, sway, fmt::join(accessors, ","),
                           fmt::join(views, ","), length, uri);
    }

private:
    // Appends the raw bytes in the machine's own order, which has to be little-endian like glTF's,
    // and describes them by a view and an accessor. `count` is in elements, not numbers: nine
    // floats of type VEC3 count as 3.
    template <class T>
    int Add(const std::vector<T>& values, std::string_view type, int count, int componentType = Float) {
        // Has to come before the append, while the buffer's size is still the offset at which the
        // new data begins.
        views.push_back(fmt::format(R"({{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", buffer.size(),
                                    values.size() * sizeof(T)));
        const auto* bytes = reinterpret_cast<const char*>(values.data());
        buffer.append(bytes, values.size() * sizeof(T));
        accessors.push_back(fmt::format(R"({{"bufferView": {}, "componentType": {}, "count": {}, "type": "{}"}})",
                                        views.size() - 1, componentType, count, type));
        // One view and one accessor are added per call, so they share a number. The upper
        // positions come first, which is why their broken count is reported for buffer view 0.
        return static_cast<int>(accessors.size() - 1);
    }

    /// Red above blue.
    static std::string Picture() {
        // Rows count from the bottom, so y = 1 is the upper pixel. Two colours let a picture
        // turned upside down show.
        Bitmap bitmap({1, 2});
        bitmap.At(0, 1) = {255, 0, 0, 255};
        bitmap.At(0, 0) = {0, 0, 255, 255};
        return Base64::Encode(bitmap.ToPng());
    }

    std::string buffer;
    std::vector<std::string> views, accessors;
};

class ModelReading : public Test {
protected:
    // Gives null when the reader refuses the file. The options beside the model list Wave under
    // `once`, which keeps that clip from looping.
    Ref<SceneObject> Load(Figure figure = {}) {
        bundle = Testing::OpenBundle(
            "models", {{"Figure.gltf", figure.Json()}, {"Figure.gltf.options.json", R"({"once": ["Wave"]})"}});
        return bundle->Load<SceneObject>("Figure");
    }

    Ref<ResourceBundle> bundle;
};

TEST_F(ModelReading, TurnsTheNodesIntoObjectsInOurSpace) {
    const Ref<SceneObject> figure = Load();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetName(), "Figure");
    EXPECT_EQ(figure->GetChildCount(), 4);
    const Transform& hip = figure->RequireChild("Hip").GetTransform();
    EXPECT_THAT(hip.GetLocalPosition(), Near(Vector3(0, 1, -2)));
    EXPECT_THAT(figure->RequireChild("Hip/Knee").GetTransform().GetPosition(), Near(Vector3(0, 0.5f, -2)));

    // A quarter turn about y turns +x toward -z in glTF's space, toward +z in ours.
    const Transform& marker = figure->RequireChild("Marker").GetTransform();
    EXPECT_THAT(marker.GetRight(), Near(Vector3(0, 0, 1)));
    EXPECT_THAT(marker.GetLocalScale(), Near(Vector3(1, 2, 3)));
    const Transform& frame = figure->RequireChild("Frame").GetTransform();
    // This node has a column-major matrix instead of separate parts: the 2s on the diagonal come
    // back as scale, the last column (1, 2, 3) as position.
    EXPECT_THAT(frame.GetLocalPosition(), Near(Vector3(1, 2, -3)));
    EXPECT_THAT(frame.GetLocalScale(), Near(Vector3(2, 2, 2)));
    // No turn at all. The real part comes first here, but last in a clip's values.
    EXPECT_THAT(frame.GetLocalRotation(), Near(Rotation(1, 0, 0, 0)));
}

TEST_F(ModelReading, MakesASkinnedMeshWithASubMeshAndMaterialForEachPrimitive) {
    const Ref<SceneObject> figure = Load();
    const auto renderer = figure->RequireChild("Body").RequireComponent<SkinnedMeshRenderer>();
    const Mesh& mesh = *renderer->GetSharedMesh();
    ASSERT_EQ(mesh.GetSubMeshCount(), 2);
    // Mirroring z would turn the faces over, so the winding is reversed, 0 1 2 to 0 2 1. The
    // second primitive's vertices follow the first's three, so its indices start at 3.
    EXPECT_THAT(mesh.GetTriangles(0), ElementsAre(0, 2, 1));
    EXPECT_THAT(mesh.GetTriangles(1), ElementsAre(3, 5, 4));
    EXPECT_THAT(mesh.positions[2], Near(Vector3(0, 1, -1)));
    // The triangle faces down in both spaces, which only a reversed winding keeps.
    EXPECT_THAT(mesh.normals[0], Near(Vector3(0, -1, 0)));
    // v is flipped to count from the bottom: (0, 0) becomes (0, 1). The second primitive has no
    // coordinates, so its three vertices get zeros.
    EXPECT_THAT(mesh.uvs, ElementsAre(Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(), Vector2(), Vector2()));
    EXPECT_EQ(mesh.boneWeights[4].bones[0], 1);
    EXPECT_EQ(mesh.boneWeights[4].weights[0], 1);
    EXPECT_EQ(bundle->Load<Mesh>("Figure#Body").get(), &mesh);

    const auto& materials = renderer->GetSharedMaterials();
    ASSERT_THAT(materials, SizeIs(2));
    EXPECT_EQ(materials[0], bundle->Load<Material>("Figure#Skin"));
    // `doubleSided` turns culling off and `alphaMode` BLEND gives alpha blending. A material that
    // leaves them out is opaque and culls its back faces.
    EXPECT_EQ(std::tie(materials[0]->color, materials[0]->blending, materials[0]->culling),
              std::tuple(Color{1, 0.5f, 0.25f, 1}, Blending::Opaque, FaceCulling::Off));
    EXPECT_EQ(std::tie(materials[1]->blending, materials[1]->culling), std::tuple(Blending::Alpha, FaceCulling::Back));
    const auto texture = As<PictureTexture>(materials[1]->texture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetBitmap().At(0, 1), (Pixel{255, 0, 0, 255}));
}

TEST_F(ModelReading, BindsTheSkinSoThatTheRestPoseLeavesEveryVertexInPlace) {
    // A copy has to be bound to its own hip and knee, not to those of the loaded figure.
    const Ref<SceneObject> figure = Load()->Copy();
    figure->GetTransform().SetPosition({5, 0, 0});
    const auto renderer = figure->RequireChild("Body").RequireComponent<SkinnedMeshRenderer>();
    ASSERT_THAT(renderer->GetBones(), SizeIs(2));
    EXPECT_EQ(renderer->GetBones()[0].get(), &figure->RequireChild("Hip").GetTransform());
    EXPECT_EQ(renderer->GetBones()[1].get(), &figure->RequireChild("Hip/Knee").GetTransform());
    EXPECT_EQ(renderer->GetRootBone(), renderer->GetBones()[0]);

    // A bone's matrix undoes the bind pose and applies the present one. For the hip that is (0,
    // -1, 2) and then (5, 1, -2), which leaves (5, 0, 0), the figure's own shift; the knee gives
    // the same.
    const std::span<const Matrix> skin = renderer->ComputeSkin();
    for (const Vector3& rest : {Vector3(0, 1, -2), Vector3(0, 0.5f, -2)})
        for (const Matrix& bone : skin) EXPECT_THAT(TransformPoint(bone, rest), Near(rest + Vector3(5, 0, 0)));
}

TEST_F(ModelReading, OffersEachAnimationAsAClipThatMovesTheBones) {
    const Ref<SceneObject> figure = Load();
    const auto wave = bundle->Load<AnimationClip>("Figure#Wave");
    ASSERT_TRUE(wave);
    EXPECT_FALSE(wave->loops);
    EXPECT_TRUE(bundle->Load<AnimationClip>("Figure#Idle")->loops);
    ASSERT_THAT(wave->curves, SizeIs(2));
    const AnimationCurve &bend = wave->curves[0], &lift = wave->curves[1];
    EXPECT_EQ(std::tie(bend.path, bend.component, bend.field), std::tuple("Hip/Knee", "Transform", "rotation"));
    const float half = std::sqrt(0.5f);
    // Two keys of x, y, z, w. Mirroring z reverses a turn about x, so half becomes -half.
    EXPECT_THAT(bend.values, ElementsAre(0, 0, 0, 1, FloatNear(-half, 1e-6f), 0, 0, FloatNear(half, 1e-6f)));
    EXPECT_EQ(std::tie(lift.path, lift.field), std::tuple("Hip", "position"));
    // The STEP sampler has keys at 0 and 1. The curve repeats the time 1, so that the old value is
    // held until then and the new one follows at once.
    EXPECT_THAT(lift.times, ElementsAre(0, 1, 1));

    const Ref<SceneObject> copy = figure->Copy();
    const auto machine = Make<StateMachine>();
    machine->states = {{"Wave", wave}};
    machine->OnFieldsChanged();
    copy->AddComponent<AnimationController>()->SetStateMachine(machine);
    Frames::RunFor(0.5);
    // Half way, the hip has not moved yet; a linear curve would show y = 1.5.
    EXPECT_THAT(copy->RequireChild("Hip").GetTransform().GetLocalPosition(), Near(Vector3(0, 1, -2)));
    Frames::RunFor(0.5);
    const Transform& knee = copy->RequireChild("Hip/Knee").GetTransform();
    // glTF's quarter turn about x takes its +z down; that is our -z, so our +z goes up.
    EXPECT_THAT(knee.GetLocalRotation() * Vector3(0, 0, 1), Near(Vector3(0, 1, 0)));
    EXPECT_THAT(copy->RequireChild("Hip").GetTransform().GetLocalPosition(), Near(Vector3(0, 2, -2)));
}

TEST_F(ModelReading, RefusesBrokenFilesByName) {
    struct Case {
        std::function<void(Figure&)> breakIt;
        std::string message;
    };
    const Case cases[] = {
        {[](Figure& f) {
             f.indexes = {0, 1, 7};
         },
         "index 7 points past the primitive's 3 vertices"},
        {[](Figure& f) { f.extraPositions = 1; }, "reach past the end of the buffer view 0"},
        {[](Figure& f) { f.lowerJoint = 2; }, "joint 2, beyond the skin's 2"},
        {[](Figure& f) { f.corruptBufferLength = "100000"; }, "base64,... in Buffer"},
        {[](Figure& f) { f.bufferUri = "../../outside.bin"; }, "outside"},
    };
    for (const Case& item : cases) {
        // A new capture for each case, so that one message is expected from each file.
        const Testing::LogCapture log;
        Figure figure;
        item.breakIt(figure);
        EXPECT_FALSE(Load(figure)) << item.message;
        // The buffer is 428 bytes, 572 characters in base64, so a message that quoted the whole
        // URI would break the limit of 400.
        EXPECT_THAT(log.Messages(LogType::Exception),
                    ElementsAre(AllOf(StartsWith("Figure.gltf: "), HasSubstr(item.message), SizeIs(Lt(400)))));
    }
    const Testing::LogCapture log;
    // Five bytes, fewer than the 12 of a GLB header.
    EXPECT_FALSE(Testing::OpenBundle("models", {{"Broken.glb", "glTF\x02"}})->Load<SceneObject>("Broken"));
    EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre(StartsWith("Broken.glb: ")));
}

}  // namespace
}  // namespace Engine
