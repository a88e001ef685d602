#include "popups/NumberSelectorMediator.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/text/Parse.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "framework/time/TimerManager.h"
#include "resources/LanguageManager.h"
#include "services/GameUtils.h"
#include "ui/UIManager.h"
#include "widgets/EventUtils.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::EventKind;

constexpr float HoldInterval = 0.1f;
constexpr float HoldDelay = 0.3f;
constexpr char DefaultTitleKey[] = "Popup.SetNumberTitle";
constexpr char CostIconFormat[] = "Icons/ResIcons/Res{}";

/// Steps the selector that made it first, which is kept for the run.
struct Shared {
    Ref<TimerEvent> changeValueTimer;
};

void Wire(ButtonEx& button, const Action& onDown, const Action& onUp, const Action& onClick) {
    const std::pair<EventKind, const Action&> handlers[] = {
        {EventKind::PointerDown, onDown}, {EventKind::PointerUp, onUp}, {EventKind::PointerClick, onClick}};
    for (const auto& [kind, handler] : handlers) {
        EventUtils::RemoveButtonAllListeners(button, kind);
        EventUtils::AddButtonListener(button, kind, handler);
    }
}

}  // namespace

NumberSelectorMediator::NumberSelectorMediator(const std::string& mediatorName, const std::string& assetPath)
    : PopupMediator(Settings<NumberSelectorMediator>{mediatorName, assetPath}, PopupNoti::SetNumberSelectorData),
      _timerManager(TimerManager::Instance()) {}

void NumberSelectorMediator::OnConstructed() {
    PopupMediator::OnConstructed();
    Ref<TimerEvent>& timer = Lasting<Shared>().changeValueTimer;
    if (!timer)
        timer = _timerManager->CreateTimer(TimerEvent::TimerAction(this, &NumberSelectorMediator::OnUpdate),
                                           HoldInterval, 0, HoldDelay);
}

void NumberSelectorMediator::Start() {
    PopupMediator::Start();
    _btnConfirm = RequirePart<ButtonEx>("Panel/BtnConfirm");
    _btnConfirmCost = RequirePart<ButtonEx>("Panel/BtnConfirmCost");
    _costImage = RequirePart<Engine::UiImage>("Panel/BtnConfirmCost/LabelMoney/Icon");
    _costText = RequirePart<Engine::UiText>("Panel/BtnConfirmCost/LabelMoney/Text");
    _btnClose = RequirePart<ButtonEx>("Panel/BtnClose");
    _btnAdd = RequirePart<ButtonEx>("Panel/BtnAdd");
    _btnReduce = RequirePart<ButtonEx>("Panel/BtnReduce");
    _txtTitle = RequirePart<Engine::UiText>("Panel/Title");
    _iconImage = RequirePart<Engine::UiImage>("Panel/Icon/Image");
    _inputNumber = RequirePart<Engine::InputField>("Panel/InputNumber");
    _sliderNumber = RequirePart<Engine::Slider>("Panel/SliderNumber");

    EventUtils::SetClick(_btnConfirm, {this, &NumberSelectorMediator::OnConfirm});
    Wire(*_btnAdd, {this, &NumberSelectorMediator::StartAdd}, {this, &NumberSelectorMediator::StopChangeValue},
         {this, &NumberSelectorMediator::Add});
    Wire(*_btnReduce, {this, &NumberSelectorMediator::StartReduce}, {this, &NumberSelectorMediator::StopChangeValue},
         {this, &NumberSelectorMediator::Reduce});
    _sliderNumber->onValueChanged->RemoveAllListeners();
    _sliderNumber->onValueChanged->AddListener({this, &NumberSelectorMediator::OnValueChanged});
    _inputNumber->SetText("0");
    _inputNumber->onEndEdit->RemoveAllListeners();
    _inputNumber->onEndEdit->AddListener({this, &NumberSelectorMediator::OnEndEdit});
    EventUtils::SetClick(_btnClose, {this, &NumberSelectorMediator::Close});
}

void NumberSelectorMediator::OnDestroy() {
    PopupMediator::OnDestroy();
    StopChangeValue();
    _onConfirmAction = {};
    _btnConfirm = _btnConfirmCost = _btnClose = _btnAdd = _btnReduce = nullptr;
    _txtTitle = _costText = nullptr;
    _iconImage = _costImage = nullptr;
    _inputNumber = nullptr;
    _sliderNumber = nullptr;
}

void NumberSelectorMediator::Fill(const Data& data) {
    const std::string costType = data.GetString("costType");
    const Action callbackNotEnough = GameUtils::ReadAction<>(data, "callbackNotEnough");
    const int maxValue = data.GetInt("maxValue");

    _costPrice = 0;
    if (!costType.empty()) {
        UIManager::Instance()->ShowSprite(_costImage, fmt::format(CostIconFormat, costType));
        _costPrice = data.GetInt("costPrice");
    }

    _btnConfirmCost->onClick->RemoveAllListeners();
    if (maxValue <= 0) {
        if (callbackNotEnough)
            _btnConfirmCost->onClick->AddListener(Action({this, &NumberSelectorMediator::Close}) += callbackNotEnough);
        _btnConfirmCost->SetInteractable(static_cast<bool>(callbackNotEnough));
    } else {
        _btnConfirmCost->onClick->AddListener({this, &NumberSelectorMediator::OnConfirm});
        _btnConfirmCost->SetInteractable(true);
    }
    _btnConfirm->GetSceneObject().SetActive(_costPrice == 0);
    _btnConfirmCost->GetSceneObject().SetActive(_costPrice > 0);

    _onConfirmAction = GameUtils::ReadAction<int>(data, "onConfirmAction");
    _sliderNumber->SetMinValue(static_cast<float>(data.GetInt("minValue")));
    _sliderNumber->SetMaxValue(static_cast<float>(maxValue <= 0 ? 1 : maxValue));
    SetSliderValue(data.GetInt("value"));

    const std::string icon = data.GetString("icon");
    _iconImage->GetSceneObject().SetActive(!icon.empty());
    if (!icon.empty()) UIManager::Instance()->ShowSprite(_iconImage, icon);

    const std::string title = data.GetString("title");
    const Ref<LanguageManager>& language = LanguageManager::Instance();
    _txtTitle->SetText(language->DealArabic(title.empty() ? language->Get(DefaultTitleKey) : title));
}

void NumberSelectorMediator::SetSliderValue(int value) {
    SetInputValue(value);
    if (Alive(_sliderNumber)) _sliderNumber->SetValue(static_cast<float>(value));
}

void NumberSelectorMediator::SetInputValue(int value) {
    if (!Alive(_sliderNumber) || !Alive(_inputNumber)) return;
    const int lo = Truncate<int>(_sliderNumber->GetMinValue());
    const int hi = Truncate<int>(_sliderNumber->GetMaxValue());
    value = std::max(lo, std::min(hi, value));
    _inputNumber->SetText(std::to_string(value));

    // Both may be near the limit of their type.
    const auto total = static_cast<std::int64_t>(_costPrice) * value;
    if (_costPrice > 0) _costText->SetText(GameUtils::FormatNumber(static_cast<float>(total)));
    _btnReduce->SetInteractable(lo < value);
    _btnAdd->SetInteractable(value < hi);
}

void NumberSelectorMediator::OnEndEdit(const std::string& text) {
    if (text.empty()) return SetSliderValue(0);
    SetSliderValue(Engine::TryParse<std::int32_t>(text).value_or(GetSliderValue()));
}

void NumberSelectorMediator::OnValueChanged(float value) {
    SetInputValue(Truncate<int>(value));
}

void NumberSelectorMediator::StartChangeValue(int direction) {
    _changeValueStartTime = Engine::Time::GetTime();
    _changeValue = direction;
    _timerManager->AddTimer(Lasting<Shared>().changeValueTimer);
}

void NumberSelectorMediator::StopChangeValue() {
    _changeValue = 0;
    _timerManager->RemoveTimer(Lasting<Shared>().changeValueTimer);
}

void NumberSelectorMediator::Add() {
    const int value = GetSliderValue();
    SetSliderValue(value < std::numeric_limits<int>::max() ? value + 1 : value);
}

void NumberSelectorMediator::Reduce() {
    const int value = GetSliderValue();
    SetSliderValue(value > std::numeric_limits<int>::min() ? value - 1 : value);
}

void NumberSelectorMediator::OnUpdate(double /*time*/, double /*lastTime*/) {
    if (_changeValue == 0 || !Alive(_sliderNumber)) return;
    const double held = Engine::Time::GetTime() - _changeValueStartTime;
    const auto step = static_cast<float>(_changeValue * std::ceil(held * held));
    _sliderNumber->SetValue(_sliderNumber->GetValue() + step);

    // The lower stop is 1 itself, not the minimum.
    const float value = _sliderNumber->GetValue();
    if (value <= 1 || value >= _sliderNumber->GetMaxValue()) StopChangeValue();
}

void NumberSelectorMediator::OnConfirm() {
    const int value = GetSliderValue();
    _onConfirmAction(value);
    Close();
}

void NumberSelectorMediator::Close() {
    UIManager::Instance()->Close(_mediatorName);
}

int NumberSelectorMediator::GetSliderValue() const {
    return Alive(_sliderNumber) ? Truncate<int>(_sliderNumber->GetValue()) : 0;
}

}  // namespace Tovarin::Qor::UI
