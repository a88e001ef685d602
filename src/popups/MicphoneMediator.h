#pragma once

#include <optional>

#include "framework/data/Data.h"
#include "ui/ViewMediator.h"

namespace Engine {
class Slider;
class UiText;
}  // namespace Engine

namespace Tovarin::Qor {
class SoundManager;
}

namespace Tovarin::Qor::UI {

class Micphone;

/// Records a voice message while it is open, shows the level, and hushes the music. A tap anywhere on it closes it.
/// The scripts drive it by the notifications of `MicphoneNoti`.
class MicphoneMediator : public ViewMediator {
public:
    static constexpr char Name[] = "MicphoneMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/MicphonePanel";
    static constexpr int Layer = ViewLayer::Popup;
    static constexpr float MusicFade = 0.5f;
    static constexpr float NoMicrophoneNotice = 4;

    /// Is given the voice bytes and their length in seconds.
    using ClipBytesCallback = Delegate<void(const Bytes& bytes, float length)>;

    /// Is given a record of "content", the bytes in Base64, and "length".
    using ClipStringCallback = Delegate<void(const Ref<Data>& record)>;

    explicit MicphoneMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ViewMediator(Settings<MicphoneMediator>{mediatorName, assetPath}) {}

    std::vector<std::string> ListNotifications() override;
    void HandleNotification(const Ref<INotification>& notification) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Starts or stops the level's timer, which all these popups share: it updates the first one made.
    static void SetVolUpdateState(bool flag);
    void OnUpdate(double time, double lastTime);

    /// Without a text, the one it was given last, if any.
    void SetLabel(const std::optional<std::string>& text = std::nullopt);

    /// Both stop the recording, and call back only when something was heard in it; but without any recording
    /// `GetClipString` calls back with a "length" of 0 and no "content".
    void GetClipBytes(const ClipBytesCallback& callback);
    void GetClipString(const ClipStringCallback& callback);

    void Close();

protected:
    void OnConstructed() override;

private:
    /// Null when there is no recording, or nothing was heard in it.
    std::optional<Bytes> TakeRecording();

    Ref<Engine::UiText> _txtLabel;
    Ref<Engine::Slider> _sliderVol;
    Ref<Micphone> _micphone;
    Ref<SoundManager> _soundManager;

    /// Kept from one view to the next.
    std::optional<std::string> _labelText;
};

}  // namespace Tovarin::Qor::UI
