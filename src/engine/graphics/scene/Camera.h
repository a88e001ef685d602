#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Enumeration.h"
#include "engine/core/Ray.h"
#include "engine/graphics/DepthTexture.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class Projection { Perspective, Orthographic };
std::span<const EnumEntry> EnumEntries(Projection);

/// What a camera does to its target before it draws.
enum class CameraClear { SolidColor, DepthOnly, Nothing };
std::span<const EnumEntry> EnumEntries(CameraClear);

enum class DepthTextureMode { None, Depth };
std::span<const EnumEntry> EnumEntries(DepthTextureMode);

/// Films the scene objects on the layers of its culling mask, looking along its object's z axis, into the screen or
/// into a render texture. Cameras draw in the order of their depth, before the interface.
///
/// Screen points are pixels of its target with the origin at the lower left, and a depth in world units in front of
/// the camera; viewport points are the same in 0..1.
class Camera final : public Behaviour {
public:
    static constexpr std::uint32_t EveryLayer = 0xFFFFFFFF;
    static constexpr std::string_view MainTag = "MainCamera";

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* GetMain();

    /// Enabled cameras on active objects, in the order they draw.
    static std::span<Camera* const> GetAll();

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    bool IsOrthographic() const { return _projection == Projection::Orthographic; }
    void SetOrthographic(bool isOrthographic);

    /// Vertical, in degrees.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Half the height of the view, in world units.
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float GetNearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float GetFarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }

    /// Lower draws first.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth);

    /// Bit n for layer n.
    std::uint32_t GetCullingMask() const { return static_cast<std::uint32_t>(_cullingMask); }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = static_cast<std::int32_t>(mask); }
    bool Sees(int layer) const { return (GetCullingMask() >> (layer & 31)) & 1u; }

    CameraClear GetClear() const { return _clear; }
    void SetClear(CameraClear clear) { _clear = clear; }
    Color GetBackground() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Null draws onto the screen.
    const Ref<RenderTexture>& GetTargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { _targetTexture = std::move(texture); }

    /// With `Depth`, each frame leaves the distances it drew in a texture that materials may read.
    DepthTextureMode GetDepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { _depthTextureMode = mode; }

    /// What the last frame left with `Depth`, of the target's size; null before that.
    const Ref<DepthTexture>& GetDepthTexture() const { return _depthTexture; }

    /// The part of its target that it draws into, from 0 to 1 across and up; the rest is left as it was.
    Rect GetRect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }

    /// The same in whole pixels of its target, the screen without one; kept inside the target.
    Rect GetPixelRect() const;
    void SetPixelRect(Rect pixels);

    /// The size of its pixel rectangle.
    PixelSize GetPixelSize() const;
    int GetPixelWidth() const { return GetPixelSize().x; }
    int GetPixelHeight() const { return GetPixelSize().y; }
    /// Width over height: its target's, unless set; `ResetAspect` goes back to the target's.
    float GetAspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    Matrix GetWorldToCamera() const;
    Matrix GetProjectionMatrix() const;

    /// Screen x and y in pixels; z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;

    /// Where a screen point at depth z lies in the world.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;

    /// From the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 point) const;
    Ray ViewportPointToRay(Vector2 point) const;

    /// Takes every setting of `other`, its place and its object's excepted.
    void CopyFrom(const Camera& other);

    /// Films the scene into its target now, as a frame does, even while it is disabled; throws without a display.
    void Render();

    void ListFields(FieldList& fields) override;

protected:
    bool RunsInPreview() const override { return true; }

private:
    friend class ScenePainter;

    void OnEnable() override;
    void OnDisable() override;

    PixelSize GetTargetSize() const;

    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _depth = 0;
    std::int32_t _cullingMask = -1;  // A stored field; read as unsigned bits.
    CameraClear _clear = CameraClear::SolidColor;
    Color _background{0.19f, 0.3f, 0.47f, 1};
    Ref<RenderTexture> _targetTexture;
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
    Ref<DepthTexture> _depthTexture;
    float _aspect = 0;  // Not above zero: the target's.
    Rect _rect{0, 0, 1, 1};
};

}  // namespace Engine
