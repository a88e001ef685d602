/*
 * Drives the voice recording view: it passes notifications on to the `Micphone` part, shows the
 * level on a slider and hands the finished recording to a callback as bytes or as Base64 text. A
 * shared timer calls `OnUpdate` while the view is enabled. Background music is paused in `Start`
 * and resumed in `OnDisable`. Both ways of fetching a clip go through `TakeRecording`, which ends
 * the capture first.
 */
#include "popups/MicphoneMediator.h"

#include "engine/system/codecs/Base64.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/UiText.h"
#include "framework/time/TimerManager.h"
#include "popups/Micphone.h"
#include "popups/MicphoneNoti.h"
#include "popups/PopupManager.h"
#include "resources/LanguageManager.h"
#include "services/GameUtils.h"
#include "services/sound/AudioUtils.h"
#include "services/sound/SoundManager.h"
#include "ui/UIManager.h"
#include "widgets/EventUtils.h"

namespace Tovarin::Qor::UI {
namespace {

constexpr float LevelInterval = 0.2f;
constexpr float LevelDelay = 0.3f;

/// The level seen on the slider, for the peak that the microphone hears.
constexpr float LevelScale = 2;

struct SharedTimer {
    Ref<TimerEvent> levelTimer;
};

// Gives a reference, so that `OnConstructed` can fill the timer in and `SetVolUpdateState` can use
// it. The timer is held outside the mediator and outlasts a single view.
Ref<TimerEvent>& LevelTimer() {
    return Lasting<SharedTimer>().levelTimer;
}

}  // namespace

std::vector<std::string> MicphoneMediator::ListNotifications() {
    return {MicphoneNoti::GetClipBytes, MicphoneNoti::GetClipString, MicphoneNoti::StartRecord,
            MicphoneNoti::StopRecord,   MicphoneNoti::PlayRecord,    MicphoneNoti::SetLabel};
}

void MicphoneMediator::HandleNotification(const Ref<INotification>& notification) {
    const std::string& name = Require(notification, "the notification").GetName();
    const Value body = notification->GetBody();
    // Handled before the check for being shown, because a label may arrive before the view is
    // ready; it is kept until `Start` applies it.
    if (name == MicphoneNoti::SetLabel) {
        const std::string* text = body.If<std::string>();
        return SetLabel(text ? std::optional(*text) : std::nullopt);
    }
    if (!IsShown()) return;

    if (name == MicphoneNoti::GetClipBytes) {
        const ClipBytesCallback* callback = body.If<ClipBytesCallback>();
        return GetClipBytes(callback ? *callback : ClipBytesCallback());
    }
    // Comes before the check for a living recorder, since this request is answered even without
    // one.
    if (name == MicphoneNoti::GetClipString) return GetClipString(GameUtils::AsAction<const Ref<Data>&>(body));
    if (!Alive(_micphone)) return;
    if (name == MicphoneNoti::StartRecord) return _micphone->StartRecord();
    if (name == MicphoneNoti::StopRecord) return _micphone->StopRecord();
    if (name == MicphoneNoti::PlayRecord) return _micphone->PlayRecord();
}

void MicphoneMediator::Start() {
    ViewMediator::Start();
    _txtLabel = FindPart<Engine::UiText>("Panel/Text");
    _sliderVol = FindPart<Engine::Slider>("Panel/SliderVol");
    _micphone = FindPart<Micphone>("Panel/Micphone");
    if (const auto button = GetViewObject()->GetComponent<ButtonEx>())
        EventUtils::SetClick(button, {this, &MicphoneMediator::Close});

    SetVolUpdateState(true);
    // Without a device the view still opens, and the user is only told.
    if (Alive(_micphone) && _micphone->GetDeviceCount() == 0) {
        const std::string notice = LanguageManager::Instance()->Get("Chat.MicrophoneNotFound");
        PopupManager::Instance()->ShowToast(notice, {}, NoMicrophoneNotice);
    }
    // Takes the sound manager only if there is one already, so there may be no music to pause or
    // resume.
    _soundManager = SoundManager::ExistingInstance();
    if (_soundManager) _soundManager->PauseBackSound();
    SetLabel();
}

void MicphoneMediator::OnEnable() {
    ViewMediator::OnEnable();
    SetVolUpdateState(true);
}

// Undoes what enabling and starting set up: the level timer stops and the music returns with a
// fade.
void MicphoneMediator::OnDisable() {
    ViewMediator::OnDisable();
    SetVolUpdateState(false);
    if (Alive(_soundManager)) _soundManager->PlayBackSound({}, MusicFade);
}

void MicphoneMediator::OnDestroy() {
    ViewMediator::OnDestroy();
    SetVolUpdateState(false);
    // The capture is ended while the part can still be reached, before the references are dropped.
    if (Alive(_micphone)) _micphone->StopRecord();
    _txtLabel = nullptr;
    _sliderVol = nullptr;
    _micphone = nullptr;
}

void MicphoneMediator::SetVolUpdateState(bool flag) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    flag ? timers->AddTimer(LevelTimer()) : timers->RemoveTimer(LevelTimer());
}

void MicphoneMediator::OnUpdate(double, double) {
    // A peak of 0.3 moves the slider to 0.6.
    if (Alive(_sliderVol) && Alive(_micphone)) _sliderVol->SetValue(LevelScale * _micphone->GetVolume());
}

// A given text replaces the stored one. No text means showing the stored one again, which is how
// `Start` applies a label that came early.
void MicphoneMediator::SetLabel(const std::optional<std::string>& text) {
    if (text) _labelText = text;
    if (!_labelText) return;
    if (Alive(_txtLabel)) _txtLabel->SetText(LanguageManager::Instance()->DealArabic(*_labelText));
}

void MicphoneMediator::GetClipBytes(const ClipBytesCallback& callback) {
    if (!callback) return;
    // `length` is read after `TakeRecording`, which stops the capture and so sets it. A recording
    // that is too short brings no call at all.
    if (const std::optional<Bytes> bytes = TakeRecording()) callback(*bytes, _micphone->length);
}

void MicphoneMediator::GetClipString(const ClipStringCallback& callback) {
    if (!callback) return;
    const auto record = Make<Data>();
    // There are three outcomes: without a clip the callback gets a length of 0 and no content;
    // with a clip that is too short it is not called; otherwise it gets both.
    if (Alive(_micphone) && Alive(_micphone->GetAudioSource()->GetClip())) {
        const std::optional<Bytes> bytes = TakeRecording();
        if (!bytes) return;
        record->Set("content", Engine::Base64::Encode(*bytes));
        // The time of the whole capture, including any silence trimmed from the content.
        record->Set("length", _micphone->length);
    } else {
        record->Set("length", 0);
    }
    callback(record);
}

void MicphoneMediator::Close() {
    UIManager::Instance()->Close(_mediatorName);
}

void MicphoneMediator::OnConstructed() {
    ViewMediator::OnConstructed();
    // Only the first mediator constructed makes the timer; later ones find it there.
    if (!LevelTimer())
        LevelTimer() = TimerManager::Instance()->CreateTimer(TimerEvent::TimerAction(this, &MicphoneMediator::OnUpdate),
                                                             LevelInterval, 0, LevelDelay);
}

std::optional<Bytes> MicphoneMediator::TakeRecording() {
    if (!Alive(_micphone)) return std::nullopt;
    _micphone->StopRecord();
    const Ref<Engine::AudioClip>& clip = _micphone->GetAudioSource()->GetClip();
    if (!Alive(clip)) return std::nullopt;
    const std::vector<float> heard = AudioUtils::TrimSilence(*clip, 0);
    // Counted after trimming, so a long capture with little sound in it is turned down too;
    // exactly `VoiceRate` samples are enough.
    if (heard.size() < AudioUtils::VoiceRate) return std::nullopt;
    return AudioUtils::SamplesToBytes(heard);
}

}  // namespace Tovarin::Qor::UI
