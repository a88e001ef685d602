#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Prepares right-to-left text for a layout that only runs from left to right: joins Arabic letters, and puts each line
/// into the order in which it is seen. Diacritic marks stay, behind their letter, and so do Western digits. A line
/// without right-to-left letters is left as it is.
std::string ShapeRightToLeft(std::string_view text);

/// The same for rich text, whose tags it leaves as they are. In a line with right-to-left letters, the runs of text and
/// the spans that pairs of tags enclose are put in the order in which they are seen, so that each tag still encloses
/// what it did.
std::string ShapeRightToLeftAroundTags(std::string_view text);

}  // namespace Engine
