/*
 * Wraps ICU's regular expressions. The constructor compiles the pattern once, and copies of a
 * `Regex` share the result; each search makes its own matcher, which holds the changing state.
 * Finding, testing and replacing all go through `Search`, and the UTF-8 forms convert to UTF-16
 * first.
 */
#include "engine/text/Regex.h"

#include <unicode/regex.h>

#include "engine/text/IcuStatus.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

/// ICU counts the matcher's steps in units that take a fraction of a millisecond, so one input always ends one way.
constexpr int TimeLimit = 1000;

std::u16string Widen(std::string_view text) {
    return ToUtf16(text, IllFormed::Replace);
}

void AppendExpanded(std::u16string& out, std::u16string_view replacement, const Regex::Match& match) {
    for (size_t i = 0; i < replacement.size(); ++i) {
        const char16_t next = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : 0;
        // Just one digit is read, so "$12" is group 1 and then "2". A number beyond the pattern's
        // groups stays as written, and a group that did not match adds nothing.
        if (IsDigit(next) && next - '0' < std::ssize(match)) {
            out += match[replacement[++i] - '0'].text;
        } else {
            out += replacement[next == '$' ? ++i : i];
        }
    }
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string pattern, Dot dot) : _pattern(std::move(pattern)) {
    IcuStatus status;
    // With this flag only "\n" counts as a line end for ".", "^" and "$".
    const std::uint32_t flags = UREGEX_UNIX_LINES | (dot == Dot::MatchesLineBreaks ? UREGEX_DOTALL : 0);
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(_pattern), flags, status));
    status.Check("compiling the pattern " + _pattern);
    _compiled = std::make_shared<Compiled>(Compiled{std::move(compiled)});
}

std::optional<Regex::Match> Regex::Find(std::u16string_view text) const {
    std::vector<Match> matches = Search(text, 1);
    if (matches.empty()) return std::nullopt;
    return std::move(matches.front());
}

std::vector<Regex::Match> Regex::FindAll(std::u16string_view text) const {
    return Search(text, SIZE_MAX);
}

std::u16string Regex::Replace(std::u16string_view text, std::u16string_view replacement) const {
    std::u16string out;
    size_t done = 0;
    for (const Match& match : FindAll(text)) {
        // Copies the text between the previous match and this one; the rest after the last match
        // follows the loop.
        out += text.substr(done, match[0].index - done);
        AppendExpanded(out, replacement, match);
        done = match[0].End();
    }
    return out += text.substr(done);
}

bool Regex::IsMatch(std::string_view text) const {
    return Find(Widen(text)).has_value();
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return ToUtf8(Replace(Widen(text), Widen(replacement)), IllFormed::Replace);
}

std::vector<Regex::Match> Regex::Search(std::u16string_view text, size_t limit) const {
    IcuStatus status;
    // The matcher refers to this string without copying it, so the string must outlive the
    // matcher.
    const icu::UnicodeString subject(text.data(), static_cast<std::int32_t>(text.size()));
    const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(subject, status));
    status.Check("preparing a search");
    matcher->setTimeLimit(TimeLimit, status);

    std::vector<Match> matches;
    while (matches.size() < limit && matcher->find(status)) {
        // ICU's group count leaves out the whole match, which is group 0.
        Match& match = matches.emplace_back(matcher->groupCount() + 1);
        for (int number = 0; Group & group : match) {
            const std::int32_t start = matcher->start(number, status), end = matcher->end(number++, status);
            // ICU gives -1 for a group that took no part, which then keeps its defaults; an empty
            // match has a start and counts as matched.
            if (start >= 0) group = {true, static_cast<size_t>(start), std::u16string(text.substr(start, end - start))};
        }
    }
    // A search that runs out of time ends the loop just as a finished one does, so without this
    // check a partial list would pass for a full one.
    status.Check("searching for " + _pattern);
    return matches;
}

}  // namespace Engine
