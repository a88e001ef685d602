#pragma once

#include <string>

#include "engine/system/input/KeyCode.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TextEdit.h"
#include "engine/ui/controls/TextWindow.h"
#include "engine/ui/events/EngineEvent.h"

namespace Engine {

struct KeyStroke;

/// A control for typing text. Being selected gives it the focus; Enter, Escape (which takes the edit back) and losing
/// the selection end the edit. Places and the limit count 16-bit units.
class InputField final : public Selectable {
public:
    /// What may be typed. The last two show as stars, and cannot be copied.
    enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Password, Pin };

    /// The keys that a touch screen's keyboard shows while it is edited. A desktop types on its own keyboard.
    enum class KeyboardType { Default, Numbers, Decimal, Email, Url, Phone };

    /// Given the text, the place and the typed character; answers what to put there, which is nothing to refuse it.
    using Validator = Delegate<std::string(const std::string&, int, const std::string&)>;

    const std::string& GetText() const { return _text; }

    /// Cut to the limit and announced, but not validated.
    void SetText(const std::string& text);

    /// Setting it drops the selection.
    int GetCaretPosition() const { return static_cast<int>(_edit.GetCaret()); }
    void SetCaretPosition(int place) { SetSelection(place, place); }
    int GetSelectionAnchor() const { return static_cast<int>(_edit.GetAnchor()); }
    void SetSelection(int anchor, int caret);

    /// 0 or less is none.
    int GetCharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { Set(_contentType, type); }

    /// The one set, or else the one that suits the content type.
    KeyboardType GetKeyboardType() const;
    void SetKeyboardType(KeyboardType type) { Set(_keyboardType, type); }

    /// The text wraps, and Enter starts a line.
    bool IsMultiLine() const { return _isMultiLine; }
    void SetMultiLine(bool isMultiLine) { Set(_isMultiLine, isMultiLine); }

    /// The field decides its text and its wrapping, and switches its rich text off.
    const Ref<UiText>& GetLabel() const { return _label; }
    void SetLabel(const Ref<UiText>& label) { Set(_label, label); }

    /// Enabled while the text is empty.
    const Ref<Graphic>& GetPlaceholder() const { return _placeholder; }
    void SetPlaceholder(const Ref<Graphic>& placeholder) { Set(_placeholder, placeholder); }

    bool HasFocus() const { return _hasFocus; }

    /// Selects the field and all its text.
    void BeginEdit();
    void EndEdit();

    bool Takes(EventKind kind) const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void WhileSelected(EventData& event) override;
    void OnSubmit(EventData&) override { BeginEdit(); }
    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    bool isReadOnly = false;
    Color selectionColor{0.3f, 0.55f, 1, 0.4f};

    /// Takes the place of the content type's rule.
    Validator validator;

    const Ref<EngineEvent<std::string>> onValueChanged = Make<EngineEvent<std::string>>();
    const Ref<EngineEvent<std::string>> onEndEdit = Make<EngineEvent<std::string>>();

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (Change(field, value)) Show();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Release() override;

    bool IsSecret() const { return _contentType == ContentType::Password || _contentType == ContentType::Pin; }
    bool Fits(std::size_t length) const;
    bool Allows(char32_t character) const;
    void Store(const std::string& text);

    void Handle(const KeyStroke& stroke);
    void HandleShortcut(KeyCode key);
    void HandleMove(KeyCode key, bool isSelecting);
    void Type(const std::string& text);
    void EraseTo(std::size_t place);
    void PointAt(Vector2 screenPoint, bool isSelecting);

    /// Shows what was edited, and announces it if the text is another.
    void Commit();
    void Show();
    void ShowMarks();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    KeyboardType _keyboardType = KeyboardType::Default;
    bool _isMultiLine = false;
    Ref<UiText> _label;
    Ref<Graphic> _placeholder;

    TextEdit _edit;
    TextWindow _window;
    Rect _shownIn;
    bool _hasFocus = false;
    std::string _textBeforeEdit;
    double _blinkStart = 0;
};

std::span<const EnumEntry> EnumEntries(InputField::ContentType);
std::span<const EnumEntry> EnumEntries(InputField::KeyboardType);

}  // namespace Engine
