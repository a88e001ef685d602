#pragma once

#include "widgets/progress/ProgressBar.h"

namespace Tovarin::Qor {

/// The bar of the loading and progress popups: its sub-label shows a fixed title, where it has one, and not the step.
class LoadingProgressBar : public ProgressBar {
public:
    void SetProgressTitle(const std::string& text);

    std::string CreateLabel(const Ref<ProgressInfo>& pInfo) const { return FormatPercentage(pInfo); }
    std::string CreateSubLabel(const Ref<ProgressInfo>& pInfo) const;

    std::string progressTitle;

protected:
    void OnConstructed() override;
};

}  // namespace Tovarin::Qor
