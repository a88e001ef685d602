/*
 * Closes the mask a set delay after it starts, and shows or hides its background. `Start` books
 * the close and keeps its handle; `OnDisable` cancels what is still booked, so that an old booking
 * cannot close a later showing.
 */
#include "popups/MaskMediator.h"

#include "engine/ui/graphics/UiImage.h"
#include "framework/time/CoroutineProvider.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor::UI {

void MaskMediator::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    // Only the colour's alpha changes; the background object itself stays active.
    if (const auto background = FindPart<Engine::UiImage>("RectBg"))
        background->SetColor(Engine::Color::White.WithAlpha(isVisible ? 1 : 0));
}

void MaskMediator::ClosePanel() {
    UIManager::Instance()->Close(_mediatorName);
}

void MaskMediator::Start() {
    ViewMediator::Start();
    _closeHandles.push_back(CoroutineProvider::Instance()->CallLater({this, &MaskMediator::ClosePanel}, closeDelay));
}

void MaskMediator::OnDisable() {
    ViewMediator::OnDisable();
    if (const auto provider = CoroutineProvider::ExistingInstance())
        for (const int handle : _closeHandles) provider->CancelCallLater(handle);
    _closeHandles.clear();
}

}  // namespace Tovarin::Qor::UI
