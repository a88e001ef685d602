#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds the template of a glTF model, ".gltf" or ".glb": its nodes become objects, its meshes mesh or skinned mesh
/// renderers, its animations clips. Meshes, materials and clips are also parts of the file, by their names.
///
/// glTF's space is right-handed and ours left-handed, both with y up: z turns around, and with it every triangle's
/// winding. Its texture coordinates run downward and ours upward.
///
/// The options file lists the clips that play once, `{"once": ["Kick"]}`; the others loop. Buffers and pictures come
/// from inside the file only, as data or in the binary chunk, and pictures are PNG.
class ModelReader {
public:
    static Ref<SceneObject> Read(AssetReader& asset);
};

}  // namespace Engine
