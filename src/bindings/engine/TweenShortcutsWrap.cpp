/*
 * Adds tween-starting methods to the script classes of transforms, UI elements, materials and
 * cameras. Each one takes the object, an end value or a strength, and a duration, and hands them
 * to Tweens or UiTweens, which return the Tweener that a script can go on to configure. Where no
 * ready tween is used, the small templates here build one from a getter and a setter. Several
 * methods share a script name and are told apart by the number or the types of their arguments.
 */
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

// Moves the axis from an argument into a template parameter, so that each axis has a plain
// function to bind and the script passes only the end and the duration.
template <AxisTween Start, AxisIndex Index>
Ref<Tweener> Along(Transform& self, float end, float duration) {
    return Start(self, Index, end, duration);
}

/// The shortcut for the whole vector, and one with each axis's letter after that name.
template <WholeTween Whole, AxisTween Single>
void AddVectorTweens(ClassTable<Transform>& table, const std::string& name) {
    // One list of names serves the whole-vector form and the single-axis ones, since they differ
    // only in the type of end: a vector for the first and a number for the others.
    constexpr auto names = Names("end", "duration");
    // Given the name TweenMove, this binds TweenMove, TweenMoveX, TweenMoveY and TweenMoveZ.
    table.Method(name.c_str(), Whole, names)
        .Method((name + "X").c_str(), Along<Single, Tweens::X>, names)
        .Method((name + "Y").c_str(), Along<Single, Tweens::Y>, names)
        .Method((name + "Z").c_str(), Along<Single, Tweens::Z>, names);
}

// The getter and setter handle the whole anchored position, and Index picks the part to be
// tweened. It is bound for X and Y only.
template <AxisIndex Index>
Ref<Tweener> MoveAnchoredAlong(UiRect& self, float end, float duration) {
    return Tweens::OfAxis(self, &UiRect::GetAnchoredPosition, &UiRect::SetAnchoredPosition, Index, end, duration);
}

// Gives each class a single function that can be bound by its address, and leaves it to the type
// of self to pick the matching UiTweens::Fade.
template <class T>
Ref<Tweener> Fade(T& self, float alpha, float duration) {
    return UiTweens::Fade(self, alpha, duration);
}

// The color is a data member, so the pointer to it serves as the getter and a lambda does the
// writing. TintNamed is the counterpart for a color held as a named shader property.
Ref<Tweener> TintMaterial(Material& self, Color end, float duration) {
    return Tweens::Of(
        self, &Material::color, [](Material& material, Color color) { material.color = color; }, end, duration);
}

// Reads and writes the alpha alone, so something else can change the red, green and blue while the
// fade runs without being overwritten.
Ref<Tweener> FadeMaterial(Material& self, float end, float duration) {
    return Tweens::Of(
        self, [](Material& material) { return material.color.a; },
        [](Material& material, float alpha) { material.color.a = alpha; }, end, duration);
}

/// Of one named shader property, through a getter and a setter that take the name first.
template <class T, class Get, class Set>
Ref<Tweener> OfProperty(Material& self, std::string_view name, Get get, Set set, T end, float duration) {
    // Each closure keeps its own string copy of the name. The tween calls them long after this
    // function has returned, when the characters behind the string_view may be gone.
    return Tweens::Of(
        self, [name = std::string(name), get](const Material& material) { return std::invoke(get, material, name); },
        [name = std::string(name), set](Material& material, T value) { std::invoke(set, material, name, value); }, end,
        duration);
}

// Scripts give the end, then the name, then the duration, while OfProperty wants the name first.
// This function and the ones below it do that reordering, and the type of end settles which type
// of value is tweened, here a float.
Ref<Tweener> TweenFloat(Material& self, float end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetFloat, &Material::SetFloat, end, duration);
}

// Bound as TweenTint beside TintMaterial. The extra name makes it a call with three arguments
// instead of two.
Ref<Tweener> TintNamed(Material& self, Color end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetColor, &Material::SetColor, end, duration);
}

// Tweens a plain number, the alpha, although the property holds a whole color. The getter takes
// the alpha out and the setter puts it back in.
Ref<Tweener> FadeNamed(Material& self, float end, std::string_view name, float duration) {
    return OfProperty(
        self, name, [](const Material& material, std::string_view color) { return material.GetColor(color).a; },
        [](Material& material, std::string_view color, float alpha) {
            // Reads the color afresh at every write and replaces only its alpha, so changes made
            // to the other channels during the fade are kept. For a property at (1, 0, 0, 1), a
            // tweened alpha of 0.5 writes (1, 0, 0, 0.5).
            material.SetColor(color, material.GetColor(color).WithAlpha(alpha));
        },
        end, duration);
}

// Like TweenFloat, this is bound only with a name, as there is no default property for it to fall
// back on.
Ref<Tweener> TweenVector(Material& self, Vector4 end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetVector, &Material::SetVector, end, duration);
}

// The form without a name also ends up here, with Material::TextureName filled in, so a change to
// this function reaches both forms.
Ref<Tweener> TweenOffset(Material& self, Vector2 end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetTextureOffset, &Material::SetTextureOffset, end, duration);
}

// Serves both forms in the same way as TweenOffset, for the texture's scale.
Ref<Tweener> TweenScale(Material& self, Vector2 end, std::string_view name, float duration) {
    return OfProperty(self, name, &Material::GetTextureScale, &Material::SetTextureScale, end, duration);
}

// The getter's return type sets the type of end, so a getter that returns a float makes a tween
// that takes a float. With the getter and setter as template parameters, each pair becomes a plain
// function and needs no lambda of its own.
template <auto Get, auto Set>
Ref<Tweener> CameraTween(Camera& self, std::invoke_result_t<decltype(Get), Camera&> end, float duration) {
    return Tweens::Of(self, Get, Set, end, duration);
}

/// A camera shakes through its transform, so that what it films shakes.
void AddCameraTweens(LuaState& lua) {
    // Defaults fill the last parameters, so a shake called with only a duration and a strength
    // runs with a vibrato of 10 and a randomness of 1.
    lua.Class<Camera, Behaviour>("Camera")
        .Method("TweenFieldOfView", CameraTween<&Camera::GetFieldOfView, &Camera::SetFieldOfView>,
                Names("end", "duration"))
        .Method("TweenOrthographicSize", CameraTween<&Camera::GetOrthographicSize, &Camera::SetOrthographicSize>,
                Names("end", "duration"))
        .Method("TweenBackgroundColor", CameraTween<&Camera::GetBackground, &Camera::SetBackground>,
                Names("end", "duration"))
        .Method("TweenNearClipPlane", CameraTween<&Camera::GetNearClip, &Camera::SetNearClip>, Names("end", "duration"))
        .Method("TweenFarClipPlane", CameraTween<&Camera::GetFarClip, &Camera::SetFarClip>, Names("end", "duration"))
        .Method("TweenAspect", CameraTween<&Camera::GetAspect, &Camera::SetAspect>, Names("end", "duration"))
        .Method("TweenRect", CameraTween<&Camera::GetRect, &Camera::SetRect>, Names("end", "duration"))
        .Method("TweenPixelRect", CameraTween<&Camera::GetPixelRect, &Camera::SetPixelRect>, Names("end", "duration"))
        .Method(
            "TweenShakePosition",
            [](Camera& self, float duration, Vector3 strength, int vibrato, float randomness) {
                return Tweens::ShakePosition(self.GetTransform(), duration, strength, vibrato, randomness);
            },
            Names("duration", "strength", "vibrato", "randomness"), Defaults(10, 1.0f))
        .Method(
            "TweenShakeRotation",
            [](Camera& self, float duration, Vector3 strength, int vibrato, float randomness) {
                return Tweens::ShakeRotation(self.GetTransform(), duration, strength, vibrato, randomness);
            },
            Names("duration", "strength", "vibrato", "randomness"), Defaults(10, 1.0f));
}

}  // namespace

// Adds to classes that are bound already, so it comes after their units.
BRASCA_UNIT(Engine_UI_TweenShortcutsWrap) {
    // Kept in a variable because AddVectorTweens takes the table by reference, and the same table
    // then receives the remaining methods.
    auto transform = lua.Class<Transform, Component>("Transform");
    // Tweens::Move is named twice because it is overloaded. The type of the first template
    // parameter, WholeTween, picks the vector form, and that of the second, AxisTween, picks the
    // form with an axis index.
    AddVectorTweens<Tweens::Move, Tweens::Move>(transform, "TweenMove");
    AddVectorTweens<Tweens::MoveLocal, Tweens::MoveLocal>(transform, "TweenMoveLocal");
    AddVectorTweens<Tweens::Scale, Tweens::Scale>(transform, "TweenScale");
    // This TweenScale takes one number and spreads it over the three axes, so an end of 2 becomes
    // (2, 2, 2). It shares its name with the vector form bound just above, and the type of end
    // tells the two apart. For punches the defaults of 10 and 1 are the vibrato and the
    // elasticity, for shakes the vibrato and the randomness.
    transform
        .Method(
            "TweenScale",
            [](Transform& self, float end, float duration) { return Tweens::Scale(self, Vector3(end), duration); },
            Names("end", "duration"))
        .Method("TweenRotate", &Tweens::Rotate, Names("angles", "duration", "mode"), Defaults(RotateMode::Fast))
        .Method("TweenRotateLocal", &Tweens::RotateLocal, Names("angles", "duration", "mode"),
                Defaults(RotateMode::Fast))
        .Method("TweenPunchPosition", &Tweens::PunchPosition, Names("punch", "duration", "vibrato", "elasticity"),
                Defaults(10, 1.0f))
        .Method("TweenPunchScale", &Tweens::PunchScale, Names("punch", "duration", "vibrato", "elasticity"),
                Defaults(10, 1.0f))
        .Method("TweenPunchRotation", &Tweens::PunchRotation, Names("punch", "duration", "vibrato", "elasticity"),
                Defaults(10, 1.0f))
        .Method("TweenShakePosition", &Tweens::ShakePosition, Names("duration", "strength", "vibrato", "randomness"),
                Defaults(10, 1.0f))
        .Method("TweenShakeScale", &Tweens::ShakeScale, Names("duration", "strength", "vibrato", "randomness"),
                Defaults(10, 1.0f))
        .Method("TweenShakeRotation", &Tweens::ShakeRotation, Names("duration", "strength", "vibrato", "randomness"),
                Defaults(10, 1.0f))
        .Method("TweenJump", &Tweens::Jump, Names("end", "power", "count", "duration"))
        .Method("TweenJumpLocal", &Tweens::JumpLocal, Names("end", "power", "count", "duration"))
        .Method("TweenPath", &Tweens::Path, Names("waypoints", "duration", "type", "mode"),
                Defaults(PathType::Linear, PathMode::Ignore))
        .Method("TweenPathLocal", &Tweens::PathLocal, Names("waypoints", "duration", "type", "mode"),
                Defaults(PathType::Linear, PathMode::Ignore));

    // UiRect is bound with Transform as its base, so these stand beside the tweens above and work
    // on the anchored position and the size instead of the transform's position.
    lua.Class<UiRect, Transform>("UiRect")
        .Method("TweenMoveAnchored", &UiTweens::MoveAnchored, Names("end", "duration"))
        .Method("TweenMoveAnchoredX", MoveAnchoredAlong<Tweens::X>, Names("end", "duration"))
        .Method("TweenMoveAnchoredY", MoveAnchoredAlong<Tweens::Y>, Names("end", "duration"))
        .Method("TweenResize", &UiTweens::Resize, Names("sizeDelta", "duration"))
        .Method("TweenPunchAnchored", &UiTweens::PunchAnchored, Names("punch", "duration", "vibrato", "elasticity"),
                Defaults(10, 1.0f))
        .Method("TweenShakeAnchored", &UiTweens::ShakeAnchored, Names("duration", "strength", "vibrato", "randomness"),
                Defaults(10, 1.0f))
        .Method("TweenJumpAnchored", &UiTweens::JumpAnchored, Names("end", "power", "count", "duration"));
    lua.Class<CanvasGroup, Component>("CanvasGroup").Method("TweenFade", Fade<CanvasGroup>, Names("alpha", "duration"));
    lua.Class<Graphic, UiBehaviour>("Graphic")
        .Method("TweenTint", &UiTweens::Tint, Names("end", "duration"))
        .Method("TweenBlendableTint", &UiTweens::BlendableTint, Names("end", "duration"))
        .Method("TweenFade", Fade<Graphic>, Names("alpha", "duration"));
    // A script has to give only the text and the duration. Rich text is then on, the scramble mode
    // is None and a null is passed for the scramble characters.
    lua.Class<UiText, MaskableGraphic>("UiText").Method(
        "TweenText", &UiTweens::TypeIn, Names("end", "duration", "richText", "scrambleMode", "scrambleChars"),
        Defaults(true, ScrambleMode::None, nullptr));
    lua.Class<UiImage, MaskableGraphic>("UiImage").Method(
        "TweenFillAmount",
        [](UiImage& self, float end, float duration) {
            // The general Tweens::Of is enough here, since the fill amount is one number with a
            // getter and a setter.
            return Tweens::Of(self, &UiImage::GetFillAmount, &UiImage::SetFillAmount, end, duration);
        },
        Names("end", "duration"));
    // The main texture's offset and scale without a name; a named property's tween takes its name between the end
    // and the duration.
    lua.Class<Material, EngineObject>("Material")
        .Method("TweenTint", TintMaterial, Names("end", "duration"))
        .Method("TweenTint", TintNamed, Names("end", "name", "duration"))
        .Method("TweenFade", FadeMaterial, Names("end", "duration"))
        .Method("TweenFade", FadeNamed, Names("end", "name", "duration"))
        .Method("TweenFloat", TweenFloat, Names("end", "name", "duration"))
        .Method("TweenVector", TweenVector, Names("end", "name", "duration"))
        .Method(
            "TweenTextureOffset",
            [](Material& self, Vector2 end, float duration) {
                // Filling in the name here keeps the short form on the same path as the named one,
                // down to the copies of the name that OfProperty makes.
                return TweenOffset(self, end, Material::TextureName, duration);
            },
            Names("end", "duration"))
        .Method("TweenTextureOffset", TweenOffset, Names("end", "name", "duration"))
        .Method(
            "TweenTextureScale",
            [](Material& self, Vector2 end, float duration) {
                return TweenScale(self, end, Material::TextureName, duration);
            },
            Names("end", "duration"))
        .Method("TweenTextureScale", TweenScale, Names("end", "name", "duration"));
    AddCameraTweens(lua);
}

}  // namespace Bindings
