#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "framework/Prelude.h"

namespace Tovarin::Qor::UI {

/// A graphic for guide screens that covers its rectangle but for a hole, and takes every tap but those in the hole, so
/// that only the control below the hole can be used. The hole follows another rectangle, the `arrow`, which the
/// template assigns: its anchored position is the hole's centre in this graphic's space, and its size the hole's.
class GuideHighlightMask : public Engine::MaskableGraphic {
public:
    /// False inside the arrow's rectangle.
    bool IsHitAt(Vector2 screenPoint) const override;

    void ListFields(FieldList& fields) override;

    /// Takes the arrow's place and size when they have changed.
    void DoUpdate();

    Ref<Engine::UiRect> arrow;
    Vector2 center;
    Vector2 size{100, 100};

protected:
    /// The four rectangles between the graphic's rectangle and the hole: left, top, right and bottom.
    void BuildMesh(Engine::FlatMesh& mesh) override;

private:
    void OnFrame() override { DoUpdate(); }
};

}  // namespace Tovarin::Qor::UI
