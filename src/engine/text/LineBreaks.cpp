/*
 * Marks where ICU's root-locale rules let a line break, with one iterator kept per thread and
 * given new text on each call.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>

#include <memory>

#include "engine/text/IcuStatus.h"

namespace Engine {

std::vector<bool> FindLineBreaks(std::u16string_view text) {
    IcuStatus status;
    thread_local std::unique_ptr<icu::BreakIterator> breaker;  // Costly to make.
    if (!breaker) breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    status.Check("loading the line-break rules");

    const icu::UnicodeString subject(text.data(), static_cast<std::int32_t>(text.size()));
    breaker->setText(subject);
    std::vector<bool> breaks(text.size());
    // ICU also reports the end of the text as a boundary, which would lie one past the vector.
    for (std::int32_t at = breaker->next(); at > 0 && at < subject.length(); at = breaker->next()) breaks[at] = true;
    return breaks;
}

}  // namespace Engine
