#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;

/// The transform of a UI object: a rectangle that hangs in its parent's.
///
/// The anchors are shares of the parent's rectangle. The size is the distance between them plus the size delta, and the
/// anchored position leads from the pivot's place between them to the pivot itself. An axis is 0 for x and 1 for y.
class UiRect final : public Transform {
public:
    /// The object's created UI components, where the walk over a canvas finds them without a search.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        RectMask* rectMask = nullptr;
    };

    /// Null for null, and for an object with a plain transform.
    static UiRect* Of(const SceneObject* object);

    /// A new object with a rectangle, on its parent's layer.
    static UiRect& Create(std::string name, SceneObject* parent);

    Vector2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Set(_anchorMin, anchor); }
    Vector2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Set(_anchorMax, anchor); }
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Set(_pivot, pivot); }
    Vector2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Set(_anchoredPosition, position); }
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Set(_sizeDelta, delta); }

    /// From the lower-left anchor to that corner; setting it leaves the opposite corner where it is.
    Vector2 GetOffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
    Vector2 GetOffsetMax() const { return GetOffsetMin() + _sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Sets both anchors, and puts the corners on them.
    void StretchBetween(Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1});

    /// In local space, whose origin is the pivot.
    const Rect& GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }

    /// Changes the size delta so that the size comes out as given, whatever the anchors.
    void SetSize(Vector2 size);
    void SetLength(int axis, float length);

    /// Anchors the rectangle to its parent's left or top edge, `inset` away from it.
    void PlaceFromEdge(int axis, float inset, float length);

    /// The smallest upright rectangle around it: on the screen, or in another's local space.
    Rect GetScreenBounds() const;
    Rect GetBoundsIn(const Transform& space) const;

    /// The corners of its rectangle from the lower left round clockwise: in its own space, or in the world's, which
    /// for an interface is the screen's.
    std::vector<Vector3> GetLocalCorners() const;
    std::vector<Vector3> GetWorldCorners() const;

    Vector2 ToLocal(Vector2 screenPoint) const { return ToLocalPoint({screenPoint, 0}); }
    bool Contains(Vector2 screenPoint) const;

    /// Null when the parent has no rectangle.
    UiRect* GetParentRect() const { return Of(GetSceneObject().GetParent()); }

    void SetLocalPosition(Vector3 position) override;
    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    Parts parts;

private:
    void TakeOver(const Transform& earlier) override;
    void OnReparented() override;

    void Set(Vector2& field, Vector2 value);
    Rect GetAnchorBox() const;
    Rect GetBounds(const Matrix& matrix) const;

    /// Works out the local position and the rectangle, and passes a changed rectangle on.
    void Resolve();

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100};
    Rect _rect{-50, -50, 100, 100};
};

}  // namespace Engine
