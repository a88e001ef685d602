/*
 * Keeps a caret and an anchor at the ends of the selection while the text changes. Places from
 * callers go through Snap, which uses After to find where characters end.
 */
#include "engine/ui/controls/TextEdit.h"

#include "engine/text/Unicode.h"

namespace Engine {

void TextEdit::SetText(std::u16string text) {
    _text = std::move(text);
    _caret = Snap(_caret);
    _anchor = Snap(_anchor);
}

void TextEdit::MoveTo(size_t place, bool isSelecting) {
    _caret = Snap(place);
    if (!isSelecting) _anchor = _caret;
}

std::u16string TextEdit::GetSelection() const {
    return _text.substr(GetSelectionBegin(), GetSelectionEnd() - GetSelectionBegin());
}

void TextEdit::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void TextEdit::Replace(std::u16string_view text) {
    const size_t begin = GetSelectionBegin();
    _text.replace(begin, GetSelectionEnd() - begin, text);
    MoveTo(begin + text.size());
}

size_t TextEdit::After(size_t place) const {
    if (place < _text.size()) NextCharacter(_text, place);
    return place;
}

// A place beyond the text becomes its end. With a two-unit character at 3 and 4, After(3) gives 5,
// so place 4 moves back to 3.
size_t TextEdit::Snap(size_t place) const {
    if (place >= _text.size()) return _text.size();
    return place > 0 && After(place - 1) > place ? place - 1 : place;
}

}  // namespace Engine
