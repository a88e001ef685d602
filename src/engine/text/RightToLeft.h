#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Regex;

/// Prepares right-to-left text for a layout that only runs from left to right: joins Arabic letters, and puts each line
/// into the order in which it is seen. Diacritic marks stay, behind their letter, and so do Western digits. A line
/// without right-to-left letters is left as it is.
std::string ShapeRightToLeft(std::string_view text);

/// The same, but each match of `kept` stays as it is written and moves as one picture would: for markup that the layout
/// reads from left to right.
std::string ShapeRightToLeft(std::string_view text, const Regex& kept);

}  // namespace Engine
