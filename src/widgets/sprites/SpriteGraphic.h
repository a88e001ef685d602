#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "framework/Prelude.h"

namespace Tovarin::Qor::UI {

class SpriteAsset;
class SpriteText;

/// Draws the pictures of its `targetSpriteText`, with the sheet's texture. The template places it where its space is
/// the text's.
class SpriteGraphic : public Engine::MaskableGraphic {
public:
    /// How a tag's name picks a picture.
    enum class IndexType { ByIndex, ByName };

    /// The sheet's texture, or plain white without one.
    Ref<Engine::Texture> GetMainTexture() const override;

    void ListFields(FieldList& fields) override;

    Ref<SpriteText> targetSpriteText;

    /// Handed to the text when it is attached.
    Ref<SpriteAsset> spriteAsset;
    IndexType indexType = IndexType::ByIndex;

protected:
    /// Attaches itself to its text.
    void OnEnable() override;

    /// Its size is the text's business.
    void OnRectChanged() override {}

    /// The pictures that its text drew last, rather than a plain rectangle.
    void BuildMesh(Engine::FlatMesh& mesh) override;

private:
    /// Seconds of game time between two layouts of the text, whether or not it changed.
    double _refreshTime = 0.5;

    void OnFrame() override;

    double _lastUpdateTime = 0;
};

std::span<const EnumEntry> EnumEntries(SpriteGraphic::IndexType);

}  // namespace Tovarin::Qor::UI
