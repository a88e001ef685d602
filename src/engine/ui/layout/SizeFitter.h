#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Sizes its object to what the object's own elements ask for.
class SizeFitter final : public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    Fit GetFit(int axis) const { return _fits[axis]; }
    void SetFit(int axis, Fit fit) { Set(_fits[axis], fit); }

    void ListFields(FieldList& fields) override;

private:
    void FitSelf(int axis) override;

    Fit _fits[2]{};
};

std::span<const EnumEntry> EnumEntries(SizeFitter::Fit);

}  // namespace Engine
