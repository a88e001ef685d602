/*
 * Runs the start-up panel: it animates the logo, keeps the login scene loaded while the panel is
 * enabled, and shows the play tips once the start-up reaches the stage that has texts for them.
 * Start makes the first load, OnEnable loads the scene again for a panel that was hidden, and
 * OnDisable closes it.
 */
#include "popups/StartUpMediator.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"
#include "services/App.h"
#include "services/constants/NotiConst.h"

namespace Tovarin::Qor::UI {
namespace {

// Shared by the logo's scaling and fading, so that both end together.
constexpr float LogoShowDuration = 5;

/// The first stage of the start-up that has a language table.
constexpr char TipsStage[] = "InitManagers";

}  // namespace

StartUpMediator::StartUpMediator(const std::string& mediatorName, const std::string& assetPath)
    : ViewMediator(Settings<StartUpMediator>{mediatorName, assetPath}) {
    _createDelay = 0;
}

std::vector<std::string> StartUpMediator::ListNotifications() {
    return {NotiConst::StartUp};
}

void StartUpMediator::HandleNotification(const Ref<INotification>& notification) {
    const bool isStartUp = Require(notification, "the notification").GetName() == NotiConst::StartUp;
    // The notification's body is the name of a stage, and stages other than TipsStage are passed
    // over.
    if (IsShown() && isStartUp && notification->GetBody() == Value(TipsStage)) ShowPlayTips();
}

void StartUpMediator::Start() {
    ViewMediator::Start();
    App::Instance()->LoadLoginScene();

    const auto logo = RequirePart<Engine::UiImage>("Logo/Image");
    Engine::Tweens::Scale(logo->GetTransform(), Vector3(1), LogoShowDuration)->SetEasing(Engine::Easing::OutQuad);
    Engine::UiTweens::Fade(*logo, 1, LogoShowDuration)->SetEasing(Engine::Easing::OutQuad);
    logo->SetColor(Engine::Color::White);
}

void StartUpMediator::OnEnable() {
    ViewMediator::OnEnable();
    if (IsShown()) App::Instance()->LoadLoginScene();
}

void StartUpMediator::OnDisable() {
    ViewMediator::OnDisable();
    // The scene may not be there to close, in which case nothing is done.
    if (const auto scene = Engine::Scene::Find(App::LoginScene)) scene->Close();
}

void StartUpMediator::ShowPlayTips() const {
    const Ref<LanguageManager>& language = LanguageManager::Instance();
    // The line of tips is optional: a panel without it simply shows none, whereas Start requires
    // the logo.
    if (const auto tips = FindPart<Engine::UiText>("Logo/PlayTips"))
        tips->SetText(language->DealArabic(language->Get("Login.PlayTips")));
}

}  // namespace Tovarin::Qor::UI
