/*
 * Turns marked-up text into one style for each 16-bit unit. ReadRichText walks the text from left
 * to right, and the length of the result is also its place in the text, so the two cannot drift
 * apart. Each bracketed piece goes to a Reader, which keeps the open tags as depths and stacks;
 * what it refuses is emitted as ordinary characters. Units after a tag take their style from the
 * state that the tag left.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <optional>

#include "engine/text/Parse.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr float LargestSize = 10'000;

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

/// A number, or with "%" that share of `whole`.
std::optional<float> ReadSize(std::string_view value, float whole) {
    // The flag counts as one in the length below, so a "%" is cut off. With `whole` 20, "50%"
    // gives 10 and "50" gives 50.
    const bool isShare = value.ends_with('%');
    const auto number = TryParse<float>(value.substr(0, value.size() - isShare));
    // Written as a negation so that NaN is refused along with negative numbers.
    if (!number || !(*number >= 0)) return std::nullopt;
    return std::min(isShare ? *number * whole / 100 : *number, LargestSize);
}

class Reader {
public:
    explicit Reader(const StyledUnit& plain) : _plain(plain) {}

    // Bold is bit 0 and italic bit 1, added to the plain style, so a tag can add to that style but
    // not remove from it. Only the innermost size and colour count.
    StyledUnit GetStyle() const {
        const auto style = static_cast<int>(_plain.style) | (_boldDepth > 0) | (_italicDepth > 0) << 1;
        return {StyledUnit::Role::Character, static_cast<FontStyle>(style),
                _sizes.empty() ? _plain.size : _sizes.back(), _colors.empty() ? _plain.color : _colors.back()};
    }

    /// Takes what stands between "<" and ">". Gives the style of the tag's first unit, or none when it is no tag.
    std::optional<StyledUnit> Take(std::string_view tag) {
        // Read before the tag takes effect, so the tag's own units carry the style that was in
        // force ahead of it.
        StyledUnit unit = GetStyle();
        if (tag.starts_with("quad ") || tag.starts_with("quad\t")) {
            unit.role = StyledUnit::Role::Gap;
            unit.size = ReadGapSize(tag).value_or(unit.size);
            return unit;
        }
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return std::nullopt;
        unit.role = StyledUnit::Role::Markup;
        return unit;
    }

private:
    std::optional<float> ReadGapSize(std::string_view tag) const {
        constexpr std::string_view Key = " size=";
        const std::string spaced = Replace(tag, "\t", " ");
        // The leading space keeps a longer key that merely ends in "size=" from matching; tabs
        // were made spaces for this.
        const size_t key = spaced.find(Key);
        if (key == std::string::npos) return std::nullopt;
        const std::string_view rest = std::string_view(spaced).substr(key + Key.size());
        return ReadSize(Unquoted(rest.substr(0, rest.find_first_of(" /"))), _plain.size);
    }

    bool Open(std::string_view tag) {
        if (tag == "b") return ++_boldDepth;
        if (tag == "i") return ++_italicDepth;
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        // A share is of the plain size, not of the enclosing tag's: with plain 20, "50%" inside a
        // size of 40 is 10.
        if (const auto size = tag.starts_with("size=") ? ReadSize(value, _plain.size) : std::nullopt) {
            _sizes.push_back(*size);
            return true;
        }
        const auto color = tag.starts_with("color=") ? Color::Parse(value) : std::nullopt;
        if (color) _colors.push_back(color->WithAlpha(color->a * _plain.color.a));
        return color.has_value();
    }

    // Each kind has a depth or stack of its own, so tags may close in another order than they
    // opened. A refusal changes nothing.
    bool Close(std::string_view name) {
        if (name == "b") return _boldDepth > 0 && _boldDepth--;
        if (name == "i") return _italicDepth > 0 && _italicDepth--;
        return name == "size" ? Pop(_sizes) : name == "color" && Pop(_colors);
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    StyledUnit _plain;
    int _boldDepth = 0;
    int _italicDepth = 0;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<StyledUnit> ReadRichText(std::u16string_view text, const StyledUnit& plain) {
    std::vector<StyledUnit> units;
    units.reserve(text.size());
    Reader reader(plain);
    while (units.size() < text.size()) {
        const size_t start = units.size();
        // The search stops at another "<" too, so in "1 < 2 <b>" the first sign stays text and the
        // tag is still found.
        const size_t end = text[start] == '<' ? text.find_first_of(u"<>", start + 1) : std::u16string_view::npos;
        const bool isBracketed = end != std::u16string_view::npos && text[end] == '>';
        auto tag = isBracketed ? reader.Take(ToUtf8(text.substr(start + 1, end - start - 1), IllFormed::Replace))
                               : std::nullopt;
        units.push_back(tag.value_or(reader.GetStyle()));
        if (!tag) continue;
        tag->role = StyledUnit::Role::Markup;
        // Resizing to just past ">" fills the rest of the tag, and the loop goes on behind it.
        units.resize(end + 1, *tag);
    }
    return units;
}

}  // namespace Engine
