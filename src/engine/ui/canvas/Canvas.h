#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Shows the graphics below it, in the order of the tree; disabled, it hides them. A canvas with none above it is a
/// *root*: it covers the screen, whose pixels are its world units.
///
/// Roots, and nested canvases that override sorting, are drawn by rising sorting order, and are outside the masks above
/// them.
class Canvas final : public UiBehaviour {
public:
    /// The nearest one at or above the object, or null.
    static Canvas* Around(const SceneObject& object);

    bool IsRoot() const;
    Canvas& GetRoot();

    bool IsOverrideSorting() const { return _isOverrideSorting; }
    void SetOverrideSorting(bool isOverride) { _isOverrideSorting = isOverride; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Screen pixels to one unit; a nested canvas has its root's.
    float GetScaleFactor() { return GetRoot()._scaleFactor; }

    /// Makes a root cover the screen, at the scale that its scaler asks for. Every frame does this.
    void FitScreen();

    void ListFields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int _sortingOrder = 0;
    bool _isOverrideSorting = false;
    float _scaleFactor = 1;
};

}  // namespace Engine
