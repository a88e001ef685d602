/*
 * Replaces the base bar's two label formatters with its own when it is constructed, so that a
 * title, while there is one, stands in for the step text.
 */
#include "widgets/progress/LoadingProgressBar.h"

namespace Tovarin::Qor {
namespace {

const Registration<LoadingProgressBar> LoadingProgressBarRegistration;

}  // namespace

void LoadingProgressBar::SetProgressTitle(const std::string& text) {
    progressTitle = text;
    // Redraws at once, since Update refreshes the labels only on every fifth frame.
    UpdateSubLabelText();
}

std::string LoadingProgressBar::CreateSubLabel(const Ref<ProgressInfo>& pInfo) const {
    return progressTitle.empty() ? FormatStep(pInfo) : progressTitle;
}

void LoadingProgressBar::OnConstructed() {
    funcCreateLabel = {this, &LoadingProgressBar::CreateLabel};
    funcCreateSubLabel = {this, &LoadingProgressBar::CreateSubLabel};
}

}  // namespace Tovarin::Qor
