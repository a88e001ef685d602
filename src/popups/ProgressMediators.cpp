/*
 * Fills a popup's progress bar from its record and closes the popup on completion if the record
 * asks for it.
 */
#include "popups/ProgressMediators.h"

#include "ui/UIManager.h"
#include "widgets/progress/LoadingProgressBar.h"

namespace Tovarin::Qor::UI {
namespace {

constexpr std::string_view BarPath = "Panel/ProgressBar";

}  // namespace

void ProgressPopupMediator::Start() {
    PopupMediator::Start();
    // Must come before Fill, which adds the listener for closing; run afterwards, this would take
    // it away again.
    RequirePart<LoadingProgressBar>(BarPath)->RemoveAllListeners();
}

void ProgressPopupMediator::ClosePanel(const Ref<IEvent>&) {
    // Closing by the mediator's own name lets the loading and the progress popup share this
    // method.
    UIManager::Instance()->Close(_mediatorName);
}

void ProgressPopupMediator::Fill(const Data& data) {
    const auto bar = RequirePart<LoadingProgressBar>(BarPath);
    if (const auto unit = data.Get<Ref<IProgressUnit>>("progressUnit")) bar->AddProgressUnit(unit);
    bar->SetProgressTitle(data.GetString("title"));
    if (data.GetBool("autoClose"))
        bar->AddListener(ProgressEvent::OnComplete, {this, &ProgressPopupMediator::ClosePanel});
}

}  // namespace Tovarin::Qor::UI
