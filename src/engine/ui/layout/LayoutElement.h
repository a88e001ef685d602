#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// States an object's wishes outright, over those of its graphic. A number below 0 leaves that wish alone.
class LayoutElement final : public UiBehaviour, public virtual ILayoutElement {
public:
    Vector2 GetMinSize() const { return _minSize; }
    void SetMinSize(Vector2 size);
    Vector2 GetPreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vector2 size);
    Vector2 GetFlexibleSize() const { return _flexibleSize; }
    void SetFlexibleSize(Vector2 size);

    /// The parent's layout group passes over the object.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);

    LayoutSize Measure(int axis) override { return {_minSize[axis], _preferredSize[axis], _flexibleSize[axis]}; }
    int GetLayoutPriority() const override { return 1; }

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty() { Layout::MarkDirty(GetUiRect()); }

    Vector2 _minSize{-1};
    Vector2 _preferredSize{-1};
    Vector2 _flexibleSize{-1};
    bool _ignoresLayout = false;
};

}  // namespace Engine
