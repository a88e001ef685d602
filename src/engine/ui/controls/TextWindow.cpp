/*
 * Picks the stretch of a text that a label has room for, and converts between its places, points
 * and rectangles. Show has to come first: it lays out the whole text, chooses _begin and _end, and
 * gives that part to the label. PlaceAt and Cover then use the shown part and shift by _begin,
 * while PlaceInNextLine uses the whole, and so reaches lines out of view.
 */
#include "engine/ui/controls/TextWindow.h"

#include <algorithm>

#include "engine/text/Unicode.h"
#include "engine/ui/text/UiText.h"

namespace Engine {

size_t TextWindow::Geometry::LineOf(size_t place) const {
    return std::ranges::upper_bound(lines, place, {}, &TextLayout::Line::begin) - lines.begin() - 1;
}

size_t TextWindow::Geometry::PlaceIn(size_t line, float x) const {
    // The end of a line that has a successor is already the next line's first place, so the search
    // stops one unit earlier.
    const size_t last = lines[line].end - (line + 1 < lines.size() ? 1 : 0);
    size_t place = lines[line].begin;
    while (place < last && x > (spans[place].left + spans[place].right) / 2) ++place;
    return place;
}

void TextWindow::Show(UiText& label, const std::u16string& text, size_t place, bool isMultiLine) {
    label.Set(&TextSettings::richText, false);
    label.Set(&TextSettings::truncates, false);
    label.Set(&TextSettings::wraps, isMultiLine);
    _bounds = label.GetUiRect().GetRect();
    _whole = Measure(label, text);
    // The last call's _begin is the starting point, which keeps the view still while the caret
    // moves inside it.
    _begin = std::min(_begin, place);
    _end = text.size();
    if (!_whole.lines.empty()) isMultiLine ? FitHeight(place) : FitWidth(place);

    const std::u16string shown = text.substr(_begin, _end - _begin);
    _shown = shown.size() == text.size() ? _whole : Measure(label, shown);
    label.SetText(ToUtf8(shown, IllFormed::Replace));
}

size_t TextWindow::PlaceAt(Vector2 point) const {
    if (_shown.lines.empty()) return _end;
    size_t line = 0;
    while (line + 1 < _shown.lines.size() && point.y < _shown.lines[line].bottom) ++line;
    const size_t place = _begin + _shown.PlaceIn(line, point.x);
    if (_bounds.Contains(point)) return place;
    // If 4 to 10 is shown, a point outside that is nearest to 10 gives 11, and one nearest to 4
    // gives 3. The result can be one past the text, which TextEdit::MoveTo brings back.
    return place == _end ? place + 1 : place == _begin && place > 0 ? place - 1 : place;
}

size_t TextWindow::PlaceInNextLine(size_t place, bool isUpward) const {
    if (place >= _whole.spans.size()) return place;
    const size_t line = _whole.LineOf(place);
    if (isUpward ? line == 0 : line + 1 == _whole.lines.size()) return isUpward ? 0 : _whole.lines.back().end;
    // The column is taken from the given place each time, so passing through a short line loses
    // the earlier one.
    return _whole.PlaceIn(isUpward ? line - 1 : line + 1, _whole.spans[place].left);
}

std::vector<Rect> TextWindow::Cover(size_t begin, size_t end) const {
    if (_shown.lines.empty()) return {};
    const size_t from = std::clamp(begin, _begin, _end) - _begin, to = std::clamp(end, _begin, _end) - _begin;
    std::vector<Rect> rects;
    for (size_t index = _shown.LineOf(from); index <= _shown.LineOf(to); ++index) {
        const TextLayout::Line& line = _shown.lines[index];
        const size_t first = std::max(from, line.begin), last = std::min(to, line.end);
        const float left = _shown.spans[first].left, right = last > first ? _shown.spans[last - 1].right : left;
        rects.push_back(Rect::Between({left, line.bottom}, {right, line.top}));
    }
    return rects;
}

TextWindow::Geometry TextWindow::Measure(const UiText& label, std::u16string_view text) {
    const TextLayout layout(text, label.GetSettings(), label.GetUiRect().GetRect(), label.GetPixelsPerUnit());
    return {layout.GetLines(), layout.GetSpans()};
}

// Widens to the left, then moves _begin right until the place fits, then cuts the end. With units
// 10 wide, bounds of 30, ten units and _begin at 0, place 5 gives 2 to 5.
void TextWindow::FitWidth(size_t place) {
    const auto fits = [this](size_t from, size_t to) {
        return _whole.spans[to].left - _whole.spans[from].left <= _bounds.width;
    };
    const auto hasWidth = [this](size_t at) { return _whole.spans[at].right > _whole.spans[at].left; };
    while (_begin > 0 && fits(_begin - 1, _end)) --_begin;

    // The second half of a character has no width, and must not come first.
    while (_begin < place && (!fits(_begin, place) || (_begin > 0 && !hasWidth(_begin)))) ++_begin;
    while (_end > place && !fits(_begin, _end)) --_end;
}

// The same three steps as in FitWidth, but by whole lines. The line of the place stays in even if
// it alone is too high.
void TextWindow::FitHeight(size_t place) {
    const auto& lines = _whole.lines;
    const auto fits = [&](size_t from, size_t to) { return lines[from].top - lines[to].bottom <= _bounds.height; };
    const size_t wanted = _whole.LineOf(place);
    size_t first = _whole.LineOf(_begin), last = lines.size() - 1;
    while (first > 0 && fits(first - 1, last)) --first;
    while (first < wanted && !fits(first, wanted)) ++first;
    while (last > wanted && !fits(first, last)) --last;
    _begin = lines[first].begin;
    _end = lines[last].end;
}

}  // namespace Engine
