#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// What an object asks for along one axis. Below 0 is no wish.
struct LayoutSize {
    float min = -1;
    float preferred = -1;

    /// Its weight when there is room to spare.
    float flexible = -1;
};

/// A component that has a say in its object's size. All widths are settled before any height is asked for.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual LayoutSize Measure(int axis) = 0;

    /// Of an object's elements, those of the highest priority that have a wish decide.
    virtual int GetLayoutPriority() const { return 0; }
};

/// The base of components that size or place rectangles. Whatever could change the result marks the layout dirty.
class LayoutController : public UiBehaviour {
public:
    void OnFieldsChanged() override;

protected:
    /// Sizes its own object; this comes first.
    virtual void FitSelf(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/) {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectChanged() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }

    void SetDirty();

    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) SetDirty();
    }

private:
    friend class Layout;
};

/// Measures objects, and runs their layout controllers.
class Layout {
public:
    /// Of the object's enabled elements together. Nothing is below 0, and `preferred` is at least `min`.
    static LayoutSize Measure(const UiRect& rect, int axis);

    /// Has whatever depends on the object's wishes laid out again before the frame is drawn.
    static void MarkDirty(UiRect& rect);

    /// Lays out the object, and those below it that its controllers reach, now.
    static void Rebuild(UiRect& root);

private:
    static void Apply(UiRect& rect, int axis);
};

}  // namespace Engine
