#include "bindings/Unit.h"
#include "engine/animation/tweens/Tweens.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"

namespace Bindings {
namespace {

using AxisIndex = Tweens::AxisIndex;
using WholeTween = Ref<Tweener> (*)(Transform&, Vector3, float);
using AxisTween = Ref<Tweener> (*)(Transform&, AxisIndex, float, float);

template <AxisTween Start, AxisIndex Index>
Ref<Tweener> Along(Transform& self, float end, float duration) {
    return Start(self, Index, end, duration);
}

/// The shortcut for the whole vector, and one with each axis's letter after that name.
template <WholeTween Whole, AxisTween Single>
void AddVectorTweens(ClassTable<Transform>& table, const std::string& name) {
    table.Method(name.c_str(), Whole)
        .Method((name + "X").c_str(), Along<Single, Tweens::X>)
        .Method((name + "Y").c_str(), Along<Single, Tweens::Y>)
        .Method((name + "Z").c_str(), Along<Single, Tweens::Z>);
}

template <AxisIndex Index>
Ref<Tweener> MoveAnchoredAlong(UiRect& self, float end, float duration) {
    return Tweens::OfAxis(self, &UiRect::GetAnchoredPosition, &UiRect::SetAnchoredPosition, Index, end, duration);
}

template <class T>
Ref<Tweener> Fade(T& self, float alpha, float duration) {
    return UiTweens::Fade(self, alpha, duration);
}

Ref<Tweener> TintMaterial(Material& self, Color end, float duration) {
    return Tweens::Of(
        self, &Material::color, [](Material& material, Color color) { material.color = color; }, end, duration);
}

Ref<Tweener> FadeMaterial(Material& self, float end, float duration) {
    return Tweens::Of(
        self, [](Material& material) { return material.color.a; },
        [](Material& material, float alpha) { material.color.a = alpha; }, end, duration);
}

/// Of one named shader property, through a getter and a setter that take the name first.
template <class T, class Get, class Set>
Ref<Tweener> OfProperty(Material& self, std::string_view name, Get get, Set set, T end, float duration) {
    return Tweens::Of(
        self, [name = std::string(name), get](const Material& material) { return std::invoke(get, material, name); },
        [name = std::string(name), set](Material& material, T value) { std::invoke(set, material, name, value); }, end,
        duration);
}

Ref<Tweener> TweenFloat(Material& self, float end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetFloat, &Material::SetFloat, end, duration);
}

Ref<Tweener> TintNamed(Material& self, Color end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetColor, &Material::SetColor, end, duration);
}

Ref<Tweener> FadeNamed(Material& self, float end, std::string_view name, float duration) {
    return OfProperty(
        self, name, [](const Material& material, std::string_view color) { return material.GetColor(color).a; },
        [](Material& material, std::string_view color, float alpha) {
            material.SetColor(color, material.GetColor(color).WithAlpha(alpha));
        },
        end, duration);
}

Ref<Tweener> TweenVector(Material& self, Vector4 end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetVector, &Material::SetVector, end, duration);
}

Ref<Tweener> TweenOffset(Material& self, Vector2 end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetTextureOffset, &Material::SetTextureOffset, end, duration);
}

Ref<Tweener> TweenScale(Material& self, Vector2 end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetTextureScale, &Material::SetTextureScale, end, duration);
}

template <auto Get, auto Set>
Ref<Tweener> CameraTween(Camera& self, std::invoke_result_t<decltype(Get), Camera&> end, float duration) {
    return Tweens::Of(self, Get, Set, end, duration);
}

/// A camera shakes through its transform, so that what it films shakes.
void AddCameraTweens(LuaState& lua) {
    lua.Class<Camera, Behaviour>("Camera")
        .Method("TweenFieldOfView", CameraTween<&Camera::GetFieldOfView, &Camera::SetFieldOfView>)
        .Method("TweenOrthographicSize", CameraTween<&Camera::GetOrthographicSize, &Camera::SetOrthographicSize>)
        .Method("TweenBackgroundColor", CameraTween<&Camera::GetBackground, &Camera::SetBackground>)
        .Method("TweenNearClipPlane", CameraTween<&Camera::GetNearClip, &Camera::SetNearClip>)
        .Method("TweenFarClipPlane", CameraTween<&Camera::GetFarClip, &Camera::SetFarClip>)
        .Method("TweenAspect", CameraTween<&Camera::GetAspect, &Camera::SetAspect>)
        .Method("TweenRect", CameraTween<&Camera::GetRect, &Camera::SetRect>)
        .Method("TweenPixelRect", CameraTween<&Camera::GetPixelRect, &Camera::SetPixelRect>)
        .Method(
            "TweenShakePosition",
            [](Camera& self, float duration, Vector3 strength, int vibrato, float randomness) {
                return Tweens::ShakePosition(self.GetTransform(), duration, strength, vibrato, randomness);
            },
            Defaults(10, 1.0f))
        .Method(
            "TweenShakeRotation",
            [](Camera& self, float duration, Vector3 strength, int vibrato, float randomness) {
                return Tweens::ShakeRotation(self.GetTransform(), duration, strength, vibrato, randomness);
            },
            Defaults(10, 1.0f));
}

}  // namespace

// Adds to classes that are bound already, so it comes after their units.
BRASCA_UNIT(Engine_UI_TweenShortcutsWrap) {
    auto transform = lua.Class<Transform, Component>("Transform");
    AddVectorTweens<Tweens::Move, Tweens::Move>(transform, "TweenMove");
    AddVectorTweens<Tweens::MoveLocal, Tweens::MoveLocal>(transform, "TweenMoveLocal");
    AddVectorTweens<Tweens::Scale, Tweens::Scale>(transform, "TweenScale");
    transform
        .Method("TweenScale",
                [](Transform& self, float end, float duration) { return Tweens::Scale(self, Vector3(end), duration); })
        .Method("TweenRotate", &Tweens::Rotate, Defaults(RotateMode::Fast))
        .Method("TweenRotateLocal", &Tweens::RotateLocal, Defaults(RotateMode::Fast))
        .Method("TweenPunchPosition", &Tweens::PunchPosition, Defaults(10, 1.0f))
        .Method("TweenPunchScale", &Tweens::PunchScale, Defaults(10, 1.0f))
        .Method("TweenPunchRotation", &Tweens::PunchRotation, Defaults(10, 1.0f))
        .Method("TweenShakePosition", &Tweens::ShakePosition, Defaults(10, 1.0f))
        .Method("TweenShakeScale", &Tweens::ShakeScale, Defaults(10, 1.0f))
        .Method("TweenShakeRotation", &Tweens::ShakeRotation, Defaults(10, 1.0f))
        .Method("TweenJump", &Tweens::Jump)
        .Method("TweenJumpLocal", &Tweens::JumpLocal)
        .Method("TweenPath", &Tweens::Path, Defaults(PathType::Linear, PathMode::Ignore))
        .Method("TweenPathLocal", &Tweens::PathLocal, Defaults(PathType::Linear, PathMode::Ignore));

    lua.Class<UiRect, Transform>("UiRect")
        .Method("TweenMoveAnchored", &UiTweens::MoveAnchored)
        .Method("TweenMoveAnchoredX", MoveAnchoredAlong<Tweens::X>)
        .Method("TweenMoveAnchoredY", MoveAnchoredAlong<Tweens::Y>)
        .Method("TweenResize", &UiTweens::Resize)
        .Method("TweenPunchAnchored", &UiTweens::PunchAnchored, Defaults(10, 1.0f))
        .Method("TweenShakeAnchored", &UiTweens::ShakeAnchored, Defaults(10, 1.0f))
        .Method("TweenJumpAnchored", &UiTweens::JumpAnchored);
    lua.Class<CanvasGroup, Component>("CanvasGroup").Method("TweenFade", Fade<CanvasGroup>);
    lua.Class<Graphic, UiBehaviour>("Graphic")
        .Method("TweenTint", &UiTweens::Tint)
        .Method("TweenBlendableTint", &UiTweens::BlendableTint)
        .Method("TweenFade", Fade<Graphic>);
    lua.Class<UiText, MaskableGraphic>("UiText").Method("TweenText", &UiTweens::TypeIn,
                                                        Defaults(true, ScrambleMode::None, nullptr));
    lua.Class<UiImage, MaskableGraphic>("UiImage").Method(
        "TweenFillAmount", [](UiImage& self, float end, float duration) {
            return Tweens::Of(self, &UiImage::GetFillAmount, &UiImage::SetFillAmount, end, duration);
        });
    // The main texture's offset and scale without a name; a named property's tween takes its name between the end
    // and the duration.
    lua.Class<Material, EngineObject>("Material")
        .Method("TweenTint", TintMaterial)
        .Method("TweenTint", TintNamed)
        .Method("TweenFade", FadeMaterial)
        .Method("TweenFade", FadeNamed)
        .Method("TweenFloat", TweenFloat)
        .Method("TweenVector", TweenVector)
        .Method("TweenTextureOffset",
                [](Material& self, Vector2 end, float duration) {
                    return TweenOffset(self, end, Material::TextureName, duration);
                })
        .Method("TweenTextureOffset", TweenOffset)
        .Method("TweenTextureScale",
                [](Material& self, Vector2 end, float duration) {
                    return TweenScale(self, end, Material::TextureName, duration);
                })
        .Method("TweenTextureScale", TweenScale);
    AddCameraTweens(lua);
}

}  // namespace Bindings
