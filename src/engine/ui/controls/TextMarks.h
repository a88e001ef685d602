#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Draws an input field's caret or selection over its label.
class TextMarks final : public MaskableGraphic {
public:
    /// The label's own, made when it is first asked for.
    static TextMarks& Of(const UiBehaviour& label);

    /// In the label's space.
    void SetRects(const std::vector<Rect>& rects);

private:
    void BuildMesh(FlatMesh& mesh) override;

    std::vector<Rect> _rects;
};

}  // namespace Engine
