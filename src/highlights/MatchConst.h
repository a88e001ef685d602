#pragma once

namespace Tovarin::Qor {

class MatchConst {
public:
    /// The scale of the match clock.
    static constexpr float HighlightTimeScale = 1.0f;
};

}  // namespace Tovarin::Qor
