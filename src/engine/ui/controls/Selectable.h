#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/IEventReceiver.h"

namespace Engine {

class Graphic;
class Sprite;

/// The base of the controls: it can be locked, pressed and selected, shows that on a graphic, and passes the selection
/// on to its neighbours by the arrow keys.
class Selectable : public UiBehaviour, public virtual IEventReceiver {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, Tint, SpriteSwap };

    struct Tints {
        void ListFields(FieldList& fields);

        Color normal = Color::White;
        Color highlighted{0.95f, 0.95f, 0.95f};
        Color pressed{0.75f, 0.75f, 0.75f};
        Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
        float fadeDuration = 0.1f;
    };

    /// A state without one shows the image's own.
    struct Sprites {
        void ListFields(FieldList& fields);

        Ref<Sprite> highlighted, pressed, disabled;
    };

    struct Navigation {
        /// With `None` it is neither reached by the keys nor selected by a press. Only `Explicit` uses the four links.
        enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

        void ListFields(FieldList& fields);

        Mode mode = Mode::Automatic;
        Ref<Selectable> left, right, up, down;
    };

    /// Its own flag.
    bool IsInteractableSelf() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { Note(_isInteractable, isInteractable); }

    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

    /// What shows the state; the object's own graphic unless it is given another.
    const Ref<Graphic>& GetTargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& graphic) { SetLook(_targetGraphic, graphic); }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { SetLook(_transition, transition); }
    const Tints& GetTints() const { return _tints; }
    void SetTints(const Tints& tints) { SetLook(_tints, tints); }
    const Sprites& GetSprites() const { return _sprites; }
    void SetSprites(const Sprites& sprites) { SetLook(_sprites, sprites); }

    State GetState() const;
    void Select();

    /// The usable control that an arrow key in that direction leads to, or null.
    Ref<Selectable> FindNeighbour(Vector2 direction) const;

    bool Takes(EventKind kind) const override;
    void OnPointerEnter(PointerEvent&) override { Note(_isPointerInside, true); }
    void OnPointerExit(PointerEvent&) override { Note(_isPointerInside, false); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(EventData&) override { ShowState(GetState()); }
    void OnDeselect(EventData&) override { ShowState(GetState()); }
    void OnNavigate(NavigationEvent& event) override;

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    Navigation navigation;

protected:
    /// Until the next change of state.
    void ShowState(State state, bool isInstant = false);

    /// Looks pressed for the length of a fade, in real time, as after a submit. Nothing unless it is usable.
    void FlashPressed();

    bool IsSelected() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGroupChanged() override { ShowState(GetState()); }
    void OnParentChanged() override { ShowState(GetState()); }

private:
    template <class T>
    void SetLook(T& field, const T& value) {
        RequireAlive();
        ClearLook();
        field = value;
        ShowState(GetState(), true);
    }

    void Note(bool& flag, bool value);
    void ClearLook();
    Routine EndFlash();
    Ref<Selectable> FindNearest(Vector2 direction) const;

    bool _isInteractable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::Tint;
    Tints _tints;
    Sprites _sprites;

    bool _isPointerInside = false;
    bool _isPointerDown = false;
};

std::span<const EnumEntry> EnumEntries(Selectable::Transition);
std::span<const EnumEntry> EnumEntries(Selectable::Navigation::Mode);

}  // namespace Engine
