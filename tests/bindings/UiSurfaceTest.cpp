/*
 * Checks the interface parts that scripts can reach, from buttons and masks to layout, screen and
 * input, on an 800 by 600 stage. Widgets are mostly built in Lua by the Add helper, touched or
 * typed at from C++, and read back in Lua as text. Listeners append to the shared string heard, so
 * a test either reads the whole history or empties the string first. Snippets of one test share
 * globals, and several use widgets made by the snippets before them.
 */
#include <gmock/gmock.h>

#include "engine/text/RightToLeft.h"
#include "engine/ui/canvas/Masks.h"
#include "resources/LanguageManager.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/UiStage.h"

namespace Bindings {
namespace {

using Testing::Hands;

struct UiSurface : Testing::BoundLuaTest {
    UiSurface() {
        Import({"Engine", "Engine.UI", "Engine.Pointer"});
        SetGlobal("root", stage.root);
        // Add returns the component named last, or nil when none is given, so the one a test wants
        // to keep goes at the end: Add(root, UiImage, Button) gives the Button. Hear turns its
        // value into text, so an event without a value is noted as "nil;".
        lua->Run(R"(
            -- A square of 100 units in the middle of its parent, with these components.
            function Add(parent, ...)
                local object, last = UiRect.Create("item", parent).sceneObject
                for _, class in ipairs({...}) do last = object:AddComponent(class) end
                return last
            end
            root:AddComponent(RayCaster)
            heard = ""
            function Hear(value) heard = heard .. tostring(value) .. ";" end)");
    }

    const Testing::UiStage stage{{800, 600}};
    // Half the stage size, where Add puts children of the root; a change to one needs a change to
    // the other.
    const Engine::Vector2 middle{400, 300};
};

TEST_F(UiSurface, AButtonCallsItsListenersUntilTheyAreRemoved) {
    lua->Run("button = Add(root, UiImage, Button); button.onClick:AddListener(Hear)");
    Testing::Frames::Step();
    Hands::Tap(middle);
    ExpectResults({{"button.onClick:RemoveListener(Hear); return heard, button.onClick.listenerCount", "nil;, 0"}});
    lua->Run("button.onClick:AddListener(Hear); button.isInteractable = false");
    // The listener is attached again, but the button is not interactable. heard must still hold
    // just the first "nil;", which shows that this tap was not passed on.
    Hands::Tap(middle);
    ExpectResults({{"button.onClick:RemoveAllListeners(); return heard, button.onClick.listenerCount", "nil;, 0"}});
}

TEST_F(UiSurface, ATriggerAndInputTellOfATouch) {
    lua->Run("Add(root, UiImage, EventTrigger):Add(EventKind.PointerDown, function(event) Hear(event.position.x) end)");
    Testing::Frames::Step();
    // The touch is still down when the script looks, so touchCount is 1 and the primary button
    // counts as pressed. IntToEnum accepts -9 and 9999, and IsHeld answers false for them instead
    // of raising an error.
    Hands::Touch(middle);
    ExpectResults({
        {"heard, Input.touchCount, Input.mousePosition.y, Screen.width", "400;, 1, 300, 800"},
        {"Input.WasPressed(MouseButton.Primary), Input.IsHeld(KeyCode.A)", "true, false"},
        {"Input.IsHeld(KeyCode.IntToEnum(-9)), Input.IsHeld(MouseButton.IntToEnum(9999))", "false, false"},
    });
}

TEST_F(UiSurface, AScriptValidatesTypingByCharacterCode) {
    // The validator gets a character code and returns the code to insert, with 0 meaning none. For
    // "axb", a becomes b, x is dropped and b becomes c, which gives "bc". Enter ends the edit and
    // so passes "bc" to onEndEdit.
    lua->Run(R"(
        field = Add(root, UiImage, InputField)
        field.label = Add(field.sceneObject, UiText)
        field.validator = function(text, place, code) return code == string.byte("x") and 0 or code + 1 end
        field.onEndEdit:AddListener(Hear)
        field:BeginEdit())");
    Testing::Frames::Step();
    Hands::Type("axb");
    Hands::Press(Engine::KeyCode::Enter);
    ExpectResults({{"field.text, heard", "bc, bc;"}});
}

TEST_F(UiSurface, ReshapesRightToLeftTextInALabelAndATextMeshButNotInAnInputField) {
    // The content has to be in place before Initialize is pointed at the Lang folder, and this
    // object keeps it there until the test ends.
    const Testing::BuiltInContent content{Testing::Content{{"Lang/ar.json", R"({"TextAlignment": "LowerRight"})"}}};
    Halvane::LanguageManager::Instance()->Initialize("Lang", {}, "ar");
    lua->Run("label, field, sign = Add(root, UiText), Add(root, InputField), Add(root, TextMesh)");
    lua->Run("label.text, field.text, sign.text = 'سلام', 'سلام', 'سلام'");
    // The expected text comes from the engine's own shaping function, so the test settles which
    // widgets shape, not how letters are joined. The field must give back exactly what was put in.
    const std::string shaped = Engine::ShapeRightToLeft("سلام");
    ExpectResults({{"label.text", shaped}, {"field.text", "سلام"}, {"sign.text", shaped}});
}

TEST_F(UiSurface, ATextMeshKeepsItsSettingsAndDrawsThroughTheObjectsRenderer) {
    // A font size of 0 is raised to 1. The object was given just a TextMesh, yet a Renderer is
    // found on it once text is set.
    ExpectResults({
        {"sign = Add(root, TextMesh); return sign.fontSize, sign.anchor == TextAnchor.MiddleCenter, sign.characterSize",
         "32, true, 1"},
        {"sign.fontSize, sign.fontStyle, sign.offsetZ = 0, FontStyle.Bold, 2; return sign.fontSize, sign.offsetZ",
         "1, 2"},
        {"sign.text = 'ab'; return sign.sceneObject:GetComponent(Renderer) ~= nil, sign == sign", "true, true"},
    });
}

TEST_F(UiSurface, AnswersForTheDesktopItRunsOn) {
    // Portrait turns 800 by 600 into 600 by 800, and setting it a second time must not swap the
    // sides back. The sprite is 4 by 2 around its centre, so its corners run from (-2, -1) to (2,
    // 1). For a clip made in code UnloadAudioData gives false, and the clip stays loaded.
    ExpectResults({
        {"Screen.orientation == ScreenOrientation.Landscape", "true"},
        {"Screen.orientation = ScreenOrientation.Portrait; Screen.orientation = ScreenOrientation.Portrait; "
         "return Screen.width, Screen.height, Screen.orientation == ScreenOrientation.Portrait",
         "600, 800, true"},
        {"Screen.orientation = ScreenOrientation.Landscape; return Screen.width", "800"},
        {"Screen.isFullScreen = false; return Screen.isFullScreen, Screen.width, Screen.height", "false, 800, 600"},
        {"Input.supportsAccelerometer, Input.acceleration, Input.supportsGyroscope, Input.rotationRate",
         "false, (0, 0, 0), false, (0, 0, 0)"},
        {"Input.supportsCompass, Input.compassHeading, Input.supportsLocationService", "false, 0, false"},
        {"local s = Sprite.New(nil, Rect.New(0, 0, 4, 2)); "
         "return #s.vertices, s.vertices[0], s.vertices[2], s.uv[2], #s.triangles, s.triangles[2]",
         "4, (-2, -1), (2, 1), (0, 0), 6, 2"},
        {"local clip = AudioClip.New('made', 4, 1, 8000); "
         "return clip:UnloadAudioData(), clip:LoadAudioData(), clip.loadState == AudioDataState.Loaded, "
         "clip.preloadsAudioData",
         "false, true, true, true"},
    });
}

TEST_F(UiSurface, UiPartsGiveTheirCornersClipsAndKeyboards) {
    // The mask covers x 350 to 400 and y 250 to 350. A 100-unit child at its centre spans x 325 to
    // 425, so it is cut but visible; moved by 200 it spans 525 to 625 and is culled. With
    // isMaskable off the mask is ignored and the clip is the whole stage width.
    const auto mask = stage.Add<Engine::RectMask>({350, 250, 50, 100});
    SetGlobal("masked", Engine::Share(&mask->GetSceneObject()));
    // Corners go clockwise from the lower left, so index 2 is the upper right: (450, 350) for a
    // square centred at (400, 300). Setting contentType also picks a keyboard, which a later write
    // to keyboardType replaces.
    ExpectResults({
        {"image = Add(root, UiImage); local local_, world = image.uiRect:GetLocalCorners(), "
         "image.uiRect:GetWorldCorners(); return #local_, local_[0], local_[1], world[2], world[3]",
         "4, (-50, -50, 0), (-50, 50, 0), (450, 350, 0), (450, 250, 0)"},
        {"local r = image:GetClipRect(); return r.width, r.height, image:IsCulled()", "800, 600, false"},
        {"clipped = Add(masked, UiImage); local r = clipped:GetClipRect(); "
         "return r.x, r.y, r.width, r.height, clipped:IsCulled()",
         "350, 250, 50, 100, false"},
        {"clipped.uiRect.anchoredPosition = Vector2.New(200, 0); return clipped:IsCulled()", "true"},
        {"clipped.isMaskable = false; return clipped:IsCulled(), clipped:GetClipRect().width", "false, 800"},
        {"local before = image:IsActive(); image.sceneObject:SetActive(false); return before, image:IsActive()",
         "true, false"},
        {"image:IsActive(), UiBehaviour.IsDestroyed(image), clipped:IsDestroyed()", "false, false, false"},
        {"sign = Add(root, TextMesh); sign.alignment = TextAlignment.Right; "
         "return sign.alignment == TextAlignment.Right, sign.anchor == TextAnchor.MiddleCenter",
         "true, true"},
        {"field = Add(root, UiImage, InputField); local before = field.keyboardType; "
         "field.contentType = InputField.ContentType.Pin; local pin = field.keyboardType; "
         "field.keyboardType = InputField.KeyboardType.Email; "
         "return before == InputField.KeyboardType.Default, pin == InputField.KeyboardType.Numbers, "
         "field.keyboardType == InputField.KeyboardType.Email",
         "true, true, true"},
        {"local event = PointerEvent.New(); event.pointerId, event.button = 3, MouseButton.Secondary; "
         "return event.pointerId, event.isPrimary",
         "3, false"},
    });
    lua->Run("kept = clipped");
    // Destroying the mask takes its child with it, while kept still refers to that child from Lua.
    // IsDestroyed must answer for such a reference in both call forms, whereas IsActive raises an
    // error. The pointer mask must not be used after this.
    mask->GetSceneObject().DestroyNow();
    ExpectResults({{"UiBehaviour.IsDestroyed(kept), kept:IsDestroyed()", "true, true"}});
    ExpectErrors({{"kept:IsActive()", "destroyed"}});
}

TEST_F(UiSurface, ControlsAnnounceTheirValues) {
    // The slider's range ends at 1 by default, so 7 is clamped and listeners hear 1, not the
    // number written. The toggle list counts from 0 and finds the toggle added by the case before.
    ExpectResults({
        {"toggle = Add(root, Toggle); toggle.onValueChanged:AddListener(Hear); toggle.isOn = true; return heard",
         "true;"},
        {"local toggles = Halvane.Utils.GetChildToggles(root); return toggles.Count, toggles[0] == toggle", "1, true"},
        {"heard, slider = '', Add(root, Slider); slider.onValueChanged:AddListener(Hear); slider.value = 7; "
         "return heard",
         "1;"},
        {"heard, list = '', Add(root, Dropdown); list.options = {'a', 'b'}; list.onValueChanged:AddListener(Hear); "
         "list.value = 1; return heard",
         "1;"},
    });
}

TEST_F(UiSurface, ValueEventsAndEventDataAreClassesOfTheirOwn) {
    // Listeners added by script count in listenerCount but not in storedListenerCount, which is
    // why GetStoredTarget(0) fails below. The trigger has an entry for Scroll alone, so the drop
    // and submit calls add nothing to heard.
    ExpectResults({
        {"return getmetatable(Add(root, Slider).onValueChanged), getmetatable(Add(root, Dropdown).onValueChanged)",
         "Engine.UI.Slider.ValueChangedEvent, Engine.UI.Dropdown.ValueChangedEvent"},
        {"event = Engine.UI.Dropdown.ValueChangedEvent.New(); event:AddListener(Hear); event:Raise(3); "
         "return heard, event.listenerCount, event.storedListenerCount",
         "3;, 1, 0"},
        {"event = PointerEvent.New(); event:Use(); local used = event.isUsed; event:Reset(); "
         "return used, event.isUsed, event:IsPointerMoving()",
         "true, false, false"},
        {"event.delta, event.wheelDelta = Vector2.New(1, 0), Vector2.New(0, -1); "
         "return event:IsPointerMoving(), event:IsScrolling(), event.selected",
         "true, true, nil"},
        {"player = Add(root, AnimationController); player:Pause(); local paused = player.isPaused; player:Play(); "
         "return paused, player.isPaused, player.duration, player.time",
         "true, false, 0, 0"},
        {"heard, trigger = '', Add(root, EventTrigger); "
         "trigger:Add(EventKind.Scroll, function(event) Hear(event.clickCount) end); "
         "event = PointerEvent.New(); event.clickCount = 2; trigger:OnScroll(event); trigger:OnDrop(event); "
         "trigger:OnSubmit(EventData.New()); return heard",
         "2;"},
    });
    // player and trigger are globals left by the cases above, which must run first. In Lua 0 / 0
    // gives NaN, which the player refuses as a time.
    ExpectErrors({
        {"Engine.UI.Slider.ValueChangedEvent.New(1)", "invalid arguments to ctor method"},
        {"Engine.UI.Slider.ValueChangedEvent.New():GetStoredTarget(0)", "no stored listener 0 of 0"},
        {"AbstractEventData.New()", "New"},
        {"player.time = 0 / 0", "the time of a player is a number"},
        {"trigger:OnNavigate(PointerEvent.New())", "NavigationEvent"},
    });
}

TEST_F(UiSurface, LaysOutWhatAScriptBuilds) {
    // With controlsHeight off the children keep their own heights, so the fitted height is 5
    // padding + 100 image + 10 spacing + 30 label = 145. Rebuild lays out at once, so no frame has
    // to pass before the height is read.
    lua->Run(R"(
        column = Add(root, VerticalLayoutGroup)
        column.spacing, column.padding, column.controlsHeight = 10, Padding.New(0, 0, 5, 0), false
        Add(column.sceneObject, UiImage).mode = UiImage.Mode.Sliced
        label = Add(column.sceneObject, UiText)
        label.text, label.alignment, label.uiRect.height = "Goal", TextAnchor.MiddleCenter, 30
        column.sceneObject:AddComponent(SizeFitter).verticalFit = SizeFitter.Fit.Preferred
        Layout.Rebuild(column.uiRect))");
    ExpectResults({{"column.uiRect.height, label.text, label.alignment", "145, Goal, MiddleCenter"}});
    ExpectErrors({{"label.uiRect:PlaceFromEdge(2, 0, 0)", "an axis is 0 or 1"}});
}

}  // namespace
}  // namespace Bindings
