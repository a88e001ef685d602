#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

enum class Blending { Alpha, Additive, Opaque };
std::span<const EnumEntry> EnumEntries(Blending);

/// Which faces of a 3D surface are left out.
enum class FaceCulling { Back, Front, Off };
std::span<const EnumEntry> EnumEntries(FaceCulling);

/// How a surface is drawn.
class Material final : public EngineObject {
public:
    void ListFields(FieldList& fields) override;

    /// Multiplies what is drawn.
    Color color = Color::White;

    /// For a graphic that has no picture of its own.
    Ref<Texture> texture;
    Blending blending = Blending::Alpha;

    /// 0 is grey, as for what cannot be used.
    float saturation = 1;

    /// How much the colour of the vertices counts, from 0 to 1: at 0 a graphic shows its texture whatever its colour.
    float vertexColorWeight = 1;

    // What the interface ignores: in 3D, an opaque material draws before the blended ones.

    /// Takes the scene's lights and fog; otherwise it shows its colours as they are.
    bool isLit = true;
    FaceCulling culling = FaceCulling::Back;
};

}  // namespace Engine
