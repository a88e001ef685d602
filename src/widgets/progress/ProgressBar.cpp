/*
 * Merges the records of the added progress units once a frame and moves a slider toward the
 * result. Update refills one record that the bar keeps, takes the shown fraction from it, and on
 * every fifth frame hands the same record to the label formatters and looks for the end. Adding a
 * unit opens a round and Done closes it; after that Update does nothing until a unit is added
 * again.
 */
#include "widgets/progress/ProgressBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"

namespace Halvane {
namespace {

const Registration<ProgressBar> ProgressBarRegistration;

/// Formatting allocates, so the labels wait for every fifth frame, and the end is noticed with them.
constexpr int FramesPerRefresh = 5;

float FractionOf(const ProgressInfo& info) {
    return static_cast<float>(info.value) / static_cast<float>(info.maxValue);
}

Ref<Engine::UiText> FindLabel(const SceneObject& bar, std::string_view name) {
    const Ref<SceneObject> child = bar.FindChild(name);
    return child ? child->GetComponent<Engine::UiText>() : nullptr;
}

}  // namespace

void ProgressBar::AddProgressUnit(const Ref<IProgressUnit>& progressUnit) {
    Require(progressUnit, "the progress unit");
    _isDone = false;
    if (std::ranges::find(_progressUnits, progressUnit) != _progressUnits.end()) return;
    _progressUnits.push_back(progressUnit);
    DispatchEvent(Make<Event>(ProgressEvent::OnAddProgressUnit, progressUnit, Share(this)));
}

void ProgressBar::RemoveProgressUnit(const Ref<IProgressUnit>& progressUnit) {
    // Taking away the last unit does not finish the round: Update returns on an empty list, so
    // OnComplete is not raised.
    if (std::erase(_progressUnits, progressUnit) > 0)
        DispatchEvent(Make<Event>(ProgressEvent::OnRemoveProgressUnit, progressUnit));
}

void ProgressBar::Update() {
    if (_isDone || _progressUnits.empty()) return;
    ProgressInfo& merged = *_progressInfo;
    merged.Reset();
    for (const Ref<IProgressUnit>& unit : _progressUnits)
        if (const Ref<ProgressInfo> info = unit->GetProgressInfo()) merged.Merge(info);
    // With nothing to divide by, the slider and the labels stay as they are and the round cannot
    // end.
    if (merged.maxValue == 0) return;

    // Only a rise is eased: in a frame of 0.02 seconds the bar moves from 0.2 toward 0.9 by 5 *
    // 0.02 = 0.1, to 0.3. Otherwise it jumps to the merged fraction, as when a new round begins
    // after Done left _progress at 1.
    const bool eases = merged.smoothEnabled && merged.progress > _progress;
    const float eased = std::min(merged.progress, _progress + Engine::Time::GetDelta() * ProgressStep);
    _progress = std::min(eases ? eased : FractionOf(merged), 1.0f);
    if (Alive(_progressBar)) _progressBar->SetValue(_progress);

    if (Engine::Time::GetFrameCount() % FramesPerRefresh != 0) return;
    UpdateLabelText();
    UpdateSubLabelText();
    // Comes after the labels, because Done resets the record that they read.
    if (_progress >= 1) Done();
}

std::string ProgressBar::FormatPercentage(const Ref<ProgressInfo>& pInfo) {
    // 2 of 3 gives 666.67, cut to 666 and shown as 66.6%. 0 of 0 is not a number and gives an
    // empty text.
    const float permille = std::floor(FractionOf(Require(pInfo, "the progress record")) * 1000);
    return std::isnan(permille) ? "" : Engine::Format("{0}%", {permille / 10});
}

std::string ProgressBar::FormatStep(const Ref<ProgressInfo>& pInfo) {
    const ProgressInfo& info = Require(pInfo, "the progress record");
    // At 5 of 5 the text is empty, so the label keeps the step it showed before.
    return info.step >= info.maxStep ? "" : Engine::Format("[{0}/{1}] {2}", {info.step, info.maxStep, info.stepName});
}

void ProgressBar::Start() {
    BaseMono::Start();
    _progressBar = GetSceneObject().RequireComponent<Engine::Slider>();
    _progressLabel = FindLabel(GetSceneObject(), "Label");
    _progressSubLabel = FindLabel(GetSceneObject(), "SubLabel");
    _progressBar->SetMaxValue(1);
    _progressBar->SetMinValue(0);
    UpdateLabelText();
    UpdateSubLabelText();
}

void ProgressBar::Release() {
    BaseMono::Release();
    _progressUnits.clear();
    _progressBar = nullptr;
    _progressLabel = _progressSubLabel = nullptr;
    funcCreateLabel = funcCreateSubLabel = {};
}

void ProgressBar::UpdateText(const Ref<Engine::UiText>& label, const Formatter& format) {
    if (!Alive(label)) return;
    const std::string text = format(_progressInfo);
    if (!text.empty()) label->SetText(LanguageManager::Instance()->DealArabic(text));
}

void ProgressBar::Done() {
    _isDone = true;
    _progress = 1;
    _progressUnits.clear();
    _progressInfo->Reset();
    // Raised last, so that a listener may add a unit and open a new round without Done undoing it.
    DispatchEvent(Make<Event>(ProgressEvent::OnComplete, Value(), Share(this)));
}

}  // namespace Halvane
