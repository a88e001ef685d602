#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

enum class Blending { Alpha, Additive, Opaque };
std::span<const EnumEntry> EnumEntries(Blending);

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
};

}  // namespace Engine
