#pragma once

#include "framework/data/Data.h"
#include "ui/ViewMediator.h"

namespace Engine {
class CanvasGroup;
class UiRect;
class UiText;
}  // namespace Engine

namespace Tovarin::Qor::UI {

class ButtonEx;

/// The guide's overlay. A "spot" sits over the target and breathes, a hint may show beside it, and invisible masks
/// around it may take the taps that miss it, flashing when they do. A step may first play a story, tells the scripts
/// of a mission step done ("OnCompleteMission"), may open a sub panel, and may be skipped by a tap or by itself.
///
/// The guide manager opens it and sends it each step in "OnShowGuide"; see `ShowGuide` for the fields it reads.
class GuideMediator : public ViewMediator {
public:
    static constexpr char Name[] = "GuideMediator";
    static constexpr char ViewComponentAsset[] = "UI/Guide/GuidePanel";
    static constexpr int Layer = ViewLayer::Popup;
    static constexpr char StoryPanel[] = "UI/Story/StoryPanel";

    /// Filled with the step's "open_sub_panel".
    static constexpr char SubPanel[] = "UI/Guide/SubPanel/{0}";

    /// What the spot starts to grow from.
    static inline Vector2 spotStartSize{1, 1};

    explicit GuideMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ViewMediator(Settings<GuideMediator>{mediatorName, assetPath}) {}

    std::vector<std::string> ListNotifications() override;
    void Start() override;
    void HandleNotification(const Ref<INotification>& notification) override;

    /// Shows the step, after its "guide_delay" in whole seconds and its story if it has one. Its fields:
    /// "target", the object to point at; "story_dialogue_id" and "complete_mission_id", above 0 for a story and a step
    /// done; "mask", 0 to let every tap through, 1 for the masks, more to show nothing; "skip_delay", above 0 for a
    /// step that a tap on the mask skips and that skips itself after that many seconds; "guide_text" for the hint;
    /// "open_sub_panel"; "seq" and "mission_id", which name the step that is skipped.
    void ShowGuide(const Ref<Data>& data);

    void SetVisible(bool v);

    /// Skips the step when it may be skipped, and closes the panel.
    void Close();

    /// Ends the guide, as when the target has gone.
    void CloseGuide();

    /// Hides the spot before the manager's delayed close.
    void ClosePrepare();

    void OnDestroy() override;

    const Ref<Engine::UiRect>& GetTargetRt() const { return targetRt; }

    Ref<Data> currentData;

private:
    /// How much larger than the target the spot grows.
    static constexpr float SpotScaleUpDelta = 12;
    static constexpr float SpotTweenDuration = 0.5f;

    void ExecuteShowGuide();
    void ShowGuidePanel();
    void OnStoryStateChange(const Ref<IEvent>& evt);
    void ShowSpot(const Engine::UiRect& target);
    void SetHint(const std::string& text);
    void SetSpotPosition();
    void FollowSpotPosition();

    /// The two halves of the breathing; each ends the guide when the target has gone.
    void SpotScaleUp();
    void SpotScaleDown();
    void ScaleSpotTo(Vector2 size, void (GuideMediator::*next)());
    bool CheckTarget();
    void RestartPulse();
    void StopSpot() const;

    void AttentionMask();
    void DoAttentionMask(int times);
    void CancelCalls();

    Ref<Engine::UiRect> targetRt;
    Ref<Engine::UiRect> _spotRectTransform;
    Ref<Engine::CanvasGroup> _cgMask;
    Ref<ButtonEx> _btnMask;
    Ref<ButtonEx> _btnTopMask, _btnLeftMask, _btnBottomMask, _btnRightMask;
    Ref<SceneObject> _goTextLeft, _goTextRight;
    Ref<Engine::UiText> _textLeft, _textRight;
    int _callLaterShowHandle = 0;
    int _callLaterSkipHandle = 0;
    int _followFlag = 0;
    Vector3 _spotPosition;
    bool _doSizeDelta = false;
    bool _isClosing = false;
    bool _inited = false;
};

}  // namespace Tovarin::Qor::UI
