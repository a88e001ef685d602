#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace Engine {

class Tween;

/// Something that a canvas draws and a touch can hit; by itself a plain rectangle. An object has at most one.
///
/// A change only marks it dirty. It rebuilds once, before the frame is drawn.
class Graphic : public UiBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(const Ref<Material>& material);

    bool IsRayCastTarget() const { return _isRayCastTarget; }
    void SetRayCastTarget(bool isTarget) { _isRayCastTarget = isTarget; }

    /// Whether the masks above apply to it.
    virtual bool IsMaskable() const { return false; }

    /// Asked for a point inside its rectangle; false makes a hole there.
    virtual bool IsHitAt(Vector2 /*screenPoint*/) const { return true; }

    /// What it is drawn with; null for plain white.
    virtual Ref<Texture> GetMainTexture() const { return nullptr; }

    CanvasRenderer& GetRenderer() const;

    virtual void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();
    void SetAllDirty();

    /// Hands the material and the main texture to the renderer now.
    void UpdateMaterial();

    /// Fades the renderer's tint, in real time and without a rebuild; at once when the graphic is not shown.
    void CrossFadeColor(Color tint, float duration);
    void CrossFadeAlpha(float alpha, float duration);

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

protected:
    /// Fills the empty mesh, in local space.
    virtual void BuildMesh(FlatMesh& mesh);

    std::vector<const Type*> GetRequiredComponents() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;

private:
    friend class Canvases;

    void Queue();

    /// Says whether the mesh was built.
    bool Rebuild();

    Color _color = Color::White;
    Ref<Material> _material;
    bool _isRayCastTarget = true;

    mutable Ref<CanvasRenderer> _renderer;
    Weak<Tween> _crossFade;
    bool _hasDirtyVertices = false;
    bool _isQueued = false;
};

/// A graphic that masks apply to, unless it is told otherwise.
class MaskableGraphic : public Graphic {
public:
    bool IsMaskable() const override { return _isMaskable; }
    void SetMaskable(bool isMaskable) { _isMaskable = isMaskable; }

    /// The part of the screen that the masks above leave it: all of it when it is not maskable.
    Rect GetClipRect() const;

    /// Whether it lies wholly outside that part, so that nothing of it shows.
    bool IsCulled() const;

    void ListFields(FieldList& fields) override;

private:
    bool _isMaskable = true;
};

}  // namespace Engine
