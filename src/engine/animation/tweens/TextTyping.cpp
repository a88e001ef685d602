/*
 * Works out how a text looks part way through being typed over another. The constructor and
 * SetBefore walk the two texts and note the byte at which each character starts, so that At can
 * cut either one without splitting a character or a tag. At then joins the typed part of the end
 * text to a filler for the rest: random characters when the scramble set has any, else what the
 * old text has in those places.
 */
#include "engine/animation/tweens/TextTyping.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view SmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Digits = "0123456789";

/// Shares such as 0.29 of 100 fall just short of a whole number.
constexpr double Rounding = 1e-9;

std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> characters;
    for (size_t index = 0; index < text.size();) characters.push_back(NextCharacter(text, index));
    return characters;
}

std::vector<char32_t> ScrambleSet(ScrambleMode mode, std::string_view chars) {
    using enum ScrambleMode;
    // Tested first, so that None ignores `chars`. The empty set is what tells At to fill in with
    // the old text.
    if (mode == None) return {};
    if (!chars.empty()) return Characters(chars);
    if (mode == Uppercase) return Characters(Capitals);
    if (mode == Lowercase) return Characters(SmallLetters);
    if (mode == Numerals) return Characters(Digits);
    return Characters(std::string(Capitals).append(SmallLetters).append(Digits));
}

}  // namespace

std::span<const EnumEntry> EnumEntries(ScrambleMode) {
    using enum ScrambleMode;
    static constexpr EnumEntry Entries[] = {{"None", None},           {"All", All},           {"Uppercase", Uppercase},
                                            {"Lowercase", Lowercase}, {"Numerals", Numerals}, {"Custom", Custom}};
    return Entries;
}

TextTyping::TextTyping(std::string_view end, bool hasMarkup, ScrambleMode mode, std::string_view scrambleChars)
    : _end(end), _scramble(ScrambleSet(mode, scrambleChars)), _hasMarkup(hasMarkup) {
    // Done in the body because FindCharacters reads `_hasMarkup`, which is declared, and so
    // initialised, after `_endStarts`.
    _endStarts = FindCharacters(_end);
}

void TextTyping::SetBefore(std::string_view before) {
    _before.clear();
    _beforeStarts = FindCharacters(before, &_before);
}

std::string TextTyping::At(double typed) const {
    const size_t count = _endStarts.size();
    // A share that is negative or not a number becomes 0 before the cast to an unsigned type. An
    // overshoot such as 1.1 of 10 characters gives 11, cut to 10.
    const size_t done = typed > 0 ? std::min(count, static_cast<size_t>(typed * count + Rounding)) : 0;
    // Cutting where the next character starts takes in the tags just before it. Once all is typed
    // the whole string is taken, with any tags at its end.
    std::string text = _end.substr(0, done < count ? _endStarts[done] : _end.size());
    if (_scramble.empty()) {
        // Old characters beyond the length of the new text are never shown: with "Hi" over
        // "Hello", one typed character gives "He" and two give "Hi".
        const size_t shown = std::min(count, _beforeStarts.size());
        const size_t shownEnd = shown < _beforeStarts.size() ? _beforeStarts[shown] : _before.size();
        if (done < shown) text += std::string_view(_before).substr(_beforeStarts[done], shownEnd - _beforeStarts[done]);
        return text;
    }
    const int setSize = static_cast<int>(_scramble.size());
    for (size_t i = done; i < count; ++i) AppendUtf8(text, _scramble[Random::Integer(0, setSize)]);
    return text;
}

std::vector<size_t> TextTyping::FindCharacters(std::string_view text, std::string* plain) const {
    std::vector<size_t> starts;
    for (size_t index = 0; index < text.size();) {
        // 0 can stand for "no tag" because a real tag ends at least two bytes past `index`.
        if (const size_t tagEnd = FindTagEnd(text, index)) {
            index = tagEnd;
            continue;
        }
        const size_t start = index;
        NextCharacter(text, index);
        if (!plain) {
            starts.push_back(start);
            continue;
        }
        // These offsets must point into `plain`, not `text`, since At cuts the text without tags.
        starts.push_back(plain->size());
        plain->append(text.substr(start, index - start));
    }
    return starts;
}

size_t TextTyping::FindTagEnd(std::string_view text, size_t index) const {
    if (!_hasMarkup || text[index] != '<') return 0;
    // Another "<" before the ">" makes the first one an ordinary character, which takes its turn
    // in the typing.
    const size_t next = text.find_first_of("<>", index + 1);
    return next != std::string_view::npos && text[next] == '>' ? next + 1 : 0;
}

}  // namespace Engine
