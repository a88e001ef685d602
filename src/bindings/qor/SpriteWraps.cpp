#include "bindings/Unit.h"
#include "bindings/system/MapMembers.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/UiImage.h"
#include "widgets/sprites/MovieClip.h"
#include "widgets/sprites/SpriteAsset.h"
#include "widgets/sprites/SpriteGraphic.h"
#include "widgets/sprites/SpriteInputField.h"
#include "widgets/sprites/SpriteText.h"

namespace Bindings {

using namespace Tovarin::Qor::UI;

BRASCA_UNIT(Tovarin_Qor_UI_SpriteAssetWrap) {
    lua.Class<SpriteAsset, DataAsset>("SpriteAsset")
        .Method("GetSprite", &SpriteAsset::GetSprite, Names("index"))
        .Method("GetSpriteById", &SpriteAsset::GetSpriteById, Names("id"))
        .Constructor(New<>())
        .Field("texSource", &SpriteAsset::texSource)
        .Field("listSpriteInfo", &SpriteAsset::listSpriteInfo)
        .Property("indexMap", &SpriteAsset::GetIndexMap)
        .Property("Count", &SpriteAsset::GetCount);

    // Scripts reach the pictures and the names only through these.
    AddListAccess(lua.UnnamedClass<List<Ref<SpriteInfo>>>());
    MapMembers<int>::Add(lua.UnnamedClass<Map<int>>());
}

BRASCA_UNIT(Tovarin_Qor_UI_SpriteTextWrap) {
    lua.Class<SpriteText, UiText>("SpriteText")
        .Method("SetSpriteGraphic", &SpriteText::SetSpriteGraphic, Names("spriteGraphic"))
        .Method("Refresh", &SpriteText::Refresh)
        .Method("SetVerticesDirty", &SpriteText::SetVerticesDirty)
        .StaticProperty("SpriteTagRegex", [] { return SpriteText::SpriteTagRegex; })
        .StaticProperty("SpriteTempTagRegex", [] { return SpriteText::SpriteTempTagRegex; })
        .StaticProperty("SpriteTempTrimTagRegex", [] { return SpriteText::SpriteTempTrimTagRegex; })
        .StaticProperty("SpriteTagTempReplacement", [] { return SpriteText::SpriteTagTempReplacement; })
        .StaticProperty("SpriteTagReplacement", [] { return SpriteText::SpriteTagReplacement; })
        .Field("spriteAsset", &SpriteText::spriteAsset);
}

BRASCA_UNIT(Tovarin_Qor_UI_SpriteInputFieldWrap) {
    lua.Class<SpriteInputField, BaseMono>("SpriteInputField")
        .Method("Insert", &SpriteInputField::Insert, Names("quadName", "quadSize"))
        .Field("characterLimit", &SpriteInputField::characterLimit)
        .Field("submitInterval", &SpriteInputField::submitInterval);
}

BRASCA_UNIT(Tovarin_Qor_UI_MovieClipWrap) {
    lua.Class<MovieClip, BaseMono>("MovieClip")
        .Method("Play", static_cast<void (MovieClip::*)()>(&MovieClip::Play))
        .Method("Play", static_cast<void (MovieClip::*)(int, int)>(&MovieClip::Play), Names("frameStart", "frameEnd"))
        .Method("GotoAndPlay", &MovieClip::GotoAndPlay, Names("frame"))
        .Method("GotoAndStop", &MovieClip::GotoAndStop, Names("frame"))
        .Field("spriteAsset", &MovieClip::spriteAsset)
        .Field("graphic", &MovieClip::graphic)
        .Field("startFrame", &MovieClip::startFrame)
        .Field("endFrame", &MovieClip::endFrame)
        .Field("autoPlay", &MovieClip::autoPlay)
        .Field("loop", &MovieClip::loop)
        .Property("frameRate", &MovieClip::GetFrameRate, &MovieClip::SetFrameRate)
        .Property("isPlaying", &MovieClip::IsPlaying)
        .Property("currentFrame", &MovieClip::GetCurrentFrame);
}

}  // namespace Bindings
