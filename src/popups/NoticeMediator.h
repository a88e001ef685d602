#pragma once

#include <string>

#include "popups/PopupNoti.h"
#include "ui/ViewMediator.h"

namespace Engine {
class UiRect;
class UiText;
}  // namespace Engine

namespace Tovarin::Qor::UI {

class ButtonEx;

/// A one-line marquee on the top layer. Messages are queued; a moment after the last, the notice opens and scrolls them
/// across newest first, then those that came meanwhile, and closes. After the player closes it, messages only queue
/// for a while.
class NoticeMediator : public ViewMediator {
public:
    static constexpr char Name[] = "NoticeMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/NoticePanel";
    static constexpr int Layer = ViewLayer::Top;

    /// The most messages that are kept.
    static inline int maxMessageCount = 5;

    /// Seconds from the last message to the opening.
    static inline float showDelay = 0.5f;

    /// Pixels a second.
    static inline float scrollSpeed = 120;

    /// Spaces between two messages.
    static inline int messageSpacing = 15;

    /// Seconds after a close by the player in which nothing opens.
    static inline int closeCd = 120;

    explicit NoticeMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ViewMediator(Settings<NoticeMediator>{mediatorName, assetPath}) {}

    static void Show(const std::string& message);

    /// Drops the oldest when there are too many.
    static void AddMessage(const std::string& message);
    static void DoShow();
    static void CloseByUser();

    /// Newest first.
    static std::string GetMessage();
    static void ClearMessage();

    std::vector<std::string> ListNotifications() override { return {PopupNoti::SetNoticeData}; }
    void Start() override;
    void OnDestroy() override;
    void HandleNotification(const Ref<INotification>& notification) override;

    /// Scrolls the line across; a pass that is under way goes first. Empty closes the notice.
    void Play(const std::string& message);
    void ClosePanel();

private:
    Ref<Engine::UiText> _txtComponent;
    Ref<Engine::UiRect> _txtRectTransform;
    Ref<ButtonEx> _btnClose;

    /// The right edge of the text's parent, in its own space.
    float _containerWidth = 0;
    bool _isPlaying = false;
    bool _needPlay = false;
};

}  // namespace Tovarin::Qor::UI
