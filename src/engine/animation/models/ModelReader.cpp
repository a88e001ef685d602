/*
 * Reads a glTF model, as text or binary, into a tree of scene objects with meshes, materials,
 * skins and animation clips. The loader parses the bytes with all file access refused, and a
 * builder then turns the parsed lists into engine objects kept under the same indexes. The order
 * of building matters: nodes come first and pull in the meshes they use, skins follow once every
 * joint can exist, and animations come last because their curves need the nodes' paths. Everything
 * with a direction is mirrored in z on the way, which also reverses the triangles. Indexes and
 * sizes from the model are checked before use, and an error ends the reading.
 */
#include "engine/animation/models/ModelReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "engine/animation/controllers/AnimationClip.h"
#include "engine/assets/AssetFormat.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/scene/MeshFilter.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Both extensions lead to the same reader, which tells text from binary by the content and not by
// the name.
const AssetFormat GltfFormat(".gltf", TypeOf<SceneObject>(),
                             [](AssetReader& asset) -> Ref<EngineObject> { return ModelReader::Read(asset); });
const AssetFormat GlbFormat(".glb", TypeOf<SceneObject>(),
                            [](AssetReader& asset) -> Ref<EngineObject> { return ModelReader::Read(asset); });

constexpr std::string_view BinaryMagic = "glTF";
// JOINTS_0 and WEIGHTS_0 hold four numbers to a vertex.
constexpr int MostJoints = 4;
constexpr std::string_view DataMark = "base64,";

/// Turns z around: S M S with S = diag(1, 1, -1).
Matrix Mirrored(Matrix matrix) {
    // The first index is the column. A number changes sign when just one of its indexes is 2; at
    // (2, 2) the two flips cancel. A translation (1, 2, 3) in the last column becomes (1, 2, -3).
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if ((column == 2) != (row == 2)) matrix[column][row] = -matrix[column][row];
    return matrix;
}

Vector3 MirroredPoint(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(-z)};
}

/// (x, y, z, w) in glTF's space to ours.
Rotation MirroredRotation(double x, double y, double z, double w) {
    // The constructor takes w first. Mirroring z keeps turns about z and reverses those about x
    // and y, so a quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
    return Rotation(static_cast<float>(w), static_cast<float>(-x), static_cast<float>(-y), static_cast<float>(z));
}

// The import options of the asset: "once" lists the names of the clips that shall not loop.
struct ModelOptions {
    explicit ModelOptions(AssetReader& asset) {
        FieldList fields;
        fields.Add("once", once);
        asset.ReadOptions(fields);
    }

    std::vector<std::string> once;
};

// Pictures are decoded by the engine's own code later; the loader only keeps their bytes.
bool KeepPicture(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // The image list thus holds encoded files where the loader would otherwise put pixels, and
    // ReadTexture decodes them from there.
    image->image.assign(bytes, bytes + size);
    return true;
}

// A model reads nothing beside itself: a path in it could point anywhere. Every file "exists", so that reading it
// is what fails, with a message that says why.
bool AnyFileExists(const std::string&, void*) {
    return true;
}

// Paths are handed back untouched, with nothing expanded in them.
std::string SamePath(const std::string& path, void*) {
    return path;
}

// Returning false makes the loader fail, and Parse throws the text set here.
bool RefuseRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    *error = fmt::format("\"{}\" lies outside the model, which must hold all its data", path);
    return false;
}

bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

tinygltf::Model Parse(AssetReader& asset) {
    const Bytes bytes = asset.ReadBytes();
    // The loader takes the size as an unsigned int, and the cast below would cut off a larger one.
    if (bytes.size() > UINT_MAX) throw Error("the model is too large");
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepPicture, nullptr);
    // Must be set before loading, since the loader calls these for any path that it finds in the
    // model.
    loader.SetFsCallbacks({AnyFileExists, SamePath, RefuseRead, RefuseWrite, nullptr});

    tinygltf::Model model;
    std::string error, warning;
    const auto size = static_cast<unsigned int>(bytes.size());
    // The first four bytes decide. The base directory of the text form is empty, as no file is
    // opened through it.
    const bool isRead = AsText(bytes).starts_with(BinaryMagic)
                            ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(bytes.data()), size)
                            : loader.LoadASCIIFromString(&model, &error, &warning,
                                                         reinterpret_cast<const char*>(bytes.data()), size, "");
    if (!isRead) {
        while (!error.empty() && std::isspace(static_cast<unsigned char>(error.back()))) error.pop_back();
        // The loader quotes what it failed on, which may be a whole buffer.
        for (std::size_t data = error.find(DataMark); data != std::string::npos; data = error.find(DataMark, data)) {
            // Steps past the mark before cutting, so the next search starts behind it and can't
            // find the same one again. The data up to the next quote, space or line end becomes
            // "...", or all the rest if there is none.
            data += DataMark.size();
            const std::size_t end = error.find_first_of(" '\"\n", data);
            error.replace(data, end == std::string::npos ? std::string::npos : end - data, "...");
        }
        throw Error("{}", error.empty() ? "the model cannot be read" : error);
    }
    return model;
}

// Looks up an index that comes from the model. Negative ones throw as well, so where -1 means
// "none" the caller has to test for it first. The result refers into the list and lasts as long as
// the list isn't resized.
template <class List>
const auto& Item(const List& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Error("there is no {} {} among {}", what, index, list.size());
    return list[static_cast<std::size_t>(index)];
}

/// An accessor's numbers, `width` for each of `count` elements.
struct Numbers {
    std::size_t count = 0;
    int width = 0;
    // Holds count * width numbers, element after element: with a width of 3, component 1 of
    // element 2 is at 7. A double holds any 32-bit integer exactly, so vertex indexes survive the
    // trip.
    std::vector<double> values;

    double At(std::size_t element, int component) const { return values[element * width + component]; }
};

// Widens one stored number to a double. A normalized integer is divided by the largest of its
// type, so an unsigned byte of 255 becomes 1.
double ReadComponent(const unsigned char* place, int componentType, bool normalized) {
    const auto read = [&]<class T>(T value) {
        // Copied and not read through a cast pointer, because the place need not be aligned for
        // the type.
        std::memcpy(&value, place, sizeof value);
        if (!normalized || std::is_floating_point_v<T>) return static_cast<double>(value);
        // Signed types reach one further below zero than above: -128 / 127 is about -1.008 and is
        // held at -1.
        return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
    };
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return read(std::int8_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read(std::uint8_t{});
        case TINYGLTF_COMPONENT_TYPE_SHORT: return read(std::int16_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read(std::uint16_t{});
        case TINYGLTF_COMPONENT_TYPE_INT: return read(std::int32_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read(std::uint32_t{});
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float{});
        case TINYGLTF_COMPONENT_TYPE_DOUBLE: return read(double{});
        default: throw Error("the component type {} is unknown", componentType);
    }
}

// An unknown type is refused here, before callers turn the size into an unsigned number.
int ComponentSize(int componentType) {
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(componentType));
    if (size <= 0) throw Error("the component type {} is unknown", componentType);
    return size;
}

/// Reads `count` elements from a buffer view, checking that every byte lies inside the view and the buffer.
void ReadElements(const tinygltf::Model& model, int viewIndex, std::size_t offset, int componentType, int width,
                  bool normalized, std::size_t count, const std::function<void(std::size_t, double*)>& take) {
    const tinygltf::BufferView& view = Item(model.bufferViews, viewIndex, "buffer view");
    const tinygltf::Buffer& buffer = Item(model.buffers, view.buffer, "buffer");
    const std::size_t componentSize = static_cast<std::size_t>(ComponentSize(componentType));
    const std::size_t elementSize = componentSize * static_cast<std::size_t>(width);
    // A stride of 0 means that the elements lie back to back.
    const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
    if (stride < elementSize) throw Error("the buffer view {} has a stride shorter than its elements", viewIndex);
    // Subtracting after the first test avoids adding two numbers from the model, whose sum could
    // wrap around and pass.
    if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset)
        throw Error("the buffer view {} reaches past the end of its buffer", viewIndex);
    // Has to come before the next check, where count - 1 would wrap around for 0.
    if (count == 0) return;
    // The last element needs its own size but not a whole stride. In a view of 100 bytes with
    // offset 4, size 12 and stride 16, (100 - 4 - 12) / 16 = 5 strides fit, so 6 elements do; the
    // sixth ends at byte 96.
    if (offset > view.byteLength || elementSize > view.byteLength - offset ||
        (count - 1) > (view.byteLength - offset - elementSize) / stride)
        throw Error("{} elements reach past the end of the buffer view {}", count, viewIndex);

    const unsigned char* start = buffer.data.data() + view.byteOffset + offset;
    // One buffer serves all elements, so the callback must copy what it wants to keep.
    std::vector<double> element(static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* place = start + i * stride;
        for (int c = 0; c < width; ++c)
            element[static_cast<std::size_t>(c)] =
                ReadComponent(place + static_cast<std::size_t>(c) * componentSize, componentType, normalized);
        take(i, element.data());
    }
}

// Reads the plain elements first, if there are any, and then lays the sparse replacements over
// them.
Numbers ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = Item(model.accessors, index, "accessor");
    Numbers numbers;
    numbers.width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    if (numbers.width <= 0) throw Error("the accessor {} has an unknown type", index);
    // In glTF, the columns of a 3 by 3 matrix of bytes or shorts are padded to four bytes. Those
    // of floats are not, and ReadElements takes an element's numbers back to back.
    if (numbers.width > 4 && accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
        throw Error("the accessor {} holds matrices of other numbers than floats", index);
    numbers.count = accessor.count;
    const std::size_t width = static_cast<std::size_t>(numbers.width);
    // Used for both passes: the plain one goes through the elements in order, the sparse one jumps
    // to the places listed.
    const auto store = [&](std::size_t element, const double* values) {
        std::copy_n(values, width, numbers.values.begin() + static_cast<std::ptrdiff_t>(element * width));
    };

    // Without a buffer view, the elements are zero but for those that a sparse list gives.
    if (accessor.bufferView >= 0) {
        const tinygltf::BufferView& view = Item(model.bufferViews, accessor.bufferView, "buffer view");
        // An element takes at least one byte, so a count beyond the view's length is refused
        // before memory is set aside for it. ReadElements makes the exact check.
        if (accessor.count > view.byteLength) throw Error("the accessor {} counts more elements than fit", index);
        numbers.values.resize(accessor.count * width);
        ReadElements(model, accessor.bufferView, accessor.byteOffset, accessor.componentType, numbers.width,
                     accessor.normalized, accessor.count, store);
    } else {
        // No stored bytes bound the count here, so it gets a fixed limit. The resize fills the
        // list with zeros.
        if (accessor.count > INT_MAX) throw Error("the accessor {} counts too many elements", index);
        numbers.values.resize(accessor.count * width);
    }

    if (!accessor.sparse.isSparse) return numbers;
    const auto& sparse = accessor.sparse;
    if (sparse.count < 0 || static_cast<std::size_t>(sparse.count) > accessor.count)
        throw Error("the accessor {} replaces more elements than it has", index);
    std::vector<std::size_t> places(static_cast<std::size_t>(sparse.count));
    // The indices have to be read in full before the values, whose callback looks up in this list
    // where each one goes.
    ReadElements(model, sparse.indices.bufferView, static_cast<std::size_t>(std::max(0, sparse.indices.byteOffset)),
                 sparse.indices.componentType, 1, false, places.size(), [&](std::size_t i, const double* place) {
                     // Checked while still a double, before the cast to an unsigned index.
                     if (*place < 0 || *place >= static_cast<double>(accessor.count))
                         throw Error("the accessor {} replaces element {}, past its end", index, *place);
                     places[i] = static_cast<std::size_t>(*place);
                 });
    // Replacement values have the accessor's own component type and width, so they fit straight
    // into its list.
    ReadElements(model, sparse.values.bufferView, static_cast<std::size_t>(std::max(0, sparse.values.byteOffset)),
                 accessor.componentType, numbers.width, accessor.normalized, places.size(),
                 [&](std::size_t i, const double* values) { store(places[i], values); });
    return numbers;
}

/// Checks the element shape that an attribute or channel needs.
Numbers ReadAccessor(const tinygltf::Model& model, int index, std::initializer_list<int> widths,
                     std::string_view what) {
    // The list names the widths allowed: a color, for example, may have 3 or 4 numbers to an
    // element.
    Numbers numbers = ReadAccessor(model, index);
    if (std::ranges::find(widths, numbers.width) == widths.end())
        throw Error("the accessor {} of {} has {} numbers to an element", index, what, numbers.width);
    return numbers;
}

/// What the file's lists become, in the same order.
class ModelBuilder {
public:
    ModelBuilder(AssetReader& asset, const tinygltf::Model& model) : _asset(asset), _model(model) {}

    Ref<SceneObject> Build();

private:
    const Ref<Material>& GetMaterial(int index);
    Ref<PictureTexture> ReadTexture(int index);
    Ref<Mesh> GetMesh(int index, int skin);
    Ref<Mesh> ReadMesh(int index, bool isPart = true);
    void AddPrimitive(Mesh& mesh, const tinygltf::Primitive& primitive, int subMesh);

    Ref<SceneObject> BuildNode(int index, SceneObject* parent, const std::string& path);
    void PlaceNode(const tinygltf::Node& node, Transform& transform);
    void AddRenderers(const tinygltf::Node& node, SceneObject& object);
    void AddSkins();
    Ref<AnimationClip> ReadAnimation(const tinygltf::Animation& animation);

    // Both references must outlive the builder.
    AssetReader& _asset;
    const tinygltf::Model& _model;
    // By node index. A node that the chosen scene doesn't reach stays null, which skins and
    // animations test for.
    std::vector<Ref<SceneObject>> _objects;
    // By node index: the path below the root, as the curves name it.
    std::vector<std::string> _paths;
    std::vector<Ref<Material>> _materials;
    Ref<Material> _defaultMaterial;
    std::vector<Ref<Mesh>> _meshes;
    // By mesh and skin, so that nodes sharing both share one mesh.
    std::map<std::pair<int, int>, Ref<Mesh>> _skinnedMeshes;
    // Meshes whose plain copy has already taken the bind poses of a skin.
    std::set<int> _boundMeshes;
    std::vector<std::string> _clipsPlayedOnce;
    // Each skinned renderer with the index of its skin, waiting for its bones.
    std::vector<std::pair<int, Ref<SkinnedMeshRenderer>>> _skinned;
};

Ref<SceneObject> ModelBuilder::Build() {
    _clipsPlayedOnce = ModelOptions(_asset).once;
    // The lists get their full size before anything is built, since references into them are held
    // while more of the model is read.
    _objects.resize(_model.nodes.size());
    _paths.resize(_model.nodes.size());
    _materials.resize(_model.materials.size());
    _meshes.resize(_model.meshes.size());
    // Goes through all materials, used or not, so that each becomes a part of the asset.
    for (std::size_t i = 0; i < _model.materials.size(); ++i)
        _asset.At(fmt::format(".materials[{}]", i), [&] { GetMaterial(static_cast<int>(i)); });

    std::vector<int> roots;
    if (!_model.scenes.empty()) {
        // The loader leaves the default scene at -1 when the model names none, and then the first
        // is taken.
        roots = Item(_model.scenes, std::max(0, _model.defaultScene), "scene").nodes;
    } else {
        // Without scenes, the nodes that are nobody's children stand at the top.
        std::vector<bool> isChild(_model.nodes.size());
        // A child index out of range makes at() throw.
        for (const tinygltf::Node& node : _model.nodes)
            for (const int child : node.children) isChild.at(static_cast<std::size_t>(child)) = true;
        for (std::size_t i = 0; i < isChild.size(); ++i)
            if (!isChild[i]) roots.push_back(static_cast<int>(i));
    }

    Ref<SceneObject> root;
    // A single top node becomes the root itself, with the empty path. Several, or none, get a new
    // root named after the asset, and each top node's path is then its own name.
    if (roots.size() == 1) {
        root = BuildNode(roots.front(), nullptr, "");
    } else {
        root = Make<SceneObject>(_asset.GetAssetName());
        for (const int index : roots) BuildNode(index, root.get(), "");
    }
    // A joint may stand anywhere in the tree, even after the mesh that it moves, so bones wait
    // until all nodes are built.
    AddSkins();
    for (std::size_t i = 0; i < _model.animations.size(); ++i)
        _asset.At(fmt::format(".animations[{}]", i), [&] {
            const Ref<AnimationClip> clip = ReadAnimation(_model.animations[i]);
            _asset.AddPart(clip->GetName(), clip);
        });
    return root;
}

// Builds each material at its first request and hands out the same one afterwards.
const Ref<Material>& ModelBuilder::GetMaterial(int index) {
    // Primitives without a material share one opaque default, which isn't added to the asset as a
    // part.
    if (index < 0) {
        if (!_defaultMaterial) _defaultMaterial = Make<Material>(), _defaultMaterial->blending = Blending::Opaque;
        return _defaultMaterial;
    }
    // Item gives back a const reference, but the list is the builder's own and not const, so
    // writing to the slot through the cast is allowed.
    Ref<Material>& material = const_cast<Ref<Material>&>(Item(_materials, index, "material"));
    if (material) return material;

    const tinygltf::Material& source = _model.materials[static_cast<std::size_t>(index)];
    material = Make<Material>();
    material->SetName(source.name);
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    // Without four numbers the material keeps the color it was made with.
    if (factor.size() == 4)
        material->color = Color{static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                static_cast<float>(factor[2]), static_cast<float>(factor[3])};
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
        _asset.At(".baseColorTexture", [&] { material->texture = ReadTexture(texture); });
    // Only BLEND is drawn with transparency; the cut-out mode MASK counts as opaque.
    material->blending = source.alphaMode == "BLEND" ? Blending::Alpha : Blending::Opaque;
    material->culling = source.doubleSided ? FaceCulling::Off : FaceCulling::Back;
    // Called after the fields above are set, as they were written directly.
    material->OnFieldsChanged();
    _asset.AddPart(source.name, material);
    return material;
}

// Nothing is cached here: two materials that name the same texture each get a picture of their
// own.
Ref<PictureTexture> ModelBuilder::ReadTexture(int index) {
    const tinygltf::Texture& texture = Item(_model.textures, index, "texture");
    const tinygltf::Image& image = Item(_model.images, texture.source, "image");
    if (image.image.empty()) throw Error("the image {} has no data", texture.source);
    auto picture = Make<PictureTexture>(Bitmap::FromPng(std::as_bytes(std::span(image.image))),
                                        PictureTexture::CpuCopy::DroppedOnUpload);
    picture->SetName(image.name);
    // Without a sampler the picture keeps its default filter and wrap.
    if (texture.sampler >= 0) {
        const tinygltf::Sampler& sampler = Item(_model.samplers, texture.sampler, "sampler");
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) picture->SetFilter(TextureFilter::Nearest);
        // The numbers of the four mipmapped filters start at this one, while the plain filters and
        // an unset -1 lie below. Coming second, it wins over a nearest magnification filter.
        if (sampler.minFilter >= TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST)
            picture->SetFilter(TextureFilter::Mipmapped);
        // One wrap serves both directions and is taken from S; mirrored repeat becomes plain
        // repeat.
        picture->SetWrap(sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp
                                                                              : TextureWrap::Repeat);
    }
    return picture;
}

// Gives the mesh for a node, which depends on the skin as well. A negative skin means none and
// yields the shared mesh.
Ref<Mesh> ModelBuilder::GetMesh(int index, int skin) {
    Ref<Mesh>& mesh = const_cast<Ref<Mesh>&>(Item(_meshes, index, "mesh"));
    if (!mesh) _asset.At(fmt::format(".meshes[{}]", index), [&] { mesh = ReadMesh(index); });
    if (skin < 0) return mesh;

    // Bind poses belong to the mesh, and a mesh may be bound to several skins.
    Ref<Mesh>& skinned = _skinnedMeshes[{index, skin}];
    if (skinned) return skinned;
    _asset.At(fmt::format(".skins[{}]", skin), [&] {
        const tinygltf::Skin& source = Item(_model.skins, skin, "skin");
        // The first skin takes the mesh that is already read. For mesh 0 with skins 0 and 1, skin
        // 1 reads the mesh again, and that copy isn't added as a part a second time.
        const bool isFirstSkin = _boundMeshes.insert(index).second;
        skinned = isFirstSkin ? mesh : ReadMesh(index, false);
        // Identity matrices stand when the skin gives no others, which is what glTF prescribes.
        skinned->bindPoses.assign(source.joints.size(), Matrix(1));
        if (source.inverseBindMatrices >= 0) {
            const Numbers matrices = ReadAccessor(_model, source.inverseBindMatrices, {16}, "inverse bind matrices");
            // More matrices than joints are let through and the surplus is ignored.
            if (matrices.count < source.joints.size())
                throw Error("the skin has {} joints but {} inverse bind matrices", source.joints.size(),
                            matrices.count);
            for (std::size_t i = 0; i < source.joints.size(); ++i) {
                Matrix matrix;
                // Sixteen numbers, column by column: number 13 goes to column 3, row 1.
                for (int c = 0; c < 16; ++c) matrix[c / 4][c % 4] = static_cast<float>(matrices.At(i, c));
                skinned->bindPoses[i] = Mirrored(matrix);
            }
        }
        // Joint numbers can be checked only here, where the skin is known. A joint with weight 0
        // has no effect and may name anything; a negative one turns into a huge unsigned number
        // and fails too.
        for (const BoneWeight& weight : skinned->boneWeights)
            for (int j = 0; j < MostJoints; ++j)
                if (weight.weights[j] > 0 && static_cast<std::size_t>(weight.bones[j]) >= source.joints.size())
                    throw Error("a vertex names the joint {}, beyond the skin's {}", weight.bones[j],
                                source.joints.size());
        skinned->OnFieldsChanged();
    });
    return skinned;
}

// Expects an index that has been checked, as GetMesh does before calling.
Ref<Mesh> ModelBuilder::ReadMesh(int index, bool isPart) {
    const tinygltf::Mesh& source = _model.meshes[static_cast<std::size_t>(index)];
    auto mesh = Make<Mesh>();
    mesh->SetName(source.name);
    // One submesh to a primitive, in the same order as the materials that AddRenderers lists.
    mesh->SetSubMeshCount(static_cast<int>(source.primitives.size()));
    bool hasNormals = true;
    for (std::size_t i = 0; i < source.primitives.size(); ++i) {
        const tinygltf::Primitive& primitive = source.primitives[i];
        // One primitive without normals is enough to have them recalculated for the whole mesh.
        hasNormals = hasNormals && primitive.attributes.contains("NORMAL");
        _asset.At(fmt::format(".primitives[{}]", i), [&] { AddPrimitive(*mesh, primitive, static_cast<int>(i)); });
    }
    // Has to wait until all primitives have brought their vertices and triangles.
    if (!hasNormals) mesh->RecalculateNormals();
    mesh->OnFieldsChanged();
    if (isPart) _asset.AddPart(source.name, mesh);
    return mesh;
}

// Appends a primitive's vertices to the lists that all primitives of the mesh share, then stores
// its triangles as a submesh.
void ModelBuilder::AddPrimitive(Mesh& mesh, const tinygltf::Primitive& primitive, int subMesh) {
    // Gives the accessor's index, or -1 for an attribute that the primitive lacks.
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    const int positionAccessor = attribute("POSITION");
    if (positionAccessor < 0) throw Error("the primitive has no POSITION");
    const Numbers positions = ReadAccessor(_model, positionAccessor, {3}, "POSITION");
    // The vertices of earlier primitives come first, so this one's start at their count. Each list
    // filled below has to keep in step with the positions.
    const std::size_t first = mesh.positions.size(), count = positions.count;
    // Triangles hold vertex numbers as 32-bit signed integers. Earlier calls passed the same test,
    // so the subtraction can't wrap around.
    if (count > static_cast<std::size_t>(INT_MAX) - first) throw Error("the mesh has too many vertices");

    // A list that only some primitives have is filled for the others.
    const auto fill = [&]<class T>(std::vector<T>& list, T blank) {
        // If a first primitive has 4 vertices without colors and a second has 3 with them, the
        // list first grows to 4 white entries and then to 7.
        if (list.size() < first) list.resize(first, blank);
        list.resize(first + count, blank);
    };
    for (std::size_t i = 0; i < count; ++i)
        mesh.positions.push_back(MirroredPoint(positions.At(i, 0), positions.At(i, 1), positions.At(i, 2)));

    const auto readInto = [&](const char* name, std::initializer_list<int> widths, auto&& store) {
        const int accessor = attribute(name);
        if (accessor < 0) return false;
        const Numbers numbers = ReadAccessor(_model, accessor, widths, name);
        // An attribute must match the positions one to one, or the loop would read past its end or
        // leave vertices blank.
        if (numbers.count != count) throw Error("{} has {} elements, POSITION {}", name, numbers.count, count);
        for (std::size_t i = 0; i < count; ++i) store(first + i, numbers, i);
        return true;
    };
    const auto setNormal = [&](std::size_t place, const Numbers& n, std::size_t i) {
        mesh.normals[place] = MirroredPoint(n.At(i, 0), n.At(i, 1), n.At(i, 2));
    };
    const auto setUv = [](std::vector<Vector2>& list) {
        return [&list](std::size_t place, const Numbers& n, std::size_t i) {
            // glTF counts v from the top of the picture, so it is turned over: 0.25 becomes 0.75.
            list[place] = {static_cast<float>(n.At(i, 0)), static_cast<float>(1 - n.At(i, 1))};
        };
    };
    const auto setColor = [&](std::size_t place, const Numbers& n, std::size_t i) {
        // A color of three numbers gets an alpha of 1.
        const auto channel = [&](int c) { return static_cast<float>(c < n.width ? n.At(i, c) : 1); };
        mesh.colors[place] = Color{channel(0), channel(1), channel(2), channel(3)};
    };

    // Unlike the lists below, this isn't filled for a primitive without normals, because ReadMesh
    // then recalculates them all.
    if (attribute("NORMAL") >= 0) fill(mesh.normals, Vector3());
    readInto("NORMAL", {3}, setNormal);
    // The second condition extends a list that an earlier primitive began, even if this one has
    // nothing to add.
    if (attribute("TEXCOORD_0") >= 0 || !mesh.uvs.empty()) fill(mesh.uvs, Vector2());
    readInto("TEXCOORD_0", {2}, setUv(mesh.uvs));
    if (attribute("TEXCOORD_1") >= 0 || !mesh.lightmapUvs.empty()) fill(mesh.lightmapUvs, Vector2());
    readInto("TEXCOORD_1", {2}, setUv(mesh.lightmapUvs));
    if (attribute("COLOR_0") >= 0 || !mesh.colors.empty()) fill(mesh.colors, Color::White);
    readInto("COLOR_0", {3, 4}, setColor);

    if (attribute("JOINTS_0") >= 0 || !mesh.boneWeights.empty()) fill(mesh.boneWeights, BoneWeight());
    if (attribute("JOINTS_0") >= 0) {
        if (attribute("WEIGHTS_0") < 0) throw Error("the primitive has JOINTS_0 but no WEIGHTS_0");
        readInto("JOINTS_0", {4}, [&](std::size_t place, const Numbers& n, std::size_t i) {
            // These number the skin's joints, not the nodes; GetMesh checks them against the skin.
            for (int j = 0; j < MostJoints; ++j) mesh.boneWeights[place].bones[j] = static_cast<int>(n.At(i, j));
        });
        readInto("WEIGHTS_0", {4}, [&](std::size_t place, const Numbers& n, std::size_t i) {
            BoneWeight& weight = mesh.boneWeights[place];
            // Weights are scaled to a sum of 1, with negative ones taken as 0: 2, 1, 1, 0 become
            // 0.5, 0.25, 0.25, 0. If all are 0 they stay 0, which avoids a division by zero.
            double sum = 0;
            for (int j = 0; j < MostJoints; ++j) sum += std::max(0.0, n.At(i, j));
            for (int j = 0; j < MostJoints; ++j)
                weight.weights[j] = sum > 0 ? static_cast<float>(std::max(0.0, n.At(i, j)) / sum) : 0.0f;
        });
    }

    // Vertex numbers within this primitive, counted from 0. Without an index list the vertices are
    // taken in their own order.
    std::vector<std::int32_t> order(count);
    if (primitive.indices >= 0) {
        const Numbers indexes = ReadAccessor(_model, primitive.indices, {1}, "indices");
        order.resize(indexes.count);
        for (std::size_t i = 0; i < indexes.count; ++i) {
            const double index = indexes.values[i];
            // Compared with this primitive's count and not the whole mesh's, so that it can't
            // reach into another primitive's vertices.
            if (index < 0 || index >= static_cast<double>(count))
                throw Error("the index {} points past the primitive's {} vertices", index, count);
            order[i] = static_cast<std::int32_t>(index);
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::int32_t>(i);
    }

    // Each triangle (a, b, c) becomes (a, c, b): turning z around turned it inside out.
    std::vector<std::int32_t> triangles;
    const auto add = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
        // With 4 vertices before this primitive, (0, 1, 2) is stored as 4, 6, 5.
        triangles.insert(triangles.end(), {static_cast<std::int32_t>(first) + a, static_cast<std::int32_t>(first) + c,
                                           static_cast<std::int32_t>(first) + b});
    };
    const std::size_t n = order.size();
    switch (primitive.mode) {
        case TINYGLTF_MODE_TRIANGLES:
            // Testing i + 2 < n, and not i < n - 2, keeps short lists from wrapping around; one or
            // two indexes left over at the end are dropped.
            for (std::size_t i = 0; i + 2 < n; i += 3) add(order[i], order[i + 1], order[i + 2]);
            break;
        case TINYGLTF_MODE_TRIANGLE_STRIP:
            // Neighbours in a strip wind in opposite ways, so every second one has its first two
            // corners swapped: 0, 1, 2, 3 gives (0, 1, 2) and (2, 1, 3).
            for (std::size_t i = 0; i + 2 < n; ++i)
                i % 2 ? add(order[i + 1], order[i], order[i + 2]) : add(order[i], order[i + 1], order[i + 2]);
            break;
        case TINYGLTF_MODE_TRIANGLE_FAN:
            // All triangles of a fan share the first vertex: 0, 1, 2, 3 gives (0, 1, 2) and (0, 2,
            // 3).
            for (std::size_t i = 1; i + 1 < n; ++i) add(order[0], order[i], order[i + 1]);
            break;
        default: throw Error("the primitive's mode {} is not triangles", primitive.mode);
    }
    mesh.SetTriangles(subMesh, std::move(triangles));
}

Ref<SceneObject> ModelBuilder::BuildNode(int index, SceneObject* parent, const std::string& path) {
    const tinygltf::Node& node = Item(_model.nodes, index, "node");
    Ref<SceneObject>& object = _objects[static_cast<std::size_t>(index)];
    // Also stops a node that is its own descendant, on which the recursion would never end.
    if (object) throw Error("the node {} stands in the tree twice", index);

    // An unnamed node gets its index as a name, so that a curve's path can still name it.
    object = Make<SceneObject>(node.name.empty() ? fmt::format("Node {}", index) : node.name);
    if (parent) object->SetParent(parent, false);
    // Curves name objects from the model's root down, which is itself empty.
    const std::string ownPath = !parent ? "" : path.empty() ? object->GetName() : path + '/' + object->GetName();
    // Kept for ReadAnimation, which knows its targets by node index.
    _paths[static_cast<std::size_t>(index)] = ownPath;
    _asset.At(fmt::format(".nodes[{}]", index), [&] {
        PlaceNode(node, object->GetTransform());
        AddRenderers(node, *object);
    });
    Ref<SceneObject> built = object;
    for (const int child : node.children) BuildNode(child, built.get(), ownPath);
    return built;
}

// A node has either a matrix or separate parts. The matrix is taken first if there is one, and
// split into position, rotation and scale.
void ModelBuilder::PlaceNode(const tinygltf::Node& node, Transform& transform) {
    if (node.matrix.size() == 16) {
        Matrix matrix;
        for (int c = 0; c < 16; ++c) matrix[c / 4][c % 4] = static_cast<float>(node.matrix[c]);
        matrix = Mirrored(matrix);
        // The length of each of the first three columns is the scale along that axis.
        Vector3 scale(glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])),
                      glm::length(Vector3(matrix[2])));
        // Lengths are never negative, so a mirroring matrix shows only in its determinant. One
        // axis takes the sign, and what remains is a pure rotation.
        if (glm::determinant(glm::mat3(matrix)) < 0) scale.x = -scale.x;
        const auto axis = [&](int column) {
            // An axis scaled to 0 has no direction left, and dividing by it would give NaN.
            return scale[column] == 0 ? Vector3() : Vector3(matrix[column]) / scale[column];
        };
        transform.SetLocalPosition(Vector3(matrix[3]));
        transform.SetLocalRotation(glm::normalize(glm::quat_cast(glm::mat3(axis(0), axis(1), axis(2)))));
        transform.SetLocalScale(scale);
        return;
    }
    // A part that the node doesn't give leaves the new transform as it is.
    if (node.translation.size() == 3)
        transform.SetLocalPosition(MirroredPoint(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4) {
        const Rotation rotation =
            MirroredRotation(node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]);
        // An all-zero rotation is no rotation.
        if (glm::dot(rotation, rotation) > 0) transform.SetLocalRotation(glm::normalize(rotation));
    }
    // Scale isn't mirrored: flipping z before and after scaling cancels out.
    if (node.scale.size() == 3) transform.SetLocalScale(Vector3(node.scale[0], node.scale[1], node.scale[2]));
}

void ModelBuilder::AddRenderers(const tinygltf::Node& node, SceneObject& object) {
    if (node.mesh < 0) return;
    const Ref<Mesh> mesh = GetMesh(node.mesh, node.skin);
    std::vector<Ref<Material>> materials;
    // The mesh index can be used directly, because GetMesh has checked it. The materials follow
    // the primitives, as the submeshes do.
    for (const tinygltf::Primitive& primitive : _model.meshes[static_cast<std::size_t>(node.mesh)].primitives)
        materials.push_back(GetMaterial(primitive.material));

    if (node.skin >= 0) {
        const auto renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterials(std::move(materials));
        // Bones are set once every node stands.
        _skinned.emplace_back(node.skin, renderer);
        return;
    }
    object.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object.AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

void ModelBuilder::AddSkins() {
    for (const auto& [skin, renderer] : _skinned)
        _asset.At(fmt::format(".skins[{}]", skin), [&, skin = skin, &renderer = renderer] {
            // The skin's index was checked when GetMesh read its mesh.
            const tinygltf::Skin& source = _model.skins[static_cast<std::size_t>(skin)];
            std::vector<Ref<Transform>> bones;
            // Bones keep the order of the joints, by which both the bind poses and the vertices'
            // joint numbers count.
            for (const int joint : source.joints) {
                const Ref<SceneObject>& object = Item(_objects, joint, "joint node");
                if (!object) throw Error("the joint node {} is not in the scene", joint);
                bones.push_back(Share(&object->GetTransform()));
            }
            renderer->SetBones(std::move(bones));
            // The skeleton node is optional. One outside the scene is passed over without an
            // error, while a missing joint is refused above.
            if (source.skeleton >= 0)
                if (const Ref<SceneObject>& skeleton = Item(_objects, source.skeleton, "skeleton node"))
                    renderer->SetRootBone(Share(&skeleton->GetTransform()));
        });
}

Ref<AnimationClip> ModelBuilder::ReadAnimation(const tinygltf::Animation& animation) {
    auto clip = Make<AnimationClip>();
    // The distance from the start of the list is the index, so the argument must be an element of
    // the model's own list and not a copy.
    const std::size_t number = static_cast<std::size_t>(&animation - _model.animations.data());
    clip->SetName(animation.name.empty() ? fmt::format("Animation {}", number) : animation.name);
    // Clips loop unless the options list them. An unnamed one can be listed by its made-up name,
    // such as "Animation 0".
    clip->loops = std::ranges::find(_clipsPlayedOnce, clip->GetName()) == _clipsPlayedOnce.end();

    for (std::size_t c = 0; c < animation.channels.size(); ++c)
        _asset.At(fmt::format(".channels[{}]", c), [&] {
            const tinygltf::AnimationChannel& channel = animation.channels[c];
            const std::string& target = channel.target_path;
            const bool isRotation = target == "rotation";
            if (target != "translation" && !isRotation && target != "scale") return;  // morph weights: no targets here
            const Ref<SceneObject>& object = Item(_objects, channel.target_node, "node");
            if (!object) return;  // a node of another scene
            const tinygltf::AnimationSampler& sampler = Item(animation.samplers, channel.sampler, "sampler");

            const Numbers times = ReadAccessor(_model, sampler.input, {1}, "times");
            const int width = isRotation ? 4 : 3;
            const Numbers values = ReadAccessor(_model, sampler.output, {width}, "values");
            const bool isCubic = sampler.interpolation == "CUBICSPLINE", isStep = sampler.interpolation == "STEP";
            // A cubic spline's key is an in-tangent, a value and an out-tangent; the value is taken alone.
            const std::size_t keysPerTime = isCubic ? 3 : 1, valueOffset = isCubic ? 1 : 0;
            // For a cubic spline, 4 times need 12 values.
            if (values.count != times.count * keysPerTime)
                throw Error("the sampler has {} times but {} values", times.count, values.count);

            AnimationCurve curve;
            curve.path = _paths[static_cast<std::size_t>(channel.target_node)];
            curve.component = "Transform";
            curve.field = target == "translation" ? "position" : target;
            const auto addKey = [&](double time, std::size_t key) {
                curve.times.push_back(static_cast<float>(time));
                // Key 2 of a cubic spline has its value at 2 * 3 + 1 = 7, between its tangents at
                // 6 and 8.
                const std::size_t i = key * keysPerTime + valueOffset;
                if (isRotation) {
                    const Rotation r =
                        MirroredRotation(values.At(i, 0), values.At(i, 1), values.At(i, 2), values.At(i, 3));
                    curve.values.insert(curve.values.end(), {r.x, r.y, r.z, r.w});
                } else {
                    // A position is mirrored like any point, a scale is not.
                    const double z = target == "scale" ? values.At(i, 2) : -values.At(i, 2);
                    curve.values.insert(curve.values.end(),
                                        {static_cast<float>(values.At(i, 0)), static_cast<float>(values.At(i, 1)),
                                         static_cast<float>(z)});
                }
            };
            // For a step with values A, B, C at times 0, 1, 2, the keys become 0 A, 1 A, 1 B, 2 B,
            // 2 C. Blending between two keys then changes nothing until the jump.
            for (std::size_t k = 0; k < times.count; ++k) {
                // A step holds the last value up to the next time, where two keys meet.
                if (isStep && k > 0) addKey(times.values[k], k - 1);
                addKey(times.values[k], k);
            }
            if (!curve.times.empty()) clip->curves.push_back(std::move(curve));
        });
    // Called once all curves are in place, since they were added directly to the clip's list.
    clip->OnFieldsChanged();
    return clip;
}

}  // namespace

// The parsed model stays in a local for the whole build, because the builder only refers to it.
Ref<SceneObject> ModelReader::Read(AssetReader& asset) {
    const tinygltf::Model model = Parse(asset);
    return ModelBuilder(asset, model).Build();
}

}  // namespace Engine
