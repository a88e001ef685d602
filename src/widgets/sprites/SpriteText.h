#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/text/Regex.h"
#include "engine/ui/text/UiText.h"
#include "framework/Prelude.h"

namespace Engine {
class CanvasRenderer;
}

namespace Tovarin::Qor::UI {

class SpriteAsset;
class SpriteGraphic;

/// One inline sprite tag of a text, "<quad name=smile size=24 />". Places count 16-bit units.
struct SpriteTagInfor {
    /// As written, quotes and all.
    std::string name;

    /// Of its "<".
    int index = 0;

    /// Both sides of the square.
    Vector2 size;

    /// From "<" to ">".
    int Length = 0;
};

/// One picture over the gap of its tag, in the text's space.
struct InlineSpriteInfor {
    /// The lower left of the tag's first unit.
    Vector3 textPos;

    /// Lower left, upper right, lower right, upper left.
    std::array<Vector3, 4> vertices;
    std::array<Vector2, 4> uv;
    std::array<int, 6> triangles{};
};

/// A label that shows pictures of a sprite sheet in place of its sprite tags. The layout leaves each tag a square gap;
/// the text blanks the tag's own glyphs, and its `SpriteGraphic` draws the pictures over the gaps.
class SpriteText : public Engine::UiText {
public:
    /// One complete tag: the name, as few characters as will do, then a size from 10 to 49.
    static const Engine::Regex SpriteTagRegex;

    /// A tag in the form that cleaning gives it for a while, with square brackets.
    static const Engine::Regex SpriteTempTagRegex;

    /// The remains of a tag that lost its "<" or its ">"; always replaced by "$1$2".
    static const Engine::Regex SpriteTempTrimTagRegex;

    static constexpr std::string_view SpriteTagTempReplacement = "[quad name=$1 size=$2 /]";
    static constexpr std::string_view SpriteTagReplacement = "<quad name=$1 size=$2 />";

    /// Every complete tag, from left to right.
    static std::vector<SpriteTagInfor> FindTags(std::string_view text);

    /// None detaches the graphic, but its renderer goes on showing this text's pictures.
    void SetSpriteGraphic(const Ref<SpriteGraphic>& spriteGraphic);
    const Ref<SpriteGraphic>& GetSpriteGraphic() const { return _spriteGraphic; }

    /// Lays the text out again, also where nothing seems to have changed.
    void Refresh();

    /// Also reads the tags again. Tags that cannot be found in time, as in a text that is made to stall the game, show
    /// as they are written.
    void SetVerticesDirty() override;

    /// What the pictures' renderer was last given.
    const Engine::FlatMesh& GetSpriteMesh() const { return _spriteMesh; }
    const std::vector<InlineSpriteInfor>& GetSprites() const { return _listSprite; }

    /// Tags keep their places when the rest is shaped.
    bool ShapesRightToLeft() const override { return true; }

    void ListFields(FieldList& fields) override;

    /// Set by the attached graphic, unless a script sets another.
    Ref<SpriteAsset> spriteAsset;

protected:
    /// The text shaped for right-to-left display, tags kept.
    const std::string& GetShownText() const override { return _tempText; }

    void BuildMesh(Engine::FlatMesh& toFill) override;
    void Release() override;

private:
    void CalcQuadTag(const std::vector<Engine::FlatVertex>& verts);
    void DrawSprite();

    Ref<SpriteGraphic> _spriteGraphic;
    Ref<Engine::CanvasRenderer> _spriteCanvasRenderer;
    Engine::FlatMesh _spriteMesh;
    std::vector<SpriteTagInfor> _listTagInfor;
    std::vector<InlineSpriteInfor> _listSprite;
    std::string _tempText;

    /// What `_tempText` and the tags were made from, so that a refresh need not search again.
    std::string _readText;
    Engine::TextAnchor _readAlignment{};
};

}  // namespace Tovarin::Qor::UI
