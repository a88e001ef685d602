#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// How one 16-bit unit of a text is to be shown.
struct StyledUnit {
    enum class Role {
        Character,
        /// Part of a tag: it takes no room.
        Markup,
        /// The first unit of a quad tag: it leaves a square of `size`.
        Gap
    };

    Role role = Role::Character;
    FontStyle style = FontStyle::Normal;
    float size = 0;
    Color color;
};

/// Gives each unit of `text` its style: `plain`, as the tags b, i, size, color and quad change it. A tag that is
/// malformed, unknown or closes nothing is ordinary text, and one that is never closed runs to the end. A tag's colour
/// is never more opaque than the plain one, so that a fade takes all of the text.
std::vector<StyledUnit> ReadRichText(std::u16string_view text, const StyledUnit& plain);

}  // namespace Engine
