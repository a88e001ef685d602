/*
 * Lets the user edit text by keys, pointer and clipboard. _edit holds the UTF-16 text being worked
 * on with its caret and selection, while _text is the UTF-8 copy that listeners receive. Key
 * strokes come in through WhileSelected, change _edit, and reach _text through Commit, which
 * redraws and raises onValueChanged if the text is different. Show lays the text out anew, and
 * ShowMarks draws the caret or selection each frame while the field has focus. BeginEdit and
 * EndEdit bracket the time in focus.
 */
#include "engine/ui/controls/InputField.h"

#include <utility>

#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/system/input/Clipboard.h"
#include "engine/system/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/controls/TextMarks.h"
#include "engine/ui/text/UiText.h"

namespace Engine {
namespace {

const Registration<InputField> InputFieldRegistration;

constexpr double BlinkSeconds = 1;

bool IsBetween(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(InputField::ContentType) {
    using enum InputField::ContentType;
    static constexpr EnumEntry Entries[] = {{"Standard", Standard}, {"Integer", Integer},
                                            {"Decimal", Decimal},   {"Alphanumeric", Alphanumeric},
                                            {"Password", Password}, {"Pin", Pin}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(InputField::KeyboardType) {
    using enum InputField::KeyboardType;
    static constexpr EnumEntry Entries[] = {{"Default", Default}, {"Numbers", Numbers}, {"Decimal", Decimal},
                                            {"Email", Email},     {"Url", Url},         {"Phone", Phone}};
    return Entries;
}

InputField::KeyboardType InputField::GetKeyboardType() const {
    if (_keyboardType != KeyboardType::Default) return _keyboardType;
    switch (_contentType) {
        case ContentType::Integer:
        case ContentType::Pin: return KeyboardType::Numbers;
        case ContentType::Decimal: return KeyboardType::Decimal;
        default: return KeyboardType::Default;
    }
}

// Cuts the text to the limit, but does not put it through Allows or the validator, which check
// what is typed or pasted.
void InputField::SetText(const std::string& text) {
    RequireAlive();
    Store(text);
    Commit();
}

void InputField::SetSelection(int anchor, int caret) {
    RequireAlive();
    // The first move drops the old selection and sets the anchor, the second extends from there to
    // the caret. Negative places become 0, as they would turn huge when converted to unsigned.
    _edit.MoveTo(std::max(anchor, 0));
    _edit.MoveTo(std::max(caret, 0), true);
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    if (Change(_characterLimit, limit)) SetText(_text);
}

void InputField::BeginEdit() {
    if (!IsUsable() || std::exchange(_hasFocus, true)) return;
    _textBeforeEdit = _text;
    _edit.SelectAll();
    Show();
    // Comes after the focus is set: selecting leads to OnSelect, which calls BeginEdit again, and
    // that call must return at once.
    Select();
}

void InputField::EndEdit() {
    if (!std::exchange(_hasFocus, false)) return;
    Show();
    if (Alive(_label)) ShowMarks();
    onEndEdit->Raise(_text);
}

bool InputField::Takes(EventKind kind) const {
    return IsOneOf(kind, {EventKind::WhileSelected, EventKind::Submit}) || (kind == EventKind::Drag && _hasFocus) ||
           Selectable::Takes(kind);
}

void InputField::OnPointerDown(PointerEvent& event) {
    // Read first, since the base class may select the field and so begin the edit. The press that
    // gives focus keeps the whole text selected; a later one places the caret.
    const bool hadFocus = _hasFocus;
    Selectable::OnPointerDown(event);
    if (!event.IsPrimary()) return;
    if (!hadFocus) return BeginEdit();
    if (event.clickCount > 1) return SetSelection(0, static_cast<int>(_edit.GetText().size()));
    PointAt(event.position, false);
}

void InputField::OnDrag(PointerEvent& event) {
    if (event.IsPrimary()) PointAt(event.position, true);
}

void InputField::OnSelect(EventData& event) {
    Selectable::OnSelect(event);
    BeginEdit();
}

void InputField::OnDeselect(EventData& event) {
    Selectable::OnDeselect(event);
    EndEdit();
}

void InputField::WhileSelected(EventData& event) {
    if (!IsInteractable()) EndEdit();
    event.isUsed |= _hasFocus;
    // Focus is tested for each stroke, because Enter or Escape can end the edit with strokes still
    // to come.
    for (const KeyStroke& stroke : Input::GetKeyStrokes())
        if (_hasFocus) Handle(stroke);
}

void InputField::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("text", _text).Add("characterLimit", _characterLimit).Add("contentType", _contentType);
    fields.Add("keyboardType", _keyboardType);
    fields.Add("multiLine", _isMultiLine).Add("readOnly", isReadOnly).Add("selectionColor", selectionColor);
    fields.Add("label", _label).Add("placeholder", _placeholder);
    fields.Add("onValueChanged", *onValueChanged).Add("onEndEdit", *onEndEdit);
}

void InputField::OnFieldsChanged() {
    Store(_text);
    _text = ToUtf8(_edit.GetText());
    Show();
    Selectable::OnFieldsChanged();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (IsCreated()) EndEdit();
    _hasFocus = false;
}

void InputField::OnLateFrame() {
    if (!Alive(_label)) return;
    if (_label->GetUiRect().GetRect() != _shownIn) Show();
    if (_hasFocus) ShowMarks();
}

void InputField::Release() {
    validator = nullptr;
    onValueChanged->RemoveAllListeners();
    onEndEdit->RemoveAllListeners();
    Selectable::Release();
}

bool InputField::Fits(size_t length) const {
    // A limit of 0 or less means none. Lengths count UTF-16 units, so a character outside the
    // basic plane, such as an emoji, takes two.
    return _characterLimit <= 0 || length <= static_cast<size_t>(_characterLimit);
}

bool InputField::Allows(char32_t character) const {
    using enum ContentType;
    if (_contentType == Standard || _contentType == Password) return true;
    const bool isDigit = IsBetween(character, '0', '9');
    if (_contentType == Pin) return isDigit;
    if (_contentType == Alphanumeric)
        return isDigit || IsBetween(character, 'a', 'z') || IsBetween(character, 'A', 'Z');

    const std::u16string& text = _edit.GetText();
    // Nothing may go before a minus sign. Type has already taken out the selection, so a selected
    // minus does not count.
    if (_edit.GetCaret() == 0 && text.starts_with(u'-')) return false;
    if (character == '.') return _contentType == Decimal && text.find(u'.') == std::u16string::npos;
    return isDigit || (character == '-' && _edit.GetCaret() == 0);
}

void InputField::Store(const std::string& text) {
    _edit.SetText(ToUtf16(text, IllFormed::Replace));
    // Steps back from one past the limit to a character's start, so a surrogate pair is not split:
    // with a limit of 5 the cut falls at 5, or at 4 if a pair straddles it.
    if (!Fits(_edit.GetText().size())) _edit.SetText(_edit.GetText().substr(0, _edit.Before(_characterLimit + 1u)));
}

void InputField::Handle(const KeyStroke& stroke) {
    if (stroke.hasControl) return HandleShortcut(stroke.key);
    switch (stroke.key) {
        case KeyCode::None: return Type(stroke.text);
        case KeyCode::Backspace: return EraseTo(_edit.Before(_edit.GetCaret()));
        case KeyCode::Delete: return EraseTo(_edit.After(_edit.GetCaret()));
        case KeyCode::Enter:
        case KeyCode::KeypadEnter: return _isMultiLine ? Type("\n") : EndEdit();
        // Restores the old text before the edit ends, so that onEndEdit reports it.
        case KeyCode::Escape: SetText(_textBeforeEdit); return EndEdit();
        default: return HandleMove(stroke.key, stroke.hasShift);
    }
}

void InputField::HandleShortcut(KeyCode key) {
    if (key == KeyCode::A) return SetSelection(0, static_cast<int>(_edit.GetText().size()));
    if (key == KeyCode::V) return Type(Clipboard::GetText());
    if ((key != KeyCode::C && key != KeyCode::X) || IsSecret() || !_edit.HasSelection()) return;
    Clipboard::SetText(ToUtf8(_edit.GetSelection()));
    if (key == KeyCode::X) EraseTo(_edit.GetCaret());
}

void InputField::HandleMove(KeyCode key, bool isSelecting) {
    const bool collapses = _edit.HasSelection() && !isSelecting;
    size_t place = _edit.GetCaret();
    switch (key) {
        // With 2 to 5 selected, Left goes to 2 and Right to 5 instead of a step past the caret.
        case KeyCode::Left: place = collapses ? _edit.GetSelectionBegin() : _edit.Before(place); break;
        case KeyCode::Right: place = collapses ? _edit.GetSelectionEnd() : _edit.After(place); break;
        case KeyCode::Up:
        case KeyCode::Down: place = _window.PlaceInNextLine(place, key == KeyCode::Up); break;
        case KeyCode::Home: place = 0; break;
        case KeyCode::End: place = _edit.GetText().size(); break;
        default: return;
    }
    _edit.MoveTo(place, isSelecting);
    Show();
}

void InputField::Type(const std::string& text) {
    if (isReadOnly) return;
    for (size_t index = 0; index < text.size();) {
        const char32_t character = NextCharacter(text, index);
        if (character < ' ' && !(character == '\n' && _isMultiLine)) continue;
        std::string typed;
        AppendUtf8(typed, character);

        // A character that is refused leaves the selection as it was.
        const TextEdit before = _edit;
        // Removes the selection first, so that the checks see the text and caret as they will be
        // at insertion.
        _edit.Replace({});
        // A validator may change the character or refuse it by returning nothing, and it replaces
        // Allows; the limit holds either way.
        if (validator) typed = validator(ToUtf8(_edit.GetText()), GetCaretPosition(), typed);
        const std::u16string units = ToUtf16(typed, IllFormed::Replace);
        if (!units.empty() && (validator || Allows(character)) && Fits(_edit.GetText().size() + units.size())) {
            _edit.Replace(units);
        } else {
            _edit = before;
        }
    }
    // Once for the whole text, so a paste raises one event at most.
    Commit();
}

void InputField::EraseTo(size_t place) {
    if (isReadOnly) return;
    if (!_edit.HasSelection()) _edit.MoveTo(place, true);
    _edit.Replace({});
    Commit();
}

void InputField::PointAt(Vector2 screenPoint, bool isSelecting) {
    if (!_hasFocus || !Alive(_label)) return;
    _edit.MoveTo(_window.PlaceAt(_label->GetUiRect().ToLocal(screenPoint)), isSelecting);
    Show();
}

void InputField::Commit() {
    // _text changes before Show, which reads it for the placeholder, and listeners run last, when
    // the field is up to date.
    const bool isChanged = Change(_text, ToUtf8(_edit.GetText()));
    Show();
    if (isChanged) onValueChanged->Raise(_text);
}

void InputField::Show() {
    if (!IsCreated()) return;
    // Starts a new blink, so the caret is lit right after a change.
    _blinkStart = Time::GetUnscaledTime();
    if (Alive(_placeholder)) _placeholder->SetEnabled(_text.empty());
    if (!Alive(_label)) return;

    std::u16string shown = _edit.GetText();
    // One star for each UTF-16 unit keeps the places in the shown text equal to those in _edit.
    if (IsSecret()) std::ranges::fill(shown, u'*');
    if (!_isMultiLine) std::ranges::replace(shown, u'\n', u' ');
    _shownIn = _label->GetUiRect().GetRect();
    _window.Show(*_label, shown, _hasFocus ? _edit.GetCaret() : 0, _isMultiLine);
}

void InputField::ShowMarks() {
    // Lit at 0.3 seconds, dark at 0.7, lit again at 1.2.
    const bool isLit = std::fmod(Time::GetUnscaledTime() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    std::vector<Rect> rects;
    if (_hasFocus && (isLit || _edit.HasSelection()))
        rects = _window.Cover(_edit.GetSelectionBegin(), _edit.GetSelectionEnd());
    // An empty selection is the caret, drawn at least one unit and one pixel wide: at half a pixel
    // per unit it is 2 units.
    if (!_edit.HasSelection())
        for (Rect& caret : rects) caret.width = std::max(1.0f, 1 / _label->GetPixelsPerUnit());

    TextMarks& marks = TextMarks::Of(*_label);
    marks.SetColor(_edit.HasSelection() ? selectionColor : _label->GetColor());
    marks.SetRects(rects);
}

}  // namespace Engine
