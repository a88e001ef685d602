/*
 * Drives the script bindings of text and picture widgets on a stage and checks what Lua reads back
 * as text. C++ creates the widgets and hands them over as globals; the cases then run Lua snippets
 * and compare the results, while error cases look for a piece of the message. Globals and widget
 * state carry over from case to case within a test, so the order of cases matters. Time moves by
 * stepped frames, apart from calls that set tweens directly.
 */
#include <gmock/gmock.h>

#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/Hands.h"
#include "support/UiStage.h"
#include "widgets/text/ImageLabel.h"
#include "widgets/text/LanguageImage.h"
#include "widgets/text/LinkImageText.h"

namespace Bindings {
namespace {

using Tovarin::Qor::ImageLabel, Tovarin::Qor::UI::LanguageImage, Tovarin::Qor::UI::LinkImageText;

struct TextWidgetSurface : Testing::BoundLuaTest {
    TextWidgetSurface() {
        Import({"Engine", "Engine.UI", "Engine.Pointer", "Tovarin.Qor", "Tovarin.Qor.UI", "Tweening.Motion"});
        stage.root->AddComponent<Engine::RayCaster>();
    }

    // The loader sits in a static slot, not in a widget, so a Lua function put there would outlive
    // its test. Clearing it here lets go of it while the inherited Lua state still exists, since
    // base parts are destroyed after this body.
    ~TextWidgetSurface() override { LinkImageText::funLoadSprite() = nullptr; }

    const Testing::UiStage stage;
};

TEST_F(TextWidgetSurface, ALinkTextHearsClicksLoadsPicturesAndTweens) {
    const auto text = stage.Add<LinkImageText>({0, 0, 400, 100});
    SetGlobal("text", text);
    lua->Run(R"lua(
        text.fontSize = 20
        text.text = "Go <a href=lua:Score() u>there</a> <quad name=Ball size=20 />"
        text.onHrefClick:AddListener(function(href) heard = (heard or "") .. href .. ";" end)
        LinkImageText.funLoadSprite = function(name) asked = name end
        text:SetVerticesDirty())lua");
    // A frame passes so that the text marked dirty is rebuilt before its link boxes are read;
    // at(0) throws if there are none.
    Testing::Frames::Step();
    const Engine::Rect box = text->GetHrefInfos().at(0).boxes.at(0);
    // Taking off the rect's Min turns a local point into a distance from that corner. It equals
    // the stage point only because this text was placed at (0, 0).
    const Engine::Vector2 onScreen = box.Center() - text->GetUiRect().GetRect().Min();
    Testing::Hands::Tap(onScreen);
    SetGlobal("point", onScreen);

    // The tap has already called the listener once, so the direct OnPointerClick adds a second
    // entry. Writing onHrefClick back to itself must keep its one listener.
    ExpectResults({
        {"heard, asked, LinkImageText.funLoadSprite ~= nil", "lua:Score();, Ball, true"},
        {"local event = PointerEvent.New(); event.position = point; text:OnPointerClick(event); return heard",
         "lua:Score();lua:Score();"},
        {"text.onHrefClick = text.onHrefClick; return text.onHrefClick.listenerCount", "1"},
        {"text:TweenFade(0, 1) ~= nil, text:KillTweens()", "true, 1"},
        {"text == text, LinkImageText.New", "true, nil"},
    });
    ExpectErrors(
        {{"text:OnPointerClick()", "takes '1' arguments"}, {"text.onHrefClick = 5", "HrefClickEvent expected"}});
}

// The fade waits 0.2 s at first, the typing does not. Between cases one frame of 0.1 s may pass.
TEST_F(TextWidgetSurface, ALinkTextsSixteenTweenShortcutsTakeTheirTargetFirstAndHaveTheirDefaults) {
    SetGlobal("text", stage.Add<LinkImageText>({0, 0, 400, 100}));
    SetGlobal("image", stage.Add<Engine::UiImage>({0, 0, 10, 10}));
    lua->Run(R"lua(
        T = LinkImageText
        text.text = ""
        fade = T.TweenFade(text, 0, 1):SetEasing(Easing.Linear):SetDelay(0.2)
        typing = T.TweenText(text, "<b>Goal</b>", 1):SetEasing(Easing.Linear)
        function At() return string.format("%.2f %.2f", fade.position, typing.position) end)lua");
    const auto step = [] { Testing::Frames::Step(1, 0.1); };

    // The numbers returned count the tweens a call changed, not those it found: a second pause
    // gives 0, and so does playing what the toggle has just resumed. At 0.6 the typing has reached
    // 0.6 * 4 = 2.4 letters and shows two; the tag is written out but not counted.
    ExpectResults({
        {"T.PauseTweens(text), T.PauseTweens(text), T.TogglePauseTweens(text), T.PlayTweens(text)", "2, 0, 2, 0"},
        {"T.PauseTweens(text); return T.GoToTweens(text, 0.6), Tweens.IsPlaying(fade), text.text, At()",
         "2, false, <b>Go, 0.60 0.60"},
        {"T.GoToTweens(text, 0.5, true), Tweens.IsPlaying(fade)", "2, true"},
        {"T.PlayTweensBackwards(text)", "2"},
    });
    step();
    // The flip has already turned both forward, so PlayTweensForward changes nothing and gives 0.
    ExpectResults({{"At(), T.FlipTweens(text), T.PlayTweensForward(text)", "0.40 0.40, 2, 0"}});
    step();
    ExpectResults({{"At(), T.SmoothRewindTweens(text)", "0.50 0.50, 2"}});
    step();
    ExpectResults({{"At(), T.RewindTweens(text), T.PlayTweens(text)", "0.40 0.40, 2, 2"}});
    step();
    // A plain rewind brings the delay back, so one frame later the fade is still at 0.00 and the
    // typing at 0.10. With false the delay is skipped, and the next reading is 0.10 for both.
    // RestartTweens follows the same rule but needs no PlayTweens.
    ExpectResults({{"At(), T.RewindTweens(text, false), T.PlayTweens(text)", "0.00 0.10, 2, 2"}});
    step();
    ExpectResults({{"At(), T.RestartTweens(text)", "0.10 0.10, 2"}});
    step();
    ExpectResults({{"At(), T.RestartTweens(text, false)", "0.00 0.10, 2"}});
    step();
    // Completing a sequence runs OnComplete but skips the callbacks inside it unless the second
    // argument is true. Killing with true moves tweens to their ends first. Blendable tints add up
    // their changes: from white, (-1, 0, 0, 0) and (0, 0, 0, -1) leave (0, 1, 1, 0). White is set
    // beforehand because the previous case left alpha at 0.5.
    ExpectResults({
        {"At(), T.KillTweens(text), text.text, Tweens.IsActive(fade)", "0.10 0.10, 2, <b>, false"},
        {"local seq = Tweens.NewSequence():AppendInterval(1):AppendCallback(function() passed = true end); "
         "seq:SetTarget(text):OnComplete(function() done = true end); "
         "return T.CompleteTweens(text), passed, done",
         "1, nil, true"},
        {"Tweens.NewSequence():AppendCallback(function() passed = true end):SetTarget(text); "
         "return T.CompleteTweens(text, true), passed",
         "1, true"},
        {"T.TweenText(text, 'Goal', 1); T.TweenFade(text, 0.5, 1); return T.KillTweens(text, true), text.text, "
         "text.color.a",
         "2, Goal, 0.5"},
        {"text.color = Color.White; T.TweenBlendableTint(text, Color.New(0, 1, 1), 1); "
         "T.TweenBlendableTint(text, Color.New(1, 1, 1, 0), 1); "
         "return T.CompleteTweens(text), text.color.r, text.color.g, text.color.a",
         "2, 0, 1, 0"},
        {"T.TweenTint(text, Color.New(1, 0, 0), 1):Complete(); return text.color.g", "0"},
        {"T.TweenFade(image, 0.25, 1):Complete(); T.TweenTint(image, Color.Black, 1); "
         "return image.color.a, T.KillTweens(image), T.PauseTweens(image.transform)",
         "0.25, 1, 0"},
    });
    ExpectErrors({
        {"T.TweenFade(text.transform, 0, 1)", "invalid arguments to method: Tovarin.Qor.UI.LinkImageText.TweenFade"},
        {"T.TweenTint(text.transform, Color.White, 1)", "LinkImageText.TweenTint"},
        {"T.TweenText(image, 'Goal', 1)", "UiText"},
        {"T.GoToTweens(text)", "GoToTweens"},
    });
}

TEST_F(TextWidgetSurface, AnImageLabelsSettingsAreReadAndWrittenAndMarkIt) {
    const auto label = stage.Add({0, 0, 10, 10})->GetSceneObject().AddComponent<ImageLabel>();
    SetGlobal("label", label);
    Testing::Frames::Step();
    // With the mark cleared first, the true expected after the cases can come only from the
    // setters they run, as no frame passes in between.
    lua->Run("label:SetDirty(false)");
    EXPECT_FALSE(label->IsDirty());
    ExpectResults({
        {"label.value, label.templatePath, label.letterWidth, label.letterHeight, label.letterSpacing",
         ", , 25, 40, 0"},
        {"label.value, label.templatePath, label.letterSpacing = '12', 'Fonts/Gold', 3; "
         "return label.value, label.templatePath, label.letterSpacing",
         "12, Fonts/Gold, 3"},
        {"label.easeOut = Easing.InQuad; return label.easeOut == Easing.InQuad, label.easeIn == Easing.OutBack",
         "true, true"},
        {"label.animationDuration, label.animationDistance, label.animationDelay = 1, 2, 0.5; "
         "return label.animationDuration, label.animationDistance, label.animationDelay",
         "1, 2, 0.5"},
        {"ImageLabel.updateDelay = 0.5; return ImageLabel.updateDelay", "0.5"},
        {"local align = label.textAlign; label.textAlign = align; return label.textAlign == align", "true"},
        {"label.animationType = label.animationType; label.animationDirection = label.animationDirection", ""},
    });
    EXPECT_TRUE(label->IsDirty());
    lua->Run("label:SetDirty(false); label:SetDirty()");
    EXPECT_TRUE(label->IsDirty());
    // The value is '12' by now, which makes two children, one for each character.
    lua->Run("label:CreateLabel()");
    EXPECT_EQ(label->GetSceneObject().GetChildCount(), 2);
    ExpectErrors({{"label.textAlign = 1", "AlignTypes expected"}, {"label:SetDirty(1, 2)", "SetDirty"}});
}

TEST_F(TextWidgetSurface, ALanguageImageShowsAPathAndKeepsItsLanguageWord) {
    const auto image = stage.Add<Engine::UiImage>({0, 0, 10, 10});
    SetGlobal("picture", image->GetSceneObject().AddComponent<LanguageImage>());
    SetGlobal("image", image);
    // A path that leads to no picture switches the object off instead of raising an error.
    ExpectResults({
        {"picture.image == image, picture.imagePath, picture.language", "true, , "},
        {"picture.language, picture.imagePath = 'fr', 'Common/Title'; return picture.language, picture.imagePath",
         "fr, Common/Title"},
        {"picture:SetImage('Built-In/Missing'); return picture.sceneObject.isActiveSelf", "false"},
    });
    // The property is read-only: even the value it already holds is refused.
    ExpectErrors({{"picture.image = image", "image"}});
}

}  // namespace
}  // namespace Bindings
