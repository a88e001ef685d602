#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A text with a caret and a selection. Places count 16-bit units, and never lie inside a character.
class TextEdit {
public:
    const std::u16string& GetText() const { return _text; }

    /// The caret and the anchor stay where they can.
    void SetText(std::u16string text);

    std::size_t GetCaret() const { return _caret; }

    /// The selection's other end; the caret when there is none.
    std::size_t GetAnchor() const { return _anchor; }
    void MoveTo(std::size_t place, bool isSelecting = false);

    bool HasSelection() const { return _caret != _anchor; }
    std::size_t GetSelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t GetSelectionEnd() const { return std::max(_caret, _anchor); }
    std::u16string GetSelection() const;
    void SelectAll();

    /// Replaces the selection, and puts the caret after the new text.
    void Replace(std::u16string_view text);

    /// One character away, within the text.
    std::size_t Before(std::size_t place) const { return place == 0 ? 0 : Snap(place - 1); }
    std::size_t After(std::size_t place) const;

private:
    std::size_t Snap(std::size_t place) const;

    std::u16string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

}  // namespace Engine
