/*
 * Checks sprite sheets, texts and input fields with picture tags, and frame-by-frame clips as
 * scripts see them. The fixture provides a stage, a sheet with two pictures and a Lua helper that
 * builds components under the stage's root. Components that need a frame before use get one from
 * Frames::Step, and the scripts share globals from row to row.
 */
#include <gmock/gmock.h>

#include "engine/text/RightToLeft.h"
#include "resources/LanguageManager.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "widgets/SpriteSheets.h"
#include "widgets/sprites/SpriteGraphic.h"
#include "widgets/sprites/SpriteText.h"

namespace Bindings {
namespace {

using Testing::Frames;

// This is the exact tag that Insert('smile', 24) must write, and it also serves as the tag inside
// mixed text.
constexpr char Smile[] = "<quad name=smile size=24 />";

struct SpriteSurface : Testing::BoundLuaTest {
    SpriteSurface() {
        Import({"Engine", "Engine.UI", "Tovarin.Qor.UI"});
        SetGlobal("root", stage.root);
        SetGlobal("sheet", Testing::MakeRow({"smile", "Wink"}));
        // Add puts the classes on one new object in the order given and returns the last, so a
        // class that relies on another, such as MovieClip on UiImage, is named after it.
        lua->Run(R"(
            function Add(parent, ...)
                local object, last = UiRect.Create("item", parent).sceneObject
                for _, class in ipairs({...}) do last = object:AddComponent(class) end
                return last
            end)");
    }

    const Testing::UiStage stage{{800, 600}};
};

TEST_F(SpriteSurface, ASheetFindsItsPicturesByPlaceAndByName) {
    // Pictures are numbered from 0, and names are matched without regard to case: 'WINK' finds
    // Wink at place 1, which the index map stores under 'wink'. A place past the end or an unknown
    // name gives nil, not an error.
    ExpectResults({
        {"local empty = SpriteAsset.New(); return empty.Count, empty:GetSprite(0), empty:GetSpriteById('a')",
         "0, nil, nil"},
        {"sheet:GetSpriteById('WINK') == sheet:GetSprite(1), sheet:GetSprite(2), sheet:GetSpriteById('')",
         "true, nil, nil"},
        {"sheet.indexMap:TryGet('wink', nil)", "true, 1"},
        {"local list = sheet.listSpriteInfo; return list.Count, #list, list[1] ~= nil", "2, 2, true"},
        {"local other = SpriteAsset.New(); other.listSpriteInfo = sheet.listSpriteInfo; other.texSource = "
         "sheet.texSource; return other.Count, other.texSource == sheet.texSource",
         "2, true"},
    });
    ExpectErrors({{"sheet.Count = 3", "SpriteAsset.Count cannot be assigned"},
                  {"sheet.indexMap = nil", "indexMap cannot be assigned"},
                  {"sheet:GetSprite()", "takes '1' arguments"}});
}

TEST_F(SpriteSurface, ATextShowsItsPatternsAndKeepsItsTextAsWritten) {
    const Testing::BuiltInContent content{Testing::Content{{"Lang/ar.json", R"({"TextAlignment": "UpperRight"})"}}};
    Halvane::LanguageManager::Instance()->Initialize("Lang", {}, "ar");
    // Right-to-left letters next to a tag make shaping visible: any reordering would change the
    // string.
    const std::string words = "سلام " + std::string(Smile);
    SetGlobal("words", words);
    // SpriteText returns its text exactly as written, while UiText returns the shaped form. The
    // patterns accept sizes from 10 to 49. The two replacements turn a tag into its bracket form
    // and back, so <quad name=smile size=24 /> becomes [quad name=smile size=24 /].
    ExpectResults({
        {"tostring(SpriteText.SpriteTagRegex)", R"(<quad[ \t]+name=(.+?)[ \t]+size=([1-4][0-9])[ \t]*/>)"},
        {"tostring(SpriteText.SpriteTempTagRegex)", R"(\[quad[ \t]+name=(.+?)[ \t]+size=([1-4][0-9])[ \t]*/\])"},
        {"tostring(SpriteText.SpriteTempTrimTagRegex)", R"(([^<])quad[^>]+>|<[^<]+/([^>]))"},
        {"SpriteText.SpriteTagTempReplacement, SpriteText.SpriteTagReplacement",
         "[quad name=$1 size=$2 /], <quad name=$1 size=$2 />"},
        {"text, label = Add(root, SpriteText), Add(root, UiText); text.text, label.text = words, words; "
         "return text.text == words",
         "true"},
        {"label.text", Engine::ShapeRightToLeft(words)},
        {"text.spriteAsset = sheet; text:SetVerticesDirty(); text:Refresh(); return text.spriteAsset == sheet", "true"},
    });
    ExpectErrors({{"SpriteText.SpriteTagReplacement = 'x'", "SpriteTagReplacement cannot be assigned"}});

    const auto text = lua->Run("return text").As<Tovarin::Qor::UI::SpriteText>();
    const auto sprites = Engine::UiRect::Create("sprites", &text->GetSceneObject())
                             .GetSceneObject()
                             .AddComponent<Tovarin::Qor::UI::SpriteGraphic>();
    // The graphic gets an empty sheet of its own, which can be told apart from the two-picture
    // sheet the text already has.
    sprites->spriteAsset = Engine::Make<Tovarin::Qor::UI::SpriteAsset>();
    SetGlobal("sprites", sprites);
    // Attaching a graphic takes the text off its former sheet. Detaching it does not bring that
    // sheet back: the asset read afterwards has 0 pictures, not 2.
    ExpectResults({{"text:SetSpriteGraphic(sprites); return text.spriteAsset == sheet", "false"},
                   {"text:SetSpriteGraphic(nil); return text.spriteAsset.Count", "0"}});
}

TEST_F(SpriteSurface, AnInputFieldTakesTagsAndAClipIsPlayedFromScripts) {
    lua->Run(R"(
        field = Add(root, UiImage, InputField)
        sprites = field.sceneObject:AddComponent(SpriteInputField)
        clip = Add(root, UiImage, MovieClip)
        clip.spriteAsset = sheet)");
    Frames::Step();
    // The limit of 3 does not cut an inserted tag of 27 characters, and it still reads 3
    // afterwards. Clip frames count from 1 while sheet places count from 0, so frame 2 shows
    // GetSprite(1), and Play without arguments covers frames 1 to 2.
    ExpectResults({
        {"sprites.characterLimit, sprites.submitInterval", "0, 0.5"},
        {"sprites.characterLimit = 3; sprites:Insert('smile', 24); return field.text, sprites.characterLimit",
         std::string(Smile) + ", 3"},
        {"clip:Play(); return clip.isPlaying, clip.currentFrame, clip.startFrame, clip.endFrame", "true, 1, 1, 2"},
        {"clip.frameRate = 10; clip.loop = false; clip.autoPlay = true; return clip.frameRate, clip.loop, "
         "clip.autoPlay",
         "10, false, true"},
        {"clip:GotoAndStop(2); return clip.isPlaying, clip.currentFrame, "
         "clip.graphic.sprite == sheet:GetSprite(1)",
         "false, 2, true"},
        {"clip:GotoAndPlay(1); clip:Play(2, 2); return clip.isPlaying, clip.startFrame, clip.endFrame", "true, 2, 2"},
    });
    // Play takes either no range or both ends of it. DestroyNow acts at once, so the clip reads as
    // nil in the same snippet, without a step.
    ExpectErrors({
        {"sprites:Insert('smile')", "takes '2' arguments"},
        {"clip:Play(1)", "invalid arguments to method: Tovarin.Qor.UI.MovieClip.Play"},
        {"clip.isPlaying = false", "isPlaying cannot be assigned"},
        {"clip.frameRate = 0", "above 0"},
        {"clip.sceneObject:DestroyNow(); return clip.loop", "attempt to index loop on a nil value"},
    });
}

TEST_F(SpriteSurface, AClipJumpsToFramesAtTheEndsOfTheIntegersAndShowsNoPicture) {
    lua->Run("clip = Add(root, UiImage, MovieClip); clip.spriteAsset = sheet; clip:Play()");
    Frames::Step();
    // At these ends, one less than -2 ^ 31 or one more than 2 ^ 31 - 1 no longer fits a 32-bit
    // integer, so frame arithmetic must not wrap round to a real picture. The frame is kept as
    // asked and simply shows none.
    ExpectResults({
        {"clip:GotoAndStop(-2 ^ 31); return clip.currentFrame, clip.graphic.sprite", "-2147483648, nil"},
        {"clip:GotoAndPlay(-2 ^ 31); return clip.isPlaying, clip.graphic.sprite", "true, nil"},
        {"clip:GotoAndPlay(2 ^ 31 - 1); return clip.isPlaying, clip.graphic.sprite", "true, nil"},
    });
    // A playing clip finds its way back from such a frame to one with a picture within three
    // steps.
    Frames::Step(3);
    ExpectResults({{"clip.isPlaying, clip.graphic.sprite ~= nil", "true, true"}});
}

}  // namespace
}  // namespace Bindings
