#pragma once

#include "framework/Prelude.h"

namespace Engine {
class UiImage;
}

namespace Tovarin::Qor {

/// The picture that covers the screen until the start-up panel is there: "Splash" under the UI root, with its "Logo". A
/// game may have none.
class Splash {
public:
    /// Calls back when the logo has been seen for long enough; without a splash, at once.
    void Show(const Action& onSeen);
    void HideLogo() const;

    /// Fades the background, and destroys the splash.
    void FadeOut() const;

private:
    Ref<Engine::UiImage> _background;
    Ref<Engine::UiImage> _logo;
};

}  // namespace Tovarin::Qor
