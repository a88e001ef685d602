/*
 * Runs one guide step from its notification to its close. HandleNotification passes the step to
 * ShowGuide, which waits out the delay; ExecuteShowGuide then plays a story if one is due, and
 * ShowGuidePanel places the spot, the hint and the masks. From there the spot keeps itself going,
 * as the end of one tween starts the next, until the target is gone or StopSpot kills the tween.
 * The step is kept in `currentData` and the target in `targetRt`, which delayed calls and tweens
 * read when they run.
 */
#include "popups/guide/GuideMediator.h"

#include "engine/system/display/Screen.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/UiText.h"
#include "framework/time/CoroutineProvider.h"
#include "popups/guide/UIGuideManager.h"
#include "resources/LanguageManager.h"
#include "services/GameUtils.h"
#include "services/ScriptHost.h"
#include "services/constants/NotiConst.h"
#include "ui/UIManager.h"
#include "widgets/EventUtils.h"
#include "widgets/buttons/ButtonEx.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::UiRect;

void Cancel(int& handle) {
    if (const auto provider = CoroutineProvider::ExistingInstance()) provider->CancelCallLater(handle);
    handle = 0;
}

// Counts the rectangle's own scale but not its parents': 100 by 40 at a scale of 1.5 gives 150 by
// 60.
Vector2 SizeOf(const UiRect& rect) {
    const Vector3 scale = rect.GetLocalScale();
    return rect.GetSize() * Vector2(scale.x, scale.y);
}

}  // namespace

std::vector<std::string> GuideMediator::ListNotifications() {
    return {NotiConst::OnShowGuide};
}

void GuideMediator::Start() {
    ViewMediator::Start();
    if (std::exchange(_inited, true)) return;

    _spotRectTransform = RequirePart<UiRect>("Panel/Spot");
    _cgMask = RequirePart<Engine::CanvasGroup>("Panel/Spot/Mask");
    _btnMask = RequirePart<ButtonEx>("Panel/Spot/Mask");
    _btnTopMask = RequirePart<ButtonEx>("Panel/Spot/Mask/TopMask");
    _btnLeftMask = RequirePart<ButtonEx>("Panel/Spot/Mask/LeftMask");
    _btnBottomMask = RequirePart<ButtonEx>("Panel/Spot/Mask/BottomMask");
    _btnRightMask = RequirePart<ButtonEx>("Panel/Spot/Mask/RightMask");
    _goTextLeft = Share(&RequirePart<UiRect>("Panel/Spot/TextLeft")->GetSceneObject());
    _goTextRight = Share(&RequirePart<UiRect>("Panel/Spot/TextRight")->GetSceneObject());
    _textLeft = RequirePart<Engine::UiText>("Panel/Spot/TextLeft/Message/Text");
    _textRight = RequirePart<Engine::UiText>("Panel/Spot/TextRight/Message/Text");

    _spotRectTransform->GetSceneObject().SetActive(false);
    // A pooled view comes back with what was attached to it before.
    for (const Ref<ButtonEx>& side : {_btnTopMask, _btnLeftMask, _btnBottomMask, _btnRightMask})
        EventUtils::SetClick(side, {this, &GuideMediator::AttentionMask});
}

void GuideMediator::HandleNotification(const Ref<INotification>& notification) {
    if (!IsShown() || Require(notification, "the notification").GetName() != NotiConst::OnShowGuide) return;
    UIManager::Instance()->CloseChilds(_mediatorName, true);
    const Ref<Data> data = notification->GetBody().As<Data>();
    if (!data) return;
    const Ref<SceneObject> target = data->Get("target").As<SceneObject>();
    // Compared before ShowGuide, since ShowGuidePanel replaces targetRt. The same target keeps the
    // spot's present size; a new one makes it grow from spotStartSize.
    _doSizeDelta = !Alive(targetRt) || target.get() != &targetRt->GetSceneObject();
    ShowGuide(data);
}

void GuideMediator::ShowGuide(const Ref<Data>& data) {
    if (!data) return;
    _isClosing = false;
    if (data->Get("target").IsNone() && Alive(_spotRectTransform))
        _spotRectTransform->GetSceneObject().SetActive(false);
    currentData = data;

    const int delay = data->GetInt("guide_delay");
    if (delay <= 0) return ExecuteShowGuide();
    // A step that comes during the wait restarts it, and the delayed call then shows currentData
    // as it is at that time.
    Cancel(_callLaterShowHandle);
    _callLaterShowHandle =
        CoroutineProvider::Instance()->CallLater({this, &GuideMediator::ExecuteShowGuide}, static_cast<float>(delay));
}

void GuideMediator::SetVisible(bool v) {
    const Ref<SceneObject> view = GetViewObject();
    // Showing is refused between ClosePrepare and the next step, so that a panel about to close
    // does not come back; hiding still works then.
    if ((v && _isClosing) || !view || !Alive(_spotRectTransform) || view->IsActiveSelf() == v) return;
    view->SetActive(v);
    if (v) RestartPulse();
}

void GuideMediator::Close() {
    // The step is recorded before the panel goes, or the manager's next check would pick it again.
    // Return steps carry -1 as their seq and are not recorded.
    if (currentData && currentData->GetInt("skip_delay") > 0 && currentData->GetInt("seq") > 0)
        UIGuideManager::Instance()->SkipGuide(currentData->GetString("mission_id"), currentData->GetInt("seq"));
    StopSpot();
    UIManager::Instance()->Close(_mediatorName, true);
}

void GuideMediator::CloseGuide() {
    StopSpot();
    UIGuideManager::Instance()->Close();
}

void GuideMediator::ClosePrepare() {
    _isClosing = true;
    if (Alive(_spotRectTransform)) _spotRectTransform->GetSceneObject().SetActive(false);
}

void GuideMediator::OnDestroy() {
    ViewMediator::OnDestroy();
    // The view goes back to the pool, where nothing of this panel may go on.
    StopSpot();
    CancelCalls();
    _inited = false;
    _spotRectTransform = nullptr;
    _cgMask = nullptr;
    _btnMask = _btnTopMask = _btnLeftMask = _btnBottomMask = _btnRightMask = nullptr;
    _goTextLeft = _goTextRight = nullptr;
    _textLeft = _textRight = nullptr;
    targetRt = nullptr;
    currentData = nullptr;
}

void GuideMediator::ExecuteShowGuide() {
    _callLaterShowHandle = 0;
    if (!currentData) return;
    const int storyId = currentData->GetInt("story_dialogue_id");
    // ReadStory also notes the story as told, so it is asked once per run. When it says yes, the
    // guide waits for the story panel and goes on in OnStoryStateChange.
    if (!UIGuideManager::Instance()->ReadStory(storyId)) return ShowGuidePanel();

    const Ref<ScriptHost> host = ScriptHost::Find();
    if (!host) return;
    host->OpenPanel(
        StoryPanel, false,
        {this, [this, storyId] {
             const Ref<IViewMediator> story = UIManager::Instance()->GetMediator(ScriptHost::PanelMediator, StoryPanel);
             if (!story) return;
             story->AddListener(MediatorEvent::OnStateChangeStart, {this, &GuideMediator::OnStoryStateChange});
             SendNotification(NotiConst::OnShowStory, Data::Of({{"storyId", storyId}, {"canSkip", false}}));
         }});
}

void GuideMediator::OnStoryStateChange(const Ref<IEvent>& evt) {
    const ViewState* state = evt->GetParams().If<ViewState>();
    if (!state || *state != ViewState::Show) ShowGuidePanel();
}

void GuideMediator::ShowGuidePanel() {
    if (!currentData) return;
    const Ref<Data> data = currentData;
    if (const int mission = data->GetInt("complete_mission_id"); mission > 0)
        SendNotification(NotiConst::OnCompleteMission, mission);
    const int mask = data->GetInt("mask");
    // A step with a mask of 2 or more has reported its mission by now, but leaves the panel as it
    // is.
    if (mask > 1) return;

    const Ref<SceneObject> target = data->Get("target").As<SceneObject>();
    CancelCalls();
    if (const Ref<SceneObject> view = GetViewObject(); Alive(target) && view && Alive(_spotRectTransform)) {
        // The click of an earlier step must go first, or a step that may not be skipped would
        // still close on a tap.
        EventUtils::RemoveClick(_btnMask);
        // With mask 0 the mask object is switched off below, so such a step is skipped by the
        // timer alone.
        if (const int skipDelay = data->GetInt("skip_delay"); skipDelay > 0) {
            EventUtils::AddClick(_btnMask, {this, &GuideMediator::Close});
            _callLaterSkipHandle =
                CoroutineProvider::Instance()->CallLater({this, &GuideMediator::Close}, static_cast<float>(skipDelay));
        }
        view->GetTransform().SetLocalScale(Vector3(1));
        view->MakeLastSibling();

        targetRt = Share(UiRect::Of(target.get()));
        if (!targetRt) return;
        for (const Ref<ButtonEx>& side : {_btnTopMask, _btnLeftMask, _btnBottomMask, _btnRightMask})
            side->SetEnabled(mask > 0);
        _cgMask->GetSceneObject().SetActive(mask > 0);
        if (mask > 0) _cgMask->SetAlpha(0);

        // The old tween has to end before the size is reset, as its next step would write its own
        // size again. The position is set before the hint, which picks its side from where the
        // spot stands.
        StopSpot();
        if (_doSizeDelta) _spotRectTransform->SetSizeDelta(spotStartSize);
        SetSpotPosition();
        SetHint(data->GetString("guide_text"));
        ShowSpot(*targetRt);
    }

    // The sub panel opens with or without a target. A step that has neither leaves nothing to
    // show, so the panel closes.
    if (const std::string subPanel = data->GetString("open_sub_panel"); !subPanel.empty()) {
        if (const Ref<ScriptHost> host = ScriptHost::Find())
            host->OpenSubPanel(fmt::format(fmt::runtime(SubPanel), subPanel), _mediatorName);
    } else if (!Alive(target)) {
        Close();
    }
}

// Starts the chain: half a second to the target's size, then SpotScaleUp. The spot is hidden at
// first, and SetSpotPosition turns it on again during the tween if the target is active.
void GuideMediator::ShowSpot(const UiRect& target) {
    _spotRectTransform->GetSceneObject().SetActive(false);
    Engine::UiTweens::Resize(*_spotRectTransform, SizeOf(target), SpotTweenDuration)
        ->OnStep({this, &GuideMediator::FollowSpotPosition})
        .OnComplete({this, &GuideMediator::SpotScaleUp});
}

void GuideMediator::SetHint(const std::string& text) {
    if (text.empty()) {
        _goTextLeft->SetActive(false);
        _goTextRight->SetActive(false);
        return;
    }
    // The hint goes to the side with more room.
    const bool isOnRight = _spotRectTransform->GetPosition().x >= static_cast<float>(Engine::Screen::GetWidth()) * 0.5f;
    // On a screen 1000 wide, a spot at 500 or more counts as right and gets the left text.
    _goTextLeft->SetActive(isOnRight);
    _goTextRight->SetActive(!isOnRight);
    (isOnRight ? _textLeft : _textRight)->SetText(LanguageManager::Instance()->DealArabic(text));
}

void GuideMediator::SetSpotPosition() {
    if (!Alive(targetRt) || !Alive(_spotRectTransform)) return;
    _spotRectTransform->GetSceneObject().SetActive(targetRt->GetSceneObject().IsActiveInHierarchy());
    if (_spotRectTransform->GetPosition() == targetRt->GetPosition()) return;
    GameUtils::SetPositionTo(*_spotRectTransform, *targetRt);
    _spotPosition = _spotRectTransform->GetPosition();
}

void GuideMediator::FollowSpotPosition() {
    // The first step of all comes before the spot has been placed.
    if (std::exchange(_followFlag, 1) > 0) SetSpotPosition();
}

// A target of 200 by 80 makes the spot swing between 200 by 80 and 212 by 92, half a second each
// way. The size is read anew for each half, so a target that changes size is followed.
void GuideMediator::SpotScaleUp() {
    if (CheckTarget()) ScaleSpotTo(SizeOf(*targetRt) + Vector2(SpotScaleUpDelta), &GuideMediator::SpotScaleDown);
}

void GuideMediator::SpotScaleDown() {
    if (CheckTarget()) ScaleSpotTo(SizeOf(*targetRt), &GuideMediator::SpotScaleUp);
}

void GuideMediator::ScaleSpotTo(Vector2 size, void (GuideMediator::*next)()) {
    _spotRectTransform->GetSceneObject().SetActive(true);
    Engine::UiTweens::Resize(*_spotRectTransform, size, SpotTweenDuration)
        ->SetEasing(Engine::Easing::InOutQuad)
        .OnStep({this, &GuideMediator::FollowSpotPosition})
        .OnComplete({this, next});
}

bool GuideMediator::CheckTarget() {
    if (!Alive(_spotRectTransform)) return false;
    if (Alive(targetRt) && targetRt->GetSceneObject().IsActiveInHierarchy()) return true;
    CloseGuide();
    return false;
}

void GuideMediator::RestartPulse() {
    StopSpot();
    // Read before the reset, as it picks the first move: with spotStartSize at 1, a width of 150
    // sends the spot past the target at once, and a width of 1 sends it to the target's own size.
    const float width = _spotRectTransform->GetSizeDelta().x;
    _spotRectTransform->SetSizeDelta(spotStartSize);
    width > spotStartSize.x ? SpotScaleUp() : SpotScaleDown();
}

void GuideMediator::StopSpot() const {
    if (Alive(_spotRectTransform)) Engine::Tweens::Kill(*_spotRectTransform);
}

void GuideMediator::AttentionMask() {
    DoAttentionMask(1);
    RestartPulse();
}

void GuideMediator::DoAttentionMask(int times) {
    if (times <= 0 || !Alive(_cgMask) || _cgMask->GetAlpha() >= 0.5f) return;
    const Ref<Engine::Sequence> flash = Engine::Tweens::NewSequence();
    flash->Append(Engine::UiTweens::Fade(*_cgMask, 1, 0.1f));
    // The last flash holds for 0.3 seconds between fades of 0.1, so it lasts 0.5 like one tween of
    // the spot. Earlier ones skip the hold: three times makes 0.2, 0.2 and 0.5 seconds.
    if (times == 1) flash->AppendInterval(SpotTweenDuration - 0.2f);
    flash->Append(Engine::UiTweens::Fade(*_cgMask, 0, 0.1f));
    if (times > 1) flash->AppendCallback({this, [this, times] { DoAttentionMask(times - 1); }});
    // Tied to the mask, so StopSpot, which kills the spot's tweens, lets the flash run on.
    flash->SetTarget(_cgMask);
}

void GuideMediator::CancelCalls() {
    Cancel(_callLaterShowHandle);
    Cancel(_callLaterSkipHandle);
}

}  // namespace Tovarin::Qor::UI
