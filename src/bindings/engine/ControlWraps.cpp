/*
 * Exposes the clickable controls to scripts as a class chain in which buttons, toggles and
 * dropdowns all derive from Selectable and so take its state, transition and navigation members
 * from one registration. The small value types that Selectable uses are registered beside it with
 * empty constructors, so a script can build one, fill its fields and assign it to the matching
 * member. Events are handed out as properties without a setter: scripts add listeners to the event
 * a control owns and do not put another in its place.
 */
#include "bindings/Unit.h"
#include "bindings/system/Collections.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/text/UiText.h"

namespace Bindings {

BRASCA_UNIT(Engine_UI_SelectableWrap) {
    // The method and the property of nearly the same name ask different questions of the engine.
    // IsInteractable() calls the member of that name, while the isInteractable property reads
    // IsInteractableSelf, the counterpart of its setter. Code that wants back the value it
    // assigned should read the property.
    lua.Class<Selectable, UiBehaviour>("Selectable")
        .Method("Select", &Selectable::Select)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("FindNeighbour", &Selectable::FindNeighbour, Names("direction"))
        .Method("Takes", &Selectable::Takes, Names("kind"))
        .Method("Receive", &Selectable::Receive, Names("kind", "event"))
        .Property("isInteractable", &Selectable::IsInteractableSelf, &Selectable::SetInteractable)
        .Property("isUsable", &Selectable::IsUsable)
        .Property("targetGraphic", &Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property("tints", &Selectable::GetTints, &Selectable::SetTints)
        .Property("sprites", &Selectable::GetSprites, &Selectable::SetSprites)
        .Field("navigation", &Selectable::navigation);
    lua.Enumeration<Selectable::Transition>("Selectable.Transition");

    using Tints = Selectable::Tints;
    lua.Class<Tints>("Selectable.Tints")
        .Constructor(New<>())
        .Field("normal", &Tints::normal)
        .Field("highlighted", &Tints::highlighted)
        .Field("pressed", &Tints::pressed)
        .Field("disabled", &Tints::disabled)
        .Field("fadeDuration", &Tints::fadeDuration);

    using Sprites = Selectable::Sprites;
    lua.Class<Sprites>("Selectable.Sprites")
        .Constructor(New<>())
        .Field("highlighted", &Sprites::highlighted)
        .Field("pressed", &Sprites::pressed)
        .Field("disabled", &Sprites::disabled);

    using Navigation = Selectable::Navigation;
    // Selectable holds this one as a plain field, unlike tints and sprites, which go through a
    // getter and a setter. Assigning navigation therefore runs no code of the control.
    lua.Class<Navigation>("Selectable.Navigation")
        .Constructor(New<>())
        .Field("mode", &Navigation::mode)
        .Field("left", &Navigation::left)
        .Field("right", &Navigation::right)
        .Field("up", &Navigation::up)
        .Field("down", &Navigation::down);
    lua.Enumeration<Navigation::Mode>("Selectable.Navigation.Mode");
}

BRASCA_UNIT(Engine_UI_ButtonWrap) {
    lua.Class<Button, Selectable>("Button").Property("onClick", &Button::onClick);
}

BRASCA_UNIT(Engine_UI_ToggleWrap) {
    lua.Class<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .Property("group", &Toggle::GetGroup, &Toggle::SetGroup)
        .Property("mark", &Toggle::GetMark, &Toggle::SetMark)
        .Field("markFadeDuration", &Toggle::markFadeDuration)
        .Property("onValueChanged", &Toggle::onValueChanged);
    // The list type is registered without a script name, as it only has to be usable when a member
    // hands such a list over; AddListAccess supplies its members.
    AddListAccess(lua.UnnamedClass<List<Ref<Toggle>>>());
}

BRASCA_UNIT(Engine_UI_ToggleGroupWrap) {
    lua.Class<ToggleGroup, UiBehaviour>("ToggleGroup")
        .Method("GetTogglesOn", &ToggleGroup::GetTogglesOn)
        .Method("IsAnyOn", &ToggleGroup::IsAnyOn)
        .Method("SwitchAllOff", &ToggleGroup::SwitchAllOff)
        .Field("allowsAllOff", &ToggleGroup::allowsAllOff);
}

BRASCA_UNIT(Engine_UI_DropdownWrap) {
    // Options can be replaced as a whole through the property or added to one at a time with
    // AddOption. There is no setter for isOpen, so a script changes that state by calling Open or
    // Close.
    lua.Class<Dropdown, Selectable>("Dropdown")
        .Method("AddOption", &Dropdown::AddOption, Names("option"))
        .Method("Open", &Dropdown::Open)
        .Method("Close", &Dropdown::Close)
        .Property("options", &Dropdown::GetOptions, &Dropdown::SetOptions)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue)
        .Property("caption", &Dropdown::GetCaption, &Dropdown::SetCaption)
        .Property("isOpen", &Dropdown::IsOpen)
        .Field("listTemplate", &Dropdown::listTemplate)
        .Property("onValueChanged", &Dropdown::onValueChanged);
}

BRASCA_UNIT(Engine_UI_Dropdown_ValueChangedEventWrap) {
    // Only the constructor is added here. Adding, removing and raising come from the base,
    // EngineEvent<int>, which must be registered for them to be found.
    lua.Class<Dropdown::ValueChangedEvent, EngineEvent<int>>("ValueChangedEvent").Constructor(New<>());
}

}  // namespace Bindings
