/*
 * Fades a logo in over a darkened background, tells the caller when it has been shown, and later
 * takes the picture away. Show finds the objects and keeps them. HideLogo and FadeOut work on what
 * it kept, and do nothing when there was no splash or it is already gone.
 */
#include "game/startup/Splash.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/FrameworkConst.h"

namespace Tovarin::Qor {
namespace {

using Engine::Tweens, Engine::UiImage, Engine::UiTweens;

constexpr Engine::Color BackgroundColor{0.149f, 0.176f, 0.247f};
constexpr float BackgroundTime = 1;
constexpr float LogoFadeTime = 0.5f;
constexpr float LogoHoldTime = 2;
constexpr float LogoGrowTime = 10;
constexpr float LogoScale = 1.2f;
constexpr float FadeOutTime = 1.5f;

}  // namespace

void Splash::Show(const Action& onSeen) {
    const Ref<SceneObject> splash = SceneObject::Find(FrameworkConst::UIRootName + "/Splash");
    if (!splash) return onSeen();
    _background = splash->RequireComponent<UiImage>();
    _logo = splash->RequireChild("Logo").RequireComponent<UiImage>();

    _background->SetColor(Engine::Color::Black);
    UiTweens::Tint(*_background, BackgroundColor, BackgroundTime);
    UiTweens::Fade(*_logo, 1, LogoFadeTime)->OnComplete([logo = _logo, onSeen] {
        // This fades to the alpha the logo already has, so it serves as a timer: onSeen runs after
        // 0.5 + 2 = 2.5 seconds.
        UiTweens::Fade(*logo, 1, LogoHoldTime)->OnComplete(onSeen);
    });
    Tweens::Scale(_logo->GetTransform(), Vector3(LogoScale), LogoGrowTime)->SetEasing(Engine::Easing::OutQuad);
}

void Splash::HideLogo() const {
    if (!Alive(_logo)) return;
    Tweens::Kill(*_logo);
    Tweens::Kill(_logo->GetTransform());
    _logo->GetSceneObject().SetActive(false);
}

void Splash::FadeOut() const {
    if (!Alive(_background)) return;
    // A tint that is still running would go on writing the colour during the fade.
    Tweens::Kill(*_background);
    UiTweens::Fade(*_background, 0, FadeOutTime)->OnComplete([background = _background] {
        background->GetSceneObject().Destroy();
    });
}

}  // namespace Tovarin::Qor
