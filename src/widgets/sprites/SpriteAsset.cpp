/*
 * Loads sprite sheets from JSON and finds their pictures by place or by name. The reader fills the
 * fields, settles which texture to use and then has OnFieldsChanged check each entry and cut the
 * missing sprites. Lookups by name go through an index that is built on first use and then end in
 * GetSprite, which does the range check for both ways.
 */
#include "widgets/sprites/SpriteAsset.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/FieldReader.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Strings.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<SpriteAsset> SpriteAssetRegistration;

// The reader looks for the same key that ListFields registers, so the two must not drift apart.
constexpr std::string_view TextureKey = "texSource";

// The texture is the picture of the same path, unless the sheet names another.
const Engine::AssetFormat SpriteSheetFormat(".sprites.json", TypeOf<SpriteAsset>(), [](Engine::AssetReader& reader) {
    const Engine::JsonNode json = reader.ReadJson();
    const auto sheet = Make<SpriteAsset>();
    Engine::FieldReader(reader).ReadFields(json, FieldList::Of(*sheet));
    if (!json.Find(TextureKey))
        sheet->texSource = reader.LoadReference<Engine::Texture>(Engine::AssetFormat::AssetPathOf(reader.GetFile()));
    // Needs the texture in place, since the missing sprites are cut from it.
    sheet->OnFieldsChanged();
    return Ref<Engine::EngineObject>(sheet);
});

}  // namespace

void SpriteInfo::ListFields(FieldList& fields) {
    fields.Add("id", id).Add("pivot", pivot).Add("rect", rect).Add("sprite", sprite);
}

int SpriteAsset::GetCount() const {
    return listSpriteInfo ? static_cast<int>(listSpriteInfo->size()) : 0;
}

Ref<Engine::Sprite> SpriteAsset::GetSprite(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    const Ref<SpriteInfo>& info = (*listSpriteInfo)[index];
    // An entry without a record gives no picture, as a place outside the sheet does.
    return info ? info->sprite : nullptr;
}

Ref<Engine::Sprite> SpriteAsset::GetSpriteById(std::string_view id) {
    if (id.empty()) return nullptr;
    const int* index = GetIndexMap()->Find(Engine::ToLower(id));
    // An unknown name falls back to place 0, which still gives none when the sheet is empty.
    return GetSprite(index ? *index : 0);
}

const Ref<Map<int>>& SpriteAsset::GetIndexMap() {
    if (!_indexMap) CreateIndexMap();
    return _indexMap;
}

void SpriteAsset::ListFields(FieldList& fields) {
    // The field below refers to the vector inside the list, so there has to be a list to refer to.
    if (!listSpriteInfo) listSpriteInfo = Make<List<Ref<SpriteInfo>>>();
    fields.Add(TextureKey, texSource)
        .Add("listSpriteInfo", static_cast<std::vector<Ref<SpriteInfo>>&>(*listSpriteInfo));
}

void SpriteAsset::OnFieldsChanged() {
    for (int index = 0; index < GetCount(); ++index) {
        SpriteInfo& info = Require((*listSpriteInfo)[index], "the picture");
        const auto fail = [&](std::string_view problem) { throw Error("listSpriteInfo[{}]: {}", index, problem); };
        if (info.id.empty()) fail("a picture needs an id");
        // An entry that brings its own sprite needs neither a texture nor a valid rect. One that
        // was cut earlier is kept as well, so a rect changed later does not cut it anew.
        if (info.sprite) continue;
        if (!Alive(texSource)) fail("there is no texSource to cut it from");
        const Engine::Rect whole = Engine::Rect::Between({}, texSource->GetSize());
        // A rect lies inside only if clipping leaves it unchanged: in a texture 64 wide, one from
        // 48 with width 32 is clipped to 16 and refused. Sprites made for earlier entries stay
        // when a later one throws.
        if (info.rect.IsEmpty() || info.rect.Intersection(whole) != info.rect)
            fail(fmt::format("its rect {} does not lie in the {}x{} texture", info.rect.ToString(), whole.width,
                             whole.height));
        info.sprite = Make<Engine::Sprite>(texSource, info.rect);
    }
}

void SpriteAsset::CreateIndexMap() {
    _indexMap = Make<Map<int>>();
    for (int index = 0; index < GetCount(); ++index) {
        const Ref<SpriteInfo>& info = (*listSpriteInfo)[index];
        // Missing entries are filed under the empty name, which GetSpriteById turns away before it
        // looks here. With "Smile" at 0 and "smile" at 3, the name leads to 0.
        const std::string id = info ? Engine::ToLower(info->id) : std::string();
        if (!_indexMap->Contains(id)) _indexMap->Set(id, index);
    }
}

void SpriteAsset::Release() {
    DataAsset::Release();
    texSource = nullptr;
    listSpriteInfo = nullptr;
    _indexMap = nullptr;
}

}  // namespace Tovarin::Qor::UI
