#include "engine/text/RightToLeft.h"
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
    const Engine::Vector2 middle{400, 300};
};

TEST_F(UiSurface, AButtonCallsItsListenersUntilTheyAreRemoved) {
    lua->Run("button = Add(root, UiImage, Button); button.onClick:AddListener(Hear)");
    Testing::Frames::Step();
    Hands::Tap(middle);
    ExpectResults({{"button.onClick:RemoveListener(Hear); return heard, button.onClick.listenerCount", "nil;, 0"}});
    lua->Run("button.onClick:AddListener(Hear); button.isInteractable = false");
    Hands::Tap(middle);
    ExpectResults({{"button.onClick:RemoveAllListeners(); return heard, button.onClick.listenerCount", "nil;, 0"}});
}

TEST_F(UiSurface, ATriggerAndInputTellOfATouch) {
    lua->Run("Add(root, UiImage, EventTrigger):Add(EventKind.PointerDown, function(event) Hear(event.position.x) end)");
    Testing::Frames::Step();
    Hands::Touch(middle);
    ExpectResults({
        {"heard, Input.touchCount, Input.mousePosition.y, Screen.width", "400;, 1, 300, 800"},
        {"Input.WasPressed(MouseButton.Primary), Input.IsHeld(KeyCode.A)", "true, false"},
        {"Input.IsHeld(KeyCode.IntToEnum(-9)), Input.IsHeld(MouseButton.IntToEnum(9999))", "false, false"},
    });
}

TEST_F(UiSurface, AScriptValidatesTypingByCharacterCode) {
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
    const Testing::BuiltInContent content{Testing::Content{{"Lang/ar.json", R"({"TextAlignment": "LowerRight"})"}}};
    Halvane::LanguageManager::Instance()->Initialize("Lang", {}, "ar");
    lua->Run("label, field, sign = Add(root, UiText), Add(root, InputField), Add(root, TextMesh)");
    lua->Run("label.text, field.text, sign.text = 'سلام', 'سلام', 'سلام'");
    const std::string shaped = Engine::ShapeRightToLeft("سلام");
    ExpectResults({{"label.text", shaped}, {"field.text", "سلام"}, {"sign.text", shaped}});
}

TEST_F(UiSurface, ATextMeshKeepsItsSettingsAndDrawsThroughTheObjectsRenderer) {
    ExpectResults({
        {"sign = Add(root, TextMesh); return sign.fontSize, sign.anchor == TextAnchor.MiddleCenter, sign.characterSize",
         "32, true, 1"},
        {"sign.fontSize, sign.fontStyle, sign.offsetZ = 0, FontStyle.Bold, 2; return sign.fontSize, sign.offsetZ",
         "1, 2"},
        {"sign.text = 'ab'; return sign.sceneObject:GetComponent(Renderer) ~= nil, sign == sign", "true, true"},
    });
}

TEST_F(UiSurface, ControlsAnnounceTheirValues) {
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
    ExpectErrors({
        {"Engine.UI.Slider.ValueChangedEvent.New(1)", "invalid arguments to ctor method"},
        {"Engine.UI.Slider.ValueChangedEvent.New():GetStoredTarget(0)", "no stored listener 0 of 0"},
        {"AbstractEventData.New()", "New"},
        {"player.time = 0 / 0", "the time of a player is a number"},
        {"trigger:OnNavigate(PointerEvent.New())", "NavigationEvent"},
    });
}

TEST_F(UiSurface, LaysOutWhatAScriptBuilds) {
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
