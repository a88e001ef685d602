#include "popups/NoticeMediator.h"

#include <deque>

#include "engine/animation/tweens/Tweens.h"
#include "engine/ui/text/UiText.h"
#include "framework/time/CoroutineProvider.h"
#include "popups/PopupManager.h"
#include "resources/LanguageManager.h"
#include "services/App.h"
#include "ui/UIManager.h"
#include "widgets/EventUtils.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

struct Shared {
    /// Server seconds of the player's last close.
    double closeTime = 0;

    /// Oldest first.
    std::deque<std::string> messageList;
    int callLaterHandle = 0;
};

Shared& Notice() {
    return Lasting<Shared>();
}

void CloseNotice() {
    PopupManager::Instance()->CloseNotice();
}

}  // namespace

void NoticeMediator::Show(const std::string& message) {
    const double now = App::GetServerTime();
    AddMessage(message);
    if (Notice().callLaterHandle != 0) CoroutineProvider::Instance()->CancelCallLater(Notice().callLaterHandle);
    if (now - Notice().closeTime < closeCd) {
        Notice().callLaterHandle = 0;
        return UIManager::Instance()->Close(Name);
    }
    Notice().callLaterHandle = CoroutineProvider::Instance()->CallLater(DoShow, showDelay);
}

void NoticeMediator::AddMessage(const std::string& message) {
    std::deque<std::string>& messages = Notice().messageList;
    messages.push_back(message);
    if (std::ssize(messages) > maxMessageCount) messages.pop_front();
}

void NoticeMediator::DoShow() {
    Notice().callLaterHandle = 0;
    UIManager::Instance()->Open<NoticeMediator>(false, {},
                                                [] { App::Instance()->SendNotification(PopupNoti::SetNoticeData); });
}

void NoticeMediator::CloseByUser() {
    Notice().closeTime = App::GetServerTime();
    UIManager::Instance()->Close(Name);
}

std::string NoticeMediator::GetMessage() {
    const std::string separator(std::max(1, messageSpacing), ' ');
    const std::deque<std::string>& messages = Notice().messageList;
    std::string line;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
        line.append(message == messages.rbegin() ? "" : separator).append(*message);
    return line;
}

void NoticeMediator::ClearMessage() {
    Notice().messageList.clear();
}

void NoticeMediator::Start() {
    ViewMediator::Start();
    _btnClose = FindPart<ButtonEx>("Panel/BtnClose");
    if (_btnClose) EventUtils::SetClick(_btnClose, CloseNotice);
    _txtComponent = FindPart<Engine::UiText>("Panel/Message/Text");
    _txtRectTransform = _txtComponent ? Share(&_txtComponent->GetUiRect()) : nullptr;
    if (const Engine::UiRect* container = _txtRectTransform ? _txtRectTransform->GetParentRect() : nullptr)
        _containerWidth = container->GetRect().width + container->GetRect().x;
}

// A pass that is under way ends here, so that it cannot close the notice that opens next.
void NoticeMediator::OnDestroy() {
    ViewMediator::OnDestroy();
    if (Alive(_txtRectTransform)) Engine::Tweens::Kill(*_txtRectTransform);
    if (!_btnClose) return;
    if (Alive(_btnClose)) EventUtils::RemoveClick(_btnClose);
    _btnClose = nullptr;
    _txtComponent = nullptr;
    _txtRectTransform = nullptr;
    _isPlaying = false;
    _needPlay = false;
}

void NoticeMediator::HandleNotification(const Ref<INotification>& notification) {
    if (IsShown() && Require(notification, "the notification").GetName() == PopupNoti::SetNoticeData)
        Play(GetMessage());
}

void NoticeMediator::Play(const std::string& message) {
    if (message.empty()) {
        _isPlaying = false;
        _needPlay = false;
        return ClosePanel();
    }
    if (_isPlaying) {
        _needPlay = true;
        return;
    }
    ClearMessage();
    _isPlaying = true;
    _needPlay = false;
    if (!Alive(_txtComponent)) return;

    _txtComponent->SetText(LanguageManager::Instance()->DealArabic(message));
    const float width = _txtComponent->GetPreferredWidth();
    const float container = _containerWidth;
    Engine::UiRect& text = *_txtRectTransform;
    text.SetLocalPosition({width + container, text.GetLocalPosition().y, 0});
    Engine::Tweens::MoveLocal(text, Engine::Tweens::X, -container, (width + 2 * container) / scrollSpeed)
        ->SetEasing(Engine::Easing::Linear)
        .OnComplete({this, [this] {
                         if (!_needPlay) {
                             ClearMessage();
                             return ClosePanel();
                         }
                         _isPlaying = false;
                         Play(GetMessage());
                     }});
}

void NoticeMediator::ClosePanel() {
    UIManager::Instance()->Close(_mediatorName);
}

}  // namespace Tovarin::Qor::UI
