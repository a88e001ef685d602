#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A compiled backtracking pattern. Places and lengths are 16-bit units. Any thread may use one.
///
/// A search that backtracks without end in sight throws after about a tenth of a second, so that no text from another
/// player can stall the game. A literal brace must be escaped.
class Regex {
public:
    enum class Dot { StopsAtLineBreaks, MatchesLineBreaks };

    struct Group {
        bool hasMatched = false;
        std::size_t index = 0;
        std::u16string text;

        std::size_t End() const { return index + text.size(); }
    };

    /// The whole match, then each group.
    using Match = std::vector<Group>;

    /// Throws when the pattern is malformed.
    explicit Regex(std::string pattern, Dot dot = Dot::StopsAtLineBreaks);

    const std::string& ToString() const { return _pattern; }

    std::optional<Match> Find(std::u16string_view text) const;

    /// From left to right, without overlap.
    std::vector<Match> FindAll(std::u16string_view text) const;

    /// In the replacement "$0" to "$9" are the groups and "$$" is a dollar sign.
    std::u16string Replace(std::u16string_view text, std::u16string_view replacement) const;

    /// For UTF-8; ill-formed bytes count as U+FFFD.
    bool IsMatch(std::string_view text) const;
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::vector<Match> Search(std::u16string_view text, std::size_t limit) const;

    std::string _pattern;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace Engine
