#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/TextLayout.h"

namespace Engine {

class UiText;

/// The part of a long text that an input field's label shows, and where its places are on the label. Places count the
/// 16-bit units of the whole text.
class TextWindow {
public:
    /// Gives the label as much of the text as fits, moving no further than it takes to show `place`.
    void Show(UiText& label, const std::u16string& text, std::size_t place, bool isMultiLine);

    /// The place nearest to a point of the label. Beyond the label it is one beyond what is shown, so a drag scrolls.
    std::size_t PlaceAt(Vector2 point) const;

    /// The place straight above or below, or an end of the text.
    std::size_t PlaceInNextLine(std::size_t place, bool isUpward) const;

    /// What is shown of the range, one rectangle to a line; an empty range gives one without width.
    std::vector<Rect> Cover(std::size_t begin, std::size_t end) const;

private:
    /// The same text laid out whole, or the shown part of it.
    struct Geometry {
        std::size_t LineOf(std::size_t place) const;
        std::size_t PlaceIn(std::size_t line, float x) const;

        std::vector<TextLayout::Line> lines;
        std::vector<TextLayout::Span> spans;
    };

    static Geometry Measure(const UiText& label, std::u16string_view text);

    void FitWidth(std::size_t place);
    void FitHeight(std::size_t place);

    Geometry _whole, _shown;
    Rect _bounds;
    std::size_t _begin = 0;
    std::size_t _end = 0;
};

}  // namespace Engine
