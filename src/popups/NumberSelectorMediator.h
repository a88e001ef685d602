#pragma once

#include "popups/PopupMediator.h"
#include "popups/PopupNoti.h"

namespace Engine {
class InputField;
class Slider;
class UiImage;
class UiText;
}  // namespace Engine

namespace Halvane {
class TimerEvent;
class TimerManager;
}  // namespace Halvane

namespace Tovarin::Qor::UI {

class ButtonEx;

/// Picks a quantity: typed, slid, or stepped by buttons that go faster the longer they are held. Its record, from
/// `PopupManager::ShowNumberSelector`: "onConfirmAction", "value", "minValue", "maxValue", "icon", "title",
/// "costType", "costPrice" and "callbackNotEnough".
class NumberSelectorMediator : public PopupMediator {
public:
    static constexpr char Name[] = "NumberSelectorMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/NumberSelectorPanel";
    static constexpr int Layer = ViewLayer::Popup;

    explicit NumberSelectorMediator(const std::string& mediatorName = {}, const std::string& assetPath = {});

    void Start() override;
    void OnDestroy() override;

    /// Shows it in the field and on the slider, within the slider's range.
    void SetSliderValue(int value);

    /// Shows it in the field, and its price, within the slider's range.
    void SetInputValue(int value);

    /// Text that is no 32-bit integer leaves the value as it was.
    void OnEndEdit(const std::string& text);
    void OnValueChanged(float value);

    // Holding a button: +1 or -1.
    void StartAdd() { StartChangeValue(1); }
    void StartReduce() { StartChangeValue(-1); }
    void StartChangeValue(int direction);
    void StopChangeValue();

    void Add();
    void Reduce();

    /// A step of a hold, which grows with the square of the seconds held.
    void OnUpdate(double time, double lastTime);

    /// Calls back with the number, then closes.
    void OnConfirm();
    void Close();

protected:
    void OnConstructed() override;

private:
    void Fill(const Data& data) override;
    int GetSliderValue() const;

    Ref<TimerManager> _timerManager;
    Ref<ButtonEx> _btnConfirm;
    Ref<ButtonEx> _btnConfirmCost;
    Ref<ButtonEx> _btnClose;
    Ref<ButtonEx> _btnAdd;
    Ref<ButtonEx> _btnReduce;
    Ref<Engine::UiText> _txtTitle;
    Ref<Engine::UiText> _costText;
    Ref<Engine::UiImage> _iconImage;
    Ref<Engine::UiImage> _costImage;
    Ref<Engine::InputField> _inputNumber;
    Ref<Engine::Slider> _sliderNumber;
    int _changeValue = 0;
    int _costPrice = 0;
    double _changeValueStartTime = 0;
    Delegate<void(int)> _onConfirmAction;
};

}  // namespace Tovarin::Qor::UI
