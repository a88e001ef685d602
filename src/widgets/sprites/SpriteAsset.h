#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Rect.h"
#include "framework/Prelude.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Tovarin::Qor::UI {

/// One picture of a sprite sheet.
class SpriteInfo final : public Object {
public:
    void ListFields(FieldList& fields);

    std::string id;

    /// Not read by the widgets.
    Vector2 pivot{0.5f};

    /// In the sheet's pixels, from its lower left.
    Engine::Rect rect;

    /// The same part of the sheet, for images. A sheet that is read makes it where it is not given.
    Ref<Engine::Sprite> sprite;
};

/// A sprite sheet: one texture and its pictures, found by place or by name. A person writes it as
/// "Emoticons.sprites.json" beside "Emoticons.png".
class SpriteAsset final : public Engine::DataAsset {
public:
    int GetCount() const;

    /// None outside the sheet.
    Ref<Engine::Sprite> GetSprite(int index) const;

    /// By the lower-cased name; the first picture when none has it, and none for an empty name.
    Ref<Engine::Sprite> GetSpriteById(std::string_view id);

    /// Lower-cased names to places, the first of a name winning. Made when first asked for, it does not follow later
    /// changes of the list.
    const Ref<Map<int>>& GetIndexMap();

    void ListFields(FieldList& fields) override;

    /// Makes the missing sprites. Throws, naming the entry, for a picture without a name or outside the texture.
    void OnFieldsChanged() override;

    Ref<Engine::Texture> texSource;
    Ref<List<Ref<SpriteInfo>>> listSpriteInfo = Make<List<Ref<SpriteInfo>>>();

private:
    void CreateIndexMap();
    void Release() override;

    Ref<Map<int>> _indexMap;
};

}  // namespace Tovarin::Qor::UI
