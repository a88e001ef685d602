#pragma once

#include <vector>

#include "framework/events/BaseMono.h"
#include "resources/ProgressUnit.h"

namespace Engine {
class Slider;
class UiText;
}  // namespace Engine

namespace Halvane {

class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    virtual bool IsDone() const = 0;
    virtual void AddProgressUnit(const Ref<IProgressUnit>& progressUnit) = 0;
    virtual void RemoveProgressUnit(const Ref<IProgressUnit>& progressUnit) = 0;
};

/// Shows the merged progress of its sources on its object's slider, and on the children "Label" and "SubLabel" where it
/// has them. At the end it forgets the sources and raises "OnComplete".
class ProgressBar : public BaseMono, public virtual IProgressBar {
public:
    /// An empty text leaves the label as it is.
    using Formatter = Delegate<std::string(const Ref<ProgressInfo>&)>;

    /// How much of the bar may fill in a second.
    static constexpr float ProgressStep = 5;

    bool IsDone() const override { return _isDone; }
    void AddProgressUnit(const Ref<IProgressUnit>& progressUnit) override;
    void RemoveProgressUnit(const Ref<IProgressUnit>& progressUnit) override;

    /// Every frame's step.
    virtual void Update();
    void UpdateLabelText() { UpdateText(_progressLabel, funcCreateLabel); }
    void UpdateSubLabelText() { UpdateText(_progressSubLabel, funcCreateSubLabel); }

    Formatter funcCreateLabel = FormatPercentage;
    Formatter funcCreateSubLabel = FormatStep;

protected:
    /// Cut, not rounded, to one decimal: "45.6%".
    static std::string FormatPercentage(const Ref<ProgressInfo>& pInfo);

    /// "[2/5] Scenes"
    static std::string FormatStep(const Ref<ProgressInfo>& pInfo);

    void Start() override;
    void Release() override;

private:
    void OnFrame() override { Update(); }
    void UpdateText(const Ref<Engine::UiText>& label, const Formatter& format);
    void Done();

    std::vector<Ref<IProgressUnit>> _progressUnits;
    Ref<ProgressInfo> _progressInfo = Make<ProgressInfo>();
    Ref<Engine::Slider> _progressBar;
    Ref<Engine::UiText> _progressLabel;
    Ref<Engine::UiText> _progressSubLabel;
    float _progress = 0;
    bool _isDone = true;
};

}  // namespace Halvane
