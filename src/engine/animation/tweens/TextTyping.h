#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enumeration.h"

namespace Engine {

/// What stands in the place of a character that is still to be typed: the character that the text typed over has in
/// that place, or one drawn at random from a set.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };
std::span<const EnumEntry> EnumEntries(ScrambleMode);

/// A text that is typed in over another, one character at a time.
class TextTyping {
public:
    /// With `hasMarkup`, a tag ("<" up to the next ">") takes no time: it comes in whole once the characters before
    /// it are typed, and so styles what stands in the place of those after it. Scrambled characters come from
    /// `scrambleChars` when it has any, else from the mode's set; `Custom` without any is `All`.
    TextTyping(std::string_view end, bool hasMarkup, ScrambleMode mode, std::string_view scrambleChars);

    /// The text that it types over. Its tags are left out, since cut apart they could swallow the typed text.
    void SetBefore(std::string_view before);

    /// Once the share `typed` of the characters is typed.
    std::string At(double typed) const;

private:
    /// Where each character starts; with `plain`, the text without its tags.
    std::vector<size_t> FindCharacters(std::string_view text, std::string* plain = nullptr) const;

    /// Just past the tag that begins at `index`; 0 when none does.
    size_t FindTagEnd(std::string_view text, size_t index) const;

    std::string _end;
    std::vector<size_t> _endStarts;
    std::string _before;
    std::vector<size_t> _beforeStarts;
    std::vector<char32_t> _scramble;
    bool _hasMarkup;
};

}  // namespace Engine
